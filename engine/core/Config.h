#pragma once

#include "core/ConfigValue.h"
#include "core/Log.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

DECLARE_LOG_CATEGORY_EXTERN(LogConfig, Log, All);

// One `.ini` file of the project's Config/ folder, read whole into memory.
//
//   [Section]         starts a section
//   Key=Value         spaces around the key and the value are dropped
//   +Key=Value        the same as Key=Value: each line of a key adds one value,
//                     so a key given several times holds a list in file order
//   ; or # comment    only at the start of a line; a ';' later in a line is
//                     part of the value
//
// Section and key names compare ignoring letter case. The file is UTF-8.
// A value starting with '(' is a struct value (see FConfigStruct) and must
// parse as one.
//
// A malformed line (no '=', no key, an unclosed section header, a broken
// struct value) is logged on LogConfig as "file:line: fault" and skipped, so
// the key keeps the caller's default; the rest of the file is still read. The
// keys under an unclosed section header are skipped with it, rather than
// landing in the section before. A file says at most MaxWarnings of its
// faults, those of its readers (collision profiles, ...) included; a line
// "... and N more warnings in <file>" counts the rest.
class FConfigFile
{
public:
    // True when the file was found and every line of it was well formed. A
    // missing file logs nothing: WasFound() tells the caller, who decides.
    bool Load(const FString& FullPath);
    // The same over text in memory; DisplayName names it in the reports.
    bool LoadFromString(const FString& DisplayName, const std::string& Text);

    bool WasFound() const { return bFound; }
    const FString& GetDisplayName() const { return DisplayName; }

    // Every value of the key in file order, or null when the key is absent.
    const std::vector<FString>* GetValues(const FString& Section, const FString& Key) const;
    // The line of the key's value at Index (-1: the last one, which the typed
    // getters read), or 0 when there is none; for "file:line: bad value".
    int32 GetLine(const FString& Section, const FString& Key, int32 Index = -1) const;

    // The key's last value. The typed getters give nothing for a value that
    // does not convert; GetValues tells that apart from an absent key.
    std::optional<FString> GetString(const FString& Section, const FString& Key) const;
    std::optional<bool> GetBool(const FString& Section, const FString& Key) const;
    std::optional<float> GetFloat(const FString& Section, const FString& Key) const;

    static constexpr int32 MaxWarnings = 20;

    // "file:line: fault" as a warning on Category, while the file has said
    // fewer than MaxWarnings; later ones are only counted.
    void Warn(const FLogCategory& Category, int32 Line, const FString& Fault) const;
    // Names, on Category, how many warnings were held back since the last
    // call, if any. A reader calls it once it has read what it wanted.
    void CloseWarnings(const FLogCategory& Category) const;

private:
    struct FEntry
    {
        std::vector<FString> Values;
        std::vector<int32> Lines;
    };
    // Keyed by the names in lower case.
    using FSection = std::unordered_map<FString, FEntry>;
    struct FLineReader;

    const FEntry* Find(const FString& Section, const FString& Key) const;

    FString DisplayName;
    bool bFound = false;
    std::unordered_map<FString, FSection> Sections;
    // What the file has said of its faults; reading it is not changing it.
    mutable int32 WarningsSaid = 0;
    mutable int32 WarningsHeldBack = 0;
};

// The full path of the project's engine settings (collision profiles, the
// default map and game mode), the one place that names that file.
FString GetProjectEngineConfigPath();
