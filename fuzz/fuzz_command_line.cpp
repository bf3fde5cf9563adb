// Command lines of any shape, one word per line: the words, the log file's
// name and the play's switches are read or refused with a message, never a
// crash.
#include "FuzzSupport.h"
#include "core/CommandLine.h"
#include "core/Paths.h"
#include "launch/PlayOptions.h"

#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string Text = AsText(Data, Size);
    std::vector<FString> Words;
    size_t Start = 0;
    while (Start <= Text.size())
    {
        const size_t End = std::min(Text.find('\n', Start), Text.size());
        Words.emplace_back(std::string_view(Text).substr(Start, End - Start));
        Start = End + 1;
    }
    FCommandLine CommandLine;
    FString Error;
    if (!CommandLine.Parse(Words, Error))
    {
        return 0;
    }
    if (const std::optional<FString> Log = CommandLine.GetValue(FString(TEXT("LOG"))))
    {
        Engine::Detail::WhyNotAFileInside(*Log);
    }
    FPlayOptions Options;
    if (FPlayOptions::Read(CommandLine, Options, Error))
    {
        Options.GetScreenshotPathForStep(Size);
    }
    return 0;
}
