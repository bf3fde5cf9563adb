/*
 * Reads ini text into maps of lower-cased sections and keys, each key with its values and their
 * line numbers. Load hands the file's bytes to LoadFromString, where inih pulls lines through
 * FLineReader::Read and pushes the parsed pairs back through Handle. Each line is checked before
 * inih sees it, so a fault is reported with its number and the rest is still read. Warnings from
 * loading and from later readers of the file share one limit.
 */
#include "core/Config.h"

#include "core/Paths.h"

#include <ini.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

DEFINE_LOG_CATEGORY(LogConfig);

namespace
{
// The longest line read whole; inih's buffer needs three bytes more ("\r\n\0").
constexpr int MaxLineLength = 1 << 20;

// Debian's inih takes its options at run time, process-wide. The engine is its
// only user, so they are set once: long lines grow the buffer (struct values
// run long) instead of being cut in two, an indented line is a key of its own
// rather than more of the key above, and a ';' inside a value is text.
void ConfigureInih()
{
    // A static's initializer runs once and concurrent first callers wait for it, so the options
    // are in place before a parse begins.
    static const bool bConfigured = [] {
        ini_use_stack = false;
        ini_allow_realloc = true;
        ini_max_line = MaxLineLength + 3;
        ini_allow_multiline = false;
        ini_allow_inline_comments = false;
        return true;
    }();
    (void)bConfigured;
}

// The same white space that inih strips.
std::string_view Trim(std::string_view Text)
{
    constexpr std::string_view Space = " \t\r\n\v\f";
    const size_t First = Text.find_first_not_of(Space);
    if (First == std::string_view::npos)
    {
        return {};
    }
    // A non-space character exists here, so the second search succeeds too. For " a b " First is 1
    // and the last is 3, which gives length 3.
    return Text.substr(First, Text.find_last_not_of(Space) - First + 1);
}
} // namespace

// Feeds inih one line at a time, so that every line has a number and a line
// that inih would reject is reported here and handed over blank: inih itself
// names only the first bad line.
struct FConfigFile::FLineReader
{
    FLineReader(FConfigFile& InFile, std::string_view InText) : File(InFile), Text(InText) {}

    FConfigFile& File;
    // A view: the text must outlive the reader.
    std::string_view Text;
    size_t NextLine = 0;
    std::string_view Pending; // what inih has not taken yet of the current line
    // Counts from 1, since StartLine raises it before checking the line.
    int32 Line = 0;
    bool bSkippingSection = false;
    bool bClean = true;

    // Works like fgets: gives at most Size - 1 bytes and a NUL, or null once the text has run out.
    // With a Size of 200 on each call, a line of 500 bytes goes out as 199, 199 and 102. A new
    // line starts only when the current one is used up, so Line still names the right line when
    // inih calls Handle.
    static char* Read(char* Buffer, int Size, void* Stream)
    {
        FLineReader& Reader = *static_cast<FLineReader*>(Stream);
        if (Reader.Pending.empty() && !Reader.StartLine())
        {
            return nullptr;
        }
        const size_t Count = std::min(Reader.Pending.size(), static_cast<size_t>(std::max(Size - 1, 0)));
        std::memcpy(Buffer, Reader.Pending.data(), Count);
        Buffer[Count] = '\0';
        Reader.Pending.remove_prefix(Count);
        return Buffer;
    }

    static int Handle(void* User, const char* Section, const char* Name, const char* Value)
    {
        FLineReader& Reader = *static_cast<FLineReader*>(User);
        if (!Reader.bSkippingSection)
        {
            Reader.Add(Section, Name, Value);
        }
        // inih takes 0 as an error on the line, so skipped keys and struct values already reported
        // also return 1.
        return 1;
    }

    bool StartLine()
    {
        if (NextLine >= Text.size())
        {
            return false;
        }
        const size_t NewLine = Text.find('\n', NextLine);
        const size_t End = NewLine == std::string_view::npos ? Text.size() : NewLine + 1;
        const std::string_view Whole = Text.substr(NextLine, End - NextLine);
        // npos is larger than any size, so a last line without '\n' ends at the text's end. For
        // "A=1\nB=2" the first line has Whole "A=1\n", Content "A=1" and NextLine 4.
        const std::string_view Content = Text.substr(NextLine, std::min(NewLine, Text.size()) - NextLine);
        NextLine = End;
        ++Line;
        const std::optional<FString> Fault = CheckShape(Content);
        if (Fault)
        {
            Report(*Fault);
        }
        // The blank line in place of a bad one keeps inih's own line count equal to Line.
        Pending = Fault ? std::string_view("\n") : Whole;
        return true;
    }

