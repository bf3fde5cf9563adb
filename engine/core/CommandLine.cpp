/*
 * Sorts the command line's words into one project name and a list of switches, which the lookups
 * search in order. Parse stops at the first word it cannot read and keeps what it took before;
 * FromArguments returns the object either way, so its caller learns of a fault from Error alone.
 */
#include "core/CommandLine.h"

#include <algorithm>

bool FCommandLine::Parse(const std::vector<FString>& Words, FString& Error)
{
    for (const FString& Word : Words)
    {
        if (!Word.StartsWith(FString(TEXT("-"))))
        {
            if (!ProjectName.IsEmpty())
            {
                Error = FString::Printf(TEXT("unexpected word '%s' after the project name '%s'"), *Word, *ProjectName);
                return false;
            }
            ProjectName = Word;
            continue;
        }
        const FString Body = Word.Mid(1);
        const int32 Equals = Body.Find(FString(TEXT("=")));
        // Split at the first '=': "-Map=A=B" gives "Map" and "A=B". "-Map=" has an empty value,
        // "-Map" none.
        const FString Key = Equals < 0 ? Body : Body.Left(Equals);
        if (Key.IsEmpty())
        {
            Error = FString::Printf(TEXT("switch '%s' has no name"), *Word);
            return false;
        }
        Switches.push_back({Key, Equals < 0 ? std::nullopt : std::optional<FString>(Body.Mid(Equals + 1))});
    }
    return true;
}

FCommandLine FCommandLine::FromArguments(int ArgumentCount, char** Arguments, FString& Error)
{
    std::vector<FString> Words;
    // Index 0 is the program's own name.
    for (int Index = 1; Index < ArgumentCount; ++Index)
    {
        Words.emplace_back(std::string_view(Arguments[Index]));
    }
    FCommandLine CommandLine;
    CommandLine.Parse(Words, Error);
    return CommandLine;
}

bool FCommandLine::HasSwitch(const FString& Key) const
{
    return std::any_of(Switches.begin(), Switches.end(),
                       [&](const FSwitch& Switch) { return Switch.Key.Equals(Key, true); });
}

std::optional<FString> FCommandLine::GetValue(const FString& Key) const
{
    for (const FSwitch& Switch : Switches)
    {
        // Switches without a value are passed over: "-X -X=2" gives "2".
        if (Switch.Key.Equals(Key, true) && Switch.Value)
        {
            return Switch.Value;
        }
    }
    return std::nullopt;
}
