// What the engine gives constructor-time lookups: the quote stripping, the
// check that a constructor is running, the failure report, and the feedback
// context that gathers such reports and shows them once after start-up.
#include "object/ConstructorLookup.h"
#include "ConstructorProbe.h"
#include "core/FeedbackContext.h"
#include "core/TestSupport.h"
#include "object/ClassDefaultFeedback.h"
#include "object/ObjectLog.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using testing::ElementsAre;
using VuskTest::HasLine;

TEST(StripObjectClass, KeepsTheTextBetweenTheFirstAndTheLastQuote)
{
    struct FCase
    {
        const char* Path;
        const char* Stripped;
    };
    // In the third path the first quote follows Class and the last one ends the text, so the quote
    // of It's lies between them and stays. With '' the two are adjacent and nothing is left.
    const FCase Cases[] = {
        {"Texture2D'/Game/Props/Door.Door'", "/Game/Props/Door.Door"},
        {"'/Game/Props/Door'", "/Game/Props/Door"},
        {"Class'/Game/It's/Door'", "/Game/It's/Door"}, // a quote inside is kept
        {"''", ""},
        {"/Game/Props/Door.Door", "/Game/Props/Door.Door"}, // no quotes: as it is
        {"", ""},
    };
    for (const FCase& Case : Cases)
    {
        // The option may matter only for a path with exactly one quote, so every path here must
        // come out the same with it on or off.
        for (const bool bAssertOnBadPath : {false, true})
        {
            FString Path{std::string_view(Case.Path)};
            StripObjectClass(Path, bAssertOnBadPath);
            EXPECT_EQ(Path.ToUtf8(), Case.Stripped) << Case.Path;
        }
    }
    // One quote, without the fail-hard option: left as it is.
    FString OneQuote(TEXT("Texture2D'/Game/Props/Door"));
    StripObjectClass(OneQuote);
    EXPECT_EQ(OneQuote.ToUtf8(), "Texture2D'/Game/Props/Door");
}

TEST(StripObjectClassDeathTest, OneQuoteWithTheFailHardOptionIsFatal)
{
    // The single quote stands in the middle, alone and at the end, since its position must make no
    // difference.
    for (const char* const Path : {"Texture2D'/Game/Props/Door", "'", "/Game/Props/Door'"})
    {
        // StripObjectClass edits its argument in place, so each path gets a string of its own and
        // Path stays intact for the expected message.
        FString Copy{std::string_view(Path)};
        // The statement runs in a child process, which is expected to end with code 3, so this
        // process lives on. Path becomes part of a regular expression, so a path added to the list
        // should hold no brackets or other characters that would change the pattern.
        EXPECT_EXIT(
            StripObjectClass(Copy, true), testing::ExitedWithCode(3),
            testing::ContainsRegex(std::string("Bad path name: ") + Path + ", missing ' or an incorrect format"))
            << Path;
    }
}

TEST(CheckIfIsInConstructorDeathTest, IsFatalOutsideEveryObjectConstructor)
{
    EXPECT_EXIT(CheckIfIsInConstructor(TEXT("/Game/Props/Door")), testing::ExitedWithCode(3),
                "FObjectFinders can't be used outside of constructors to find /Game/Props/Door");
    // Proves that the body ran at all: without the flag, a RunInConstructor that skipped its body
    // would pass as well.
    bool bPassed = false;
    UConstructorProbe::RunInConstructor([&bPassed] {
        CheckIfIsInConstructor(TEXT("/Game/Props/Door"));
        bPassed = true;
    });
    EXPECT_TRUE(bPassed);
}

