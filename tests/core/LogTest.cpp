/*
 * Checks how log lines are worded and where they end up: in the log file, on stdout or stderr, or
 * with a listener. Each test writes through UE_LOG, FLog::WriteLine or the fatal error macro, then
 * searches the text that came out for the finished line.
 */
#include "core/Log.h"
#include "core/Fatal.h"
#include "core/TestSupport.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using testing::HasSubstr;
using VuskTest::HasLine;

TEST(Log, FileGetsTheLinesWrittenBeforeItWasOpened)
{
    const VuskTest::FTempDir Temp;
    const std::filesystem::path Path = Temp.Path() / "Logs" / "Early.log";
    UE_LOG(LogInit, Display, TEXT("LogTest before opening, %s"), TEXT("at 100%"));

    // The test makes no Logs directory under the temporary one, so opening has to cope with a path
    // whose parent may not exist.
    ASSERT_TRUE(FLog::OpenFile(FString(std::string_view(Path.string()))));
    UE_LOG(LogInit, Display, TEXT("LogTest after opening"));
    // The file is still open when it is read back, so buffered lines have to be pushed out first.
    FLog::Flush();
    const std::string Text = VuskTest::ReadFile(Path);
    FLog::CloseFile();

    const size_t Before = Text.find("LogInit: Display: LogTest before opening, at 100%\n");
    const size_t After = Text.find("LogInit: Display: LogTest after opening\n");
    ASSERT_NE(Before, std::string::npos) << Text;
    ASSERT_NE(After, std::string::npos) << Text;
    EXPECT_LT(Before, After);
}

TEST(Log, OutsideTextComesOutAsItStands)
{
    const VuskTest::FLogCapture Listener;
    // The percent signs arrive in an argument, so a second formatting pass over the finished line
    // would take %d and %s for placeholders and shrink %% to one sign.
    UE_LOG(LogCore, Log, TEXT("Loading %s"), TEXT("C:/50%d off/%s%%.ini"));
    EXPECT_THAT(Listener.Texts(), testing::Contains("Loading C:/50%d off/%s%%.ini"));
}

TEST(Log, VerbosityDecidesTheStreamAndTheCategoryFilters)
{
    struct FCase
    {
        ELogVerbosity Verbosity;
        const char* Line;
        bool bOnStderr;
        bool bShown;
    };
    const FCase Cases[] = {
        {ELogVerbosity::Error, "LogCore: Error: LogTest stream", true, true},
        {ELogVerbosity::Warning, "LogCore: Warning: LogTest stream", true, true},
        {ELogVerbosity::Display, "LogCore: Display: LogTest stream", false, true},
        {ELogVerbosity::Log, "LogCore: LogTest stream", false, true},
        {ELogVerbosity::Verbose, "LogCore: Verbose: LogTest stream", false, false},
    };
    for (const FCase& Case : Cases)
    {
        // Both streams are captured around a single write, so a line from one case cannot satisfy
        // another.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        FLog::WriteLine(LogCore, Case.Verbosity, FString(TEXT("LogTest stream")));
        const std::string Out = testing::internal::GetCapturedStdout();
        const std::string Err = testing::internal::GetCapturedStderr();
        // For the Verbose case both expectations are false, so the line must be missing from both
        // streams, not just from one.
        EXPECT_EQ(VuskTest::ContainsLine(Err, Case.Line), Case.bShown && Case.bOnStderr) << Case.Line;
        EXPECT_EQ(VuskTest::ContainsLine(Out, Case.Line), Case.bShown && !Case.bOnStderr) << Case.Line;
    }
}

TEST(FatalError, PrintsTheMessageLogsItAndEndsTheProcess)
{
    const VuskTest::FTempDir Temp;
    const std::filesystem::path Path = Temp.Path() / "Fatal.log";
    // The statement runs in a child process, and HasLine is matched against what that child wrote
    // to stderr.
    EXPECT_EXIT(
        {
            FLog::OpenFile(FString(std::string_view(Path.string())));
            LowLevelFatalError(TEXT("Broke at %s"), TEXT("50%s"));
        },
        testing::ExitedWithCode(Engine::Detail::FatalExitCode), HasLine("Broke at 50%s"));
    // The child neither flushes nor closes the log itself, so finding the line here shows that the
    // fatal path got it to disk before the process ended.
    EXPECT_THAT(VuskTest::ReadFile(Path), HasSubstr("LogCore: Fatal: Broke at 50%s\n"));
}
} // namespace