    // The faults inih would find in the line, checked by inih's own rules.
    std::optional<FString> CheckShape(std::string_view Raw)
    {
        if (Raw.size() > static_cast<size_t>(MaxLineLength))
        {
            return FString::Printf(TEXT("the line is longer than %d bytes"), MaxLineLength);
        }
        // inih works on C strings, where a NUL would end the line early.
        if (Raw.find('\0') != std::string_view::npos)
        {
            return FString(TEXT("the line holds a NUL byte"));
        }
        const std::string_view Body = Trim(Raw);
        if (Body.empty() || Body[0] == ';' || Body[0] == '#')
        {
            return std::nullopt;
        }
        if (Body[0] == '[')
        {
            // Assigned at each header, so the next closed one ends the skipping.
            bSkippingSection = Body.find(']') == std::string_view::npos;
            return bSkippingSection ? std::optional<FString>(TEXT("unclosed section header, its keys are skipped"))
                                    : std::nullopt;
        }
        const size_t Equals = Body.find('=');
        if (Equals == std::string_view::npos)
        {
            return FString(TEXT("no '=' in the line"));
        }
        std::string_view Key = Body.substr(0, Equals);
        // inih splits at whichever of '=' and ':' comes first, so "a:b=c" would become key "a"
        // with value "b=c". A ':' after the '=' is part of the value.
        if (Key.find(':') != std::string_view::npos)
        {
            return FString(TEXT("':' in the key"));
        }
        // Dropped before the test for an empty key, so that "+ =x" is refused as well.
        if (Key.starts_with('+'))
        {
            Key.remove_prefix(1);
        }
        return Trim(Key).empty() ? std::optional<FString>(TEXT("no key before '='")) : std::nullopt;
    }

    void Add(std::string_view Section, std::string_view Name, std::string_view Value)
    {
        if (Name.starts_with('+'))
        {
            Name = Trim(Name.substr(1));
        }
        FString Text(Value);
        FString Error;
        // Parsed only to check it: the raw text is what gets stored, and whoever reads the value
        // parses it again.
        if (Text.StartsWith(TEXT("(")) && !FConfigStruct::Parse(Text, Error))
        {
            Report(FString::Printf(TEXT("malformed struct value, %s of the value"), *Error));
            return;
        }
        // The brackets create the entry, so this must come after the check above: a stored key
        // then has at least one value, which GetString and GetLine rely on when they call back().
        // Values and Lines grow together and share their indices.
        FEntry& Entry = File.Sections[FString(Section).ToLower()][FString(Name).ToLower()];
        Entry.Values.push_back(std::move(Text));
        Entry.Lines.push_back(Line);
    }

    void Report(const FString& Fault)
    {
        bClean = false;
        File.Warn(LogConfig, Line, Fault);
    }
};

bool FConfigFile::Load(const FString& FullPath)
{
    const std::filesystem::path Path(FullPath.ToUtf8());
    std::error_code Error;
    std::ifstream Stream;
    // Opening a directory as a stream can succeed on Linux, so only regular files are tried. With
    // the error code passed in, a missing path gives false instead of an exception.
    if (std::filesystem::is_regular_file(Path, Error))
    {
        Stream.open(Path, std::ios::binary);
    }
    if (!Stream.is_open())
    {
        // Contents of an earlier load are cleared, so that a missing file does not answer with old
        // values.
        DisplayName = FullPath;
        bFound = false;
        Sections.clear();
        WarningsSaid = 0;
        WarningsHeldBack = 0;
        return false;
    }
    std::ostringstream Text;
    Text << Stream.rdbuf();
    // An empty file still gets here with an empty string, and counts as found and well formed.
    return LoadFromString(FullPath, Text.str());
}