TEST(ReportFailedToFindInConstructor, NamesTheClassUnderConstructionOrUnknown)
{
    const VuskTest::FLogCapture Capture(LogObject);
    // The feedback context is shared by the whole program and may already hold errors, so the test
    // counts from what is there.
    const size_t ErrorsBefore = GetClassDefaultFeedback().GetErrors().size();
    // The report goes to stderr as well as to the log. Capturing has to begin before both reports
    // and ends with GetCapturedStderr.
    testing::internal::CaptureStderr();
    // The first report is made while the probe is being constructed and names its class without
    // the U prefix. The second is made outside any constructor and says Unknown.
    UConstructorProbe::RunInConstructor([] { ReportFailedToFindInConstructor(TEXT("/Game/Props/Door.Door_C")); });
    ReportFailedToFindInConstructor(TEXT("/Game/Props/Lamp"));
    const std::string DebuggerOutput = testing::internal::GetCapturedStderr();

    const std::string InProbe = "CDO Constructor (ConstructorProbe): Failed to find /Game/Props/Door.Door_C";
    const std::string Outside = "CDO Constructor (Unknown): Failed to find /Game/Props/Lamp";
    EXPECT_THAT(DebuggerOutput, HasLine(InProbe));
    EXPECT_THAT(DebuggerOutput, HasLine(Outside));
    EXPECT_THAT(Capture.Texts(ELogVerbosity::Error), ElementsAre(InProbe, Outside));
    const std::vector<FString> Errors = GetClassDefaultFeedback().GetErrors();
    // Has to stop the test on a mismatch, because the next lines index the two new entries.
    ASSERT_EQ(Errors.size(), ErrorsBefore + 2);
    // The feedback keeps each message with its line end, while the log's text above has none.
    EXPECT_EQ(Errors[ErrorsBefore].ToUtf8(), InProbe + "\n");
    EXPECT_EQ(Errors[ErrorsBefore + 1].ToUtf8(), Outside + "\n");
}

TEST(FeedbackContext, KeepsWarningsAndErrorsAndLogsEveryTextAtItsVerbosity)
{
    const VuskTest::FLogCapture Capture(LogObject);
    FFeedbackContext Context(LogObject);
    Context.Log(ELogVerbosity::Warning, FString(TEXT("first\n")));
    Context.Log(ELogVerbosity::Display, FString(TEXT("only logged")));
    Context.Log(ELogVerbosity::Error, FString(TEXT("second")));

    const std::vector<VuskTest::FLogCapture::FLine> Lines = Capture.GetLines();
    ASSERT_EQ(Lines.size(), 3u);
    EXPECT_EQ(Lines[0].Verbosity, ELogVerbosity::Warning);
    EXPECT_EQ(Lines[0].Text, "first"); // the log ends the line itself
    EXPECT_EQ(Lines[1].Verbosity, ELogVerbosity::Display);
    EXPECT_EQ(Lines[2].Verbosity, ELogVerbosity::Error);
    // Only the error counts here. The warning comes back from TakeWarningsAndErrors alone, and the
    // Display text is in neither list.
    ASSERT_EQ(Context.GetErrors().size(), 1u);
    EXPECT_EQ(Context.GetErrors()[0].ToUtf8(), "second");

    // Taking returns the entries in the order they were logged and empties the context, so the
    // second call below finds nothing.
    const std::vector<FFeedbackContext::FEntry> Kept = Context.TakeWarningsAndErrors();
    ASSERT_EQ(Kept.size(), 2u);
    EXPECT_EQ(Kept[0].Text.ToUtf8(), "first\n");
    EXPECT_EQ(Kept[1].Text.ToUtf8(), "second");
    EXPECT_TRUE(Context.TakeWarningsAndErrors().empty());
}

TEST(ShowClassDefaultWarningsAndErrors, LogsWhatWasGatheredOnceInOneReport)
{
    // What the start-up pass of this program gathered is not this test's.
    GetClassDefaultFeedback().TakeWarningsAndErrors();
    GetClassDefaultFeedback().Log(ELogVerbosity::Error, FString(TEXT("CDO Constructor (A): Failed to find /B\n")));
    GetClassDefaultFeedback().Log(ELogVerbosity::Warning, FString(TEXT("a warning without a line end")));

    // Starts after the two entries are added, because the feedback context logs to LogObject
    // itself and those lines would be captured too.
    const VuskTest::FLogCapture Capture(LogObject);
    ShowClassDefaultWarningsAndErrors();
    // The first call used up the entries, so this one must log nothing.
    ShowClassDefaultWarningsAndErrors();
    // The error brings its own line end and the warning has none, yet each entry starts on a line
    // of its own and the report does not end with a break.
    EXPECT_THAT(Capture.Texts(), ElementsAre("Default Property warnings and errors:\n"
                                             "CDO Constructor (A): Failed to find /B\n"
                                             "a warning without a line end"));
    ASSERT_EQ(Capture.GetLines().size(), 1u);
    // The report is a warning as a whole, even though one of its entries is an error.
    EXPECT_EQ(Capture.GetLines()[0].Verbosity, ELogVerbosity::Warning);
}
} // namespace
