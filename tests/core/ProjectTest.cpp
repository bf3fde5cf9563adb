/*
 * Checks how the project's name is settled at start-up: how it is copied into a fixed-size buffer,
 * and when a name from the command line is accepted over the compiled-in one. SettleProject reads
 * and writes the global CompiledProjectName, so the fixture saves that buffer before each test and
 * restores it afterwards. A refused name ends the process, so those cases run as death tests in a
 * child process, and what they change there does not reach the test's own buffer.
 */
#include "core/Project.h"
#include "core/Fatal.h"
#include "core/ProcessGlobals.h"
#include "core/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
using VuskTest::HasLine;

// A null ProjectName leaves the word list empty, which gives a command line that names no project.
FCommandLine CommandLineNaming(const char* ProjectName)
{
    FCommandLine CommandLine;
    FString Error;
    std::vector<FString> Words;
    if (ProjectName)
    {
        Words.emplace_back(std::string_view(ProjectName));
    }
    CommandLine.Parse(Words, Error);
    return CommandLine;
}

TEST(ProjectNameBuffer, CopiesAtMost63CharactersAndTerminates)
{
    struct FCase
    {
        size_t Length;
        size_t Kept;
    };
    // 63 and 64 lie on either side of the limit: a name of 63 characters is kept whole, one of 64
    // loses its last.
    const FCase Cases[] = {{0, 0}, {7, 7}, {62, 62}, {63, 63}, {64, 63}, {200, 63}};
    for (const FCase& Case : Cases)
    {
        std::u16string Name;
        for (size_t Index = 0; Index < Case.Length; ++Index)
        {
            // Neighbouring characters differ, so a copy that is shifted by one place shows up.
            Name += static_cast<TCHAR>(u'a' + Index % 26);
        }
        TCHAR Buffer[ProjectNameCapacity];
        std::fill(std::begin(Buffer), std::end(Buffer), u'#'); // what was there before must not survive
        Engine::Detail::CopyProjectName(Buffer, FString(Name));

        // The view of Buffer ends at its first zero, so this comparison checks the terminator as
        // well; the next one requires zeros from there to the buffer's end.
        EXPECT_EQ(std::u16string_view(Buffer), std::u16string_view(Name).substr(0, Case.Kept)) << Case.Length;
        EXPECT_TRUE(std::all_of(Buffer + Case.Kept, std::end(Buffer), [](TCHAR C) { return C == 0; })) << Case.Length;
    }
}

// SettleProject writes the process's own buffer; each test starts from the
// compiled-in name and puts it back.
class SettleProjectTest : public testing::Test
{
protected:
    void SetUp() override { std::copy(std::begin(CompiledProjectName), std::end(CompiledProjectName), Saved); }
    void TearDown() override { std::copy(std::begin(Saved), std::end(Saved), CompiledProjectName); }

    static void SetBuffer(const char16_t* Name) { Engine::Detail::CopyProjectName(CompiledProjectName, FString(Name)); }

    TCHAR Saved[ProjectNameCapacity];
};

TEST_F(SettleProjectTest, WithoutACommandLineNameTheCompiledNameStands)
{
    Engine::Detail::SettleProject(CommandLineNaming(nullptr));
    EXPECT_EQ(std::u16string_view(CompiledProjectName), u"Veshtar");
}

TEST_F(SettleProjectTest, ANameDifferingOnlyInCaseIsTakenAsWritten)
{
    // The buffer is not put back between names, so "VESHTAR" is settled when the buffer already
    // holds "vESHTAR".
    for (const char* Name : {"vESHTAR", "VESHTAR", "Veshtar"})
    {
        Engine::Detail::SettleProject(CommandLineNaming(Name));
        EXPECT_EQ(FString(CompiledProjectName).ToUtf8(), Name);
    }
}

TEST_F(SettleProjectTest, AnotherNameIsFatal)
{
    // "Veshtar2" and "Vesh" share their beginning with the compiled name, so a comparison of just
    // the common part would wrongly accept them.
    for (const char* Name : {"Other", "Veshtar2", "Vesh"})
    {
        EXPECT_EXIT(Engine::Detail::SettleProject(CommandLineNaming(Name)),
                    testing::ExitedWithCode(Engine::Detail::FatalExitCode),
                    HasLine("Non-agnostic games cannot load projects on cooked platforms - try running BaseGame."))
            << Name;
    }
}

TEST_F(SettleProjectTest, AnEmptyOrNoneNameIsFatal)
{
    struct FCase
    {
        const char16_t* Buffer;
        const char* CommandLineName;
    };
    const FCase Cases[] = {
        {u"", nullptr},
        {u"None", nullptr},
        {u"nOnE", nullptr},
        {u"NONE", "none"}, // accepted as the same name, then rejected as a name
    };
    for (const FCase& Case : Cases)
    {
        // The buffer is set inside the statement, so this happens in the child process.
        EXPECT_EXIT(
            {
                SetBuffer(Case.Buffer);
                Engine::Detail::SettleProject(CommandLineNaming(Case.CommandLineName));
            },
            testing::ExitedWithCode(Engine::Detail::FatalExitCode), HasLine("Could not set game name!"))
            << FString::ToUtf8(Case.Buffer);
    }
}
} // namespace
