/*
 * Checks how FCommandLine sorts a program's words into one project name and switches with optional
 * values. Words builds the input and ValueOf reads a switch back as UTF-8, so the tests compare
 * plain strings. Parse answers with a bool and an error text, while FromArguments returns the
 * command line itself and leaves the error text as the sign of failure.
 */
#include "core/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
std::vector<FString> Words(std::initializer_list<const char*> Texts)
{
    std::vector<FString> Result;
    for (const char* Text : Texts)
    {
        Result.emplace_back(std::string_view(Text));
    }
    return Result;
}

// Keeps a switch without a value, nullopt, apart from one with an empty value, "".
std::optional<std::string> ValueOf(const FCommandLine& CommandLine, const char* Key)
{
    const std::optional<FString> Value = CommandLine.GetValue(FString(std::string_view(Key)));
    return Value ? std::optional<std::string>(Value->ToUtf8()) : std::nullopt;
}

TEST(CommandLine, ReadsTheProjectNameAndSwitches)
{
    FCommandLine CommandLine;
    FString Error;
    ASSERT_TRUE(CommandLine.Parse(Words({"-Windowed", "vESHTAR", "-LOG=Other.log", "-Path=a=b", "-Empty="}), Error));
    EXPECT_TRUE(Error.IsEmpty());
    EXPECT_EQ(CommandLine.GetProjectName().ToUtf8(), "vESHTAR") << "the first word that is not a switch, as written";
    EXPECT_EQ(ValueOf(CommandLine, "log"), "Other.log") << "keys ignore letter case";
    EXPECT_EQ(ValueOf(CommandLine, "Path"), "a=b") << "the value runs from the first '='";
    EXPECT_EQ(ValueOf(CommandLine, "Empty"), "");
    EXPECT_EQ(ValueOf(CommandLine, "Windowed"), std::nullopt) << "a flag has no value";
    EXPECT_TRUE(CommandLine.HasSwitch(FString(TEXT("WINDOWED"))));
    EXPECT_TRUE(CommandLine.HasSwitch(FString(TEXT("log"))));
    // Other appears only inside the value Other.log, which does not make it a switch.
    EXPECT_FALSE(CommandLine.HasSwitch(FString(TEXT("Other"))));
}

TEST(CommandLine, EmptyHasNoProjectName)
{
    FCommandLine CommandLine;
    FString Error;
    // No words at all is valid input, not an error.
    ASSERT_TRUE(CommandLine.Parse({}, Error));
    EXPECT_TRUE(CommandLine.GetProjectName().IsEmpty());
}

TEST(CommandLine, RejectsWordsItCannotRead)
{
    struct FCase
    {
        std::vector<FString> Words;
        const char* Named; // the error quotes the word at fault
    };
    // A second word without a dash has no place once the project is named, and a dash needs a name
    // after it, with or without a value.
    const FCase Cases[] = {
        {Words({"Veshtar", "Other"}), "'Other'"},
        {Words({"-"}), "'-'"},
        {Words({"-=x"}), "'-=x'"},
    };
    for (const FCase& Case : Cases)
    {
        FCommandLine CommandLine;
        FString Error;
        EXPECT_FALSE(CommandLine.Parse(Case.Words, Error)) << Case.Named;
        EXPECT_THAT(Error.ToUtf8(), testing::HasSubstr(Case.Named));
    }
}

TEST(CommandLine, FromArgumentsSkipsTheProgramName)
{
    char Program[] = "vusk";
    char Project[] = "Veshtar";
    char Switch[] = "-LOG=Run.log";
    char* Arguments[] = {Program, Project, Switch};
    FString Error;
    // The count of 3 includes the program name.
    const FCommandLine CommandLine = FCommandLine::FromArguments(3, Arguments, Error);
    EXPECT_TRUE(Error.IsEmpty());
    EXPECT_EQ(CommandLine.GetProjectName().ToUtf8(), "Veshtar");
    EXPECT_EQ(ValueOf(CommandLine, "LOG"), "Run.log");
}
} // namespace
