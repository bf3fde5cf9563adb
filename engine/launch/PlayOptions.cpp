/*
 * Turns the command line's switches into a complete set of play options, or into one message
 * naming the first switch that is wrong. Each helper reads one kind of value and leaves the
 * default alone when its switch is absent. Read calls them in an order that matters: the script's
 * name comes first, since the default report and picture paths are built from it, and the switches
 * that replace those paths come after. The result is handed over only once everything has passed.
 */
#include "launch/PlayOptions.h"

#include "core/CommandLine.h"
#include "core/Paths.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>

namespace
{
namespace fs = std::filesystem;

// Relative, so it is resolved against the project folder just like a name the user gives.
const TCHAR* const DefaultScript = TEXT("Scripts/Demo");

// Builds messages such as "-Report=: names no file".
FString BadValue(const TCHAR* Key, const FString& Value, const TCHAR* Fault)
{
    return FString::Printf(TEXT("-%s=%s: %s"), Key, *Value, Fault);
}

// Whole numbers only: no sign, no spaces, no fraction.
std::optional<uint64> ReadWholeNumber(const FString& Value)
{
    const std::string Text = Value.ToUtf8();
    uint64 Number = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Number);
    // Parsing stops at the first character that does not fit, so the end must be reached: "12px"
    // and "1.5" are refused. A number too large for 64 bits comes back as an error and is refused
    // too.
    if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size())
    {
        return std::nullopt;
    }
    return Number;
}

// The fixed format takes no exponent, so "1e3" is refused because parsing stops at the e. "inf"
// and "nan" do parse, which is why the value must also be finite. A negative number passes here
// and is left to the caller.
std::optional<double> ReadDecimal(const FString& Value)
{
    const std::string Text = Value.ToUtf8();
    double Number = 0.0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Number, std::chars_format::fixed);
    if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size() || !std::isfinite(Number))
    {
        return std::nullopt;
    }
    return Number;
}

// An absolute path must not have the project folder put in front of it.
FString FullPathFromProject(const FString& Path)
{
    if (fs::path(Path.ToUtf8()).is_absolute())
    {
        return FPaths::ConvertRelativePathToFull(Path);
    }
    return FPaths::ConvertRelativePathToFull(FPaths::ProjectDir() + Path);
}

// A file the run writes: any path the user may name, but a file's.
bool ReadOutputPath(const FCommandLine& CommandLine, const TCHAR* Key, FString& InOutPath, FString& OutError)
{
    const std::optional<FString> Value = CommandLine.GetValue(FString(Key));
    if (!Value)
    {
        // InOutPath already holds the default, which stands.
        return true;
    }
    const std::string Text = Value->ToUtf8();
    // Comes before the folder test, which looks at the last character and needs one to exist.
    if (Text.empty())
    {
        OutError = BadValue(Key, *Value, TEXT("names no file"));
        return false;
    }
    const FString Full = FullPathFromProject(*Value);
    // A trailing slash means a folder even if none exists yet; without the slash, only the file
    // system can tell.
    if (Text.back() == '/' || fs::is_directory(fs::path(Full.ToUtf8())))
    {
        OutError = BadValue(Key, *Value, TEXT("is a folder, not a file"));
        return false;
    }
    InOutPath = Full;
    return true;
}

// The script's own name, without its folder or extension: what the
// default report and picture are called after.
FString ScriptStem(const FString& ScriptPath)
{
    // "Scripts/Demo.txt" gives "Demo". A path without a stem gives "Play", so the files derived
    // from it still have a name.
    const std::string Stem = fs::path(ScriptPath.ToUtf8()).stem().string();
    return FString(std::string_view(Stem.empty() ? std::string("Play") : Stem));
}

// Checks only the form of the name. Whether the file exists and can be read shows later, when the
// main loop loads it.
bool ReadScript(const FCommandLine& CommandLine, FPlayOptions& Options, FString& OutError)
{
    Options.ScriptName = CommandLine.GetValue(FString(TEXT("InputScript"))).value_or(FString(DefaultScript));
    if (Options.ScriptName.IsEmpty() || Options.ScriptName.EndsWith(FString(TEXT("/"))))
    {
        OutError = BadValue(TEXT("InputScript"), Options.ScriptName, TEXT("names no file"));
        return false;
    }
    Options.ScriptPath = FullPathFromProject(Options.ScriptName);
    return true;
}