bool FConfigFile::LoadFromString(const FString& InDisplayName, const std::string& Text)
{
    ConfigureInih();
    DisplayName = InDisplayName;
    bFound = true;
    Sections.clear();
    WarningsSaid = 0;
    WarningsHeldBack = 0;
    std::string_view Body = Text;
    // The UTF-8 byte order mark goes first, because CheckShape would otherwise take it for part of
    // the first line and not see a '[' behind it.
    if (Body.starts_with("\xEF\xBB\xBF"))
    {
        Body.remove_prefix(3);
    }
    FLineReader Reader(*this, Body);
    const int Result = ini_parse_stream(&FLineReader::Read, &Reader, &FLineReader::Handle, &Reader);
    // inih returns -2 when an allocation fails, the number of the first bad line when positive,
    // and 0 when all went well.
    if (Result == -2)
    {
        UE_LOG(LogConfig, Error, TEXT("%s: out of memory while reading the file"), *DisplayName);
        return false;
    }
    if (Result > 0)
    {
        // Only a line that slipped past CheckShape gets here.
        Reader.Line = Result;
        Reader.Report(TEXT("unreadable line"));
    }
    CloseWarnings(LogConfig);
    return Reader.bClean;
}

void FConfigFile::Warn(const FLogCategory& Category, int32 Line, const FString& Fault) const
{
    if (WarningsSaid >= MaxWarnings)
    {
        ++WarningsHeldBack;
        return;
    }
    ++WarningsSaid;
    UE_LOG(Category, Warning, TEXT("%s:%d: %s"), *DisplayName, Line, *Fault);
}

// Only the held-back count is reset. With 25 faults, 20 are logged and this reports 5;
// WarningsSaid stays at 20, so faults found later by other readers are just counted until the next
// call.
void FConfigFile::CloseWarnings(const FLogCategory& Category) const
{
    if (WarningsHeldBack > 0)
    {
        UE_LOG(Category, Warning, TEXT("... and %d more warnings in %s"), WarningsHeldBack, *DisplayName);
        WarningsHeldBack = 0;
    }
}

// Lowers both names just as Add does when storing. The pointer is into the maps, so another load
// of this file invalidates it.
const FConfigFile::FEntry* FConfigFile::Find(const FString& Section, const FString& Key) const
{
    const auto FoundSection = Sections.find(Section.ToLower());
    if (FoundSection == Sections.end())
    {
        return nullptr;
    }
    const auto FoundKey = FoundSection->second.find(Key.ToLower());
    return FoundKey == FoundSection->second.end() ? nullptr : &FoundKey->second;
}

const std::vector<FString>* FConfigFile::GetValues(const FString& Section, const FString& Key) const
{
    const FEntry* Entry = Find(Section, Key);
    return Entry ? &Entry->Values : nullptr;
}

int32 FConfigFile::GetLine(const FString& Section, const FString& Key, int32 Index) const
{
    const FEntry* Entry = Find(Section, Key);
    if (!Entry)
    {
        return 0;
    }
    if (Index < 0)
    {
        return Entry->Lines.back();
    }
    return static_cast<size_t>(Index) < Entry->Lines.size() ? Entry->Lines[static_cast<size_t>(Index)] : 0;
}

std::optional<FString> FConfigFile::GetString(const FString& Section, const FString& Key) const
{
    const FEntry* Entry = Find(Section, Key);
    return Entry ? std::optional<FString>(Entry->Values.back()) : std::nullopt;
}

std::optional<bool> FConfigFile::GetBool(const FString& Section, const FString& Key) const
{
    const std::optional<FString> Value = GetString(Section, Key);
    // Only the last value is tried: after "X=1" and "X=maybe" the result is empty, not true.
    return Value ? Engine::Detail::ParseConfigBool(Value->View()) : std::nullopt;
}

std::optional<float> FConfigFile::GetFloat(const FString& Section, const FString& Key) const
{
    const std::optional<FString> Value = GetString(Section, Key);
    return Value ? Engine::Detail::ParseConfigFloat(Value->View()) : std::nullopt;
}

FString GetProjectEngineConfigPath()
{
    return FPaths::ConvertRelativePathToFull(FPaths::ProjectConfigDir() + TEXT("Engine.ini"));
}
