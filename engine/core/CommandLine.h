#pragma once

#include "core/String.h"

#include <optional>
#include <vector>

// The command line: a project name as the first word that is not a switch,
// then switches written "-Key=Value" or "-Flag". Keys ignore letter case.
class FCommandLine
{
public:
    // Returns false with Error set when a word cannot be read.
    bool Parse(const std::vector<FString>& Words, FString& Error);
    static FCommandLine FromArguments(int ArgumentCount, char** Arguments, FString& Error);

    const FString& GetProjectName() const { return ProjectName; }
    bool HasSwitch(const FString& Key) const;
    std::optional<FString> GetValue(const FString& Key) const;

private:
    struct FSwitch
    {
        FString Key;
        std::optional<FString> Value;
    };

    FString ProjectName;
    std::vector<FSwitch> Switches;
};