// An absent switch leaves its limit empty, which means no limit. Both may be given, and then the
// one reached first ends the play.
bool ReadLimits(const FCommandLine& CommandLine, FPlayOptions& Options, FString& OutError)
{
    if (const std::optional<FString> Ticks = CommandLine.GetValue(FString(TEXT("Ticks"))))
    {
        Options.MaxTicks = ReadWholeNumber(*Ticks);
        if (!Options.MaxTicks || *Options.MaxTicks == 0)
        {
            OutError = BadValue(TEXT("Ticks"), *Ticks, TEXT("is not a whole number of steps greater than 0"));
            return false;
        }
    }
    if (const std::optional<FString> Seconds = CommandLine.GetValue(FString(TEXT("Seconds"))))
    {
        Options.MaxSeconds = ReadDecimal(*Seconds);
        if (!Options.MaxSeconds || *Options.MaxSeconds <= 0.0)
        {
            OutError = BadValue(TEXT("Seconds"), *Seconds, TEXT("is not a number of seconds greater than 0"));
            return false;
        }
    }
    return true;
}

// The upper bound also guarantees that the cast to int32 loses nothing: 8192 is taken, 8193
// refused.
bool ReadCanvasSize(const FCommandLine& CommandLine, const TCHAR* Key, int32& InOutSize, FString& OutError)
{
    const std::optional<FString> Value = CommandLine.GetValue(FString(Key));
    if (!Value)
    {
        return true;
    }
    const std::optional<uint64> Size = ReadWholeNumber(*Value);
    if (!Size || *Size == 0 || *Size > FPlayOptions::MaxCanvasSize)
    {
        OutError = FString::Printf(TEXT("-%s=%s: the canvas size is a whole number of pixels from 1 to %d"), Key,
                                   **Value, FPlayOptions::MaxCanvasSize);
        return false;
    }
    InOutSize = static_cast<int32>(*Size);
    return true;
}
} // namespace

bool FPlayOptions::Read(const FCommandLine& CommandLine, FPlayOptions& OutOptions, FString& OutError)
{
    // Filled in locally so that OutOptions stays as it was when a switch is refused.
    FPlayOptions Options;
    if (!ReadScript(CommandLine, Options, OutError) || !ReadLimits(CommandLine, Options, OutError) ||
        !ReadCanvasSize(CommandLine, TEXT("ResX"), Options.CanvasSizeX, OutError) ||
        !ReadCanvasSize(CommandLine, TEXT("ResY"), Options.CanvasSizeY, OutError))
    {
        return false;
    }
    const FString Stem = ScriptStem(Options.ScriptPath);
    const FString Saved = FPaths::ProjectSavedDir();
    // The defaults for Scripts/Demo end in Reports/Demo.json and Screenshots/Demo.png. They must
    // be set before ReadOutputPath, which only overwrites them.
    Options.ReportPath = FPaths::ConvertRelativePathToFull(Saved + TEXT("Reports/") + Stem + TEXT(".json"));
    Options.ScreenshotPath = FPaths::ConvertRelativePathToFull(Saved + TEXT("Screenshots/") + Stem + TEXT(".png"));
    if (!ReadOutputPath(CommandLine, TEXT("Report"), Options.ReportPath, OutError) ||
        !ReadOutputPath(CommandLine, TEXT("Screenshot"), Options.ScreenshotPath, OutError))
    {
        return false;
    }
    // Only an empty value is refused here; the class itself is looked up by the main loop, once
    // modules are loaded.
    if (const std::optional<FString> GameMode = CommandLine.GetValue(FString(TEXT("GameMode"))))
    {
        if (GameMode->IsEmpty())
        {
            OutError = BadValue(TEXT("GameMode"), *GameMode, TEXT("names no class"));
            return false;
        }
        Options.GameModePath = *GameMode;
    }
    OutOptions = std::move(Options);
    return true;
}

// "/out/Shot.png" at step 120 becomes "/out/Shot-120.png". A path without an extension gets
// ".png".
FString FPlayOptions::GetScreenshotPathForStep(uint64 Step) const
{
    const fs::path Path(ScreenshotPath.ToUtf8());
    const std::string Named = (Path.parent_path() / Path.stem()).string() + "-" + std::to_string(Step) +
                              (Path.has_extension() ? Path.extension().string() : std::string(".png"));
    return FString(std::string_view(Named));
}
