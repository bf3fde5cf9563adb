// Input scripts: what they read, what they refuse, and a script driving a
// possessed pawn step by step.
#include "gameplay/InputScript.h"
#include "InputTestClasses.h"
#include "gameplay/InputDevice.h"
#include "gameplay/PlayerController.h"
#include "support/WorldTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
using EKind = FInputScriptEvent::EKind;

// Converts each FString message to a UTF-8 std::string, so the tests can compare whole lists of
// messages with plain literals.
std::vector<std::string> Errors(const FInputScript& Script)
{
    std::vector<std::string> Result;
    for (const FString& Error : Script.GetErrors())
    {
        Result.push_back(Error.ToUtf8());
    }
    return Result;
}

TEST(InputScript, ReadsEveryKindOfEvent)
{
    FInputScript Script;
    // One script packs in the forms the reader tolerates: a byte order mark, comment and blank
    // lines, leading spaces, a tab between fields, a trailing comment, a carriage return before
    // the newline, a key name in another case, signed and exponent numbers, and a comment after
    // the end line.
    ASSERT_TRUE(Script.LoadFromString(TEXT("Demo"), "\xEF\xBB\xBF# step  event\n"
                                                    "0   key W down\n"
                                                    "\n"
                                                    "  0\tkey spacebar up   # trailing comment\r\n"
                                                    "10  axis MouseX 2.5\n"
                                                    "10  axis Gamepad_RightY -1e-1\n"
                                                    "30  touch 1 press 640 360\n"
                                                    "31  touch 10 move +1.5 -2\n"
                                                    "32  touch 2 release 0 0\n"
                                                    "90  end\n"
                                                    "# done\n"))
        << (Script.GetErrors().empty() ? "" : Script.GetErrors()[0].ToUtf8());
    const std::vector<FInputScriptEvent>& Events = Script.GetEvents();
    // Seven lines carry events. The end line adds none and only sets the last step, here 90, well
    // past the last event at step 32.
    ASSERT_EQ(Events.size(), 7u);
    EXPECT_EQ(Script.GetLastStep(), 90u);

    const struct
    {
        uint64 Step;
        int32 Line;
        EKind Kind;
        FKey Key;
        bool bDown;
        float Value;
        ETouchIndex::Type Finger;
        ETouchType::Type Type;
        FVector2D Location;
    } Expected[] = {
        {0, 2, EKind::Key, EKeys::W, true, 0.f, ETouchIndex::Touch1, ETouchType::Began, {}},
        {0, 4, EKind::Key, EKeys::SpaceBar, false, 0.f, ETouchIndex::Touch1, ETouchType::Began, {}},
        {10, 5, EKind::Axis, EKeys::MouseX, false, 2.5f, ETouchIndex::Touch1, ETouchType::Began, {}},
        {10, 6, EKind::Axis, EKeys::Gamepad_RightY, false, -0.1f, ETouchIndex::Touch1, ETouchType::Began, {}},
        {30, 7, EKind::Touch, FKey(), false, 0.f, ETouchIndex::Touch1, ETouchType::Began, {640.f, 360.f}},
        {31, 8, EKind::Touch, FKey(), false, 0.f, ETouchIndex::Touch10, ETouchType::Moved, {1.5f, -2.f}},
        {32, 9, EKind::Touch, FKey(), false, 0.f, ETouchIndex::Touch2, ETouchType::Ended, {0.f, 0.f}},
    };
    for (size_t Index = 0; Index < std::size(Expected); ++Index)
    {
        const FInputScriptEvent& Event = Events[Index];
        const auto& Want = Expected[Index];
        SCOPED_TRACE(Index);
        EXPECT_EQ(Event.Step, Want.Step);
        EXPECT_EQ(Event.Line, Want.Line);
        EXPECT_EQ(Event.Kind, Want.Kind);
        // Touch rows check finger, type and location, then skip the rest. Key and axis rows check
        // Key, bDown and Value together, so a key event must leave Value at 0 and an axis event
        // must leave bDown false.
        if (Want.Kind == EKind::Touch)
        {
            EXPECT_EQ(Event.FingerIndex, Want.Finger);
            EXPECT_EQ(Event.TouchType, Want.Type);
            EXPECT_EQ(Event.Location, Want.Location);
            continue;
        }
        EXPECT_EQ(Event.Key, Want.Key);
        EXPECT_EQ(Event.bDown, Want.bDown);
        // The value went from decimal text to float, so a few units in the last place are
        // tolerated, as for -1e-1 against -0.1f.
        EXPECT_FLOAT_EQ(Event.Value, Want.Value);
    }
}

TEST(InputScript, AFaultNamesFileAndLineAndNothingIsKept)
{
    const struct
    {
        // A std::string, because one row holds a zero byte. That row passes its length, 20, since
        // a plain literal would end after the 7 characters before the zero. The 0x7F row splits
        // its literal because the E that follows would otherwise be read as another hex digit.
        std::string Text;
        // The first message expected, as script name, line and fault. A missing end line is
        // reported at the last line read, so the one-line script gives 1 and the empty text gives
        // 0. The length limit holds for comment lines too, as the row of 300 '#' characters shows.
        std::string Error;
    } Cases[] = {
        {"0 key Spacebarr down\n1 end\n", "Demo:1: key: unknown key name 'Spacebarr'"},
        {"5 key W down\n4 key W up\n9 end\n", "Demo:2: step 4 comes after step 5 of line 1; steps never go back"},
        {"0 axis MouseX fast\n1 end\n", "Demo:1: axis: value 'fast' is not a number"},
        {"0 axis MouseX nan\n1 end\n", "Demo:1: axis: value 'nan' is not a finite number"},
        {"0 axis MouseX 1e999\n1 end\n", "Demo:1: axis: value '1e999' is not a finite number"},
        {"0 touch 1 press 640 inf\n1 end\n", "Demo:1: touch: y 'inf' is not a finite number"},
        {"0 touch 11 press 1 1\n1 end\n", "Demo:1: touch: finger '11' is not 1 to 10"},
        {"0 touch 1 tap 1 1\n1 end\n", "Demo:1: touch: expected press, move or release, found 'tap'"},
        {"0 key W pressed\n1 end\n", "Demo:1: key: expected down or up, found 'pressed'"},
        {"0 key MouseX down\n1 end\n", "Demo:1: key: MouseX is an axis; give it a value with an axis line"},
        {"0 axis W 1\n1 end\n", "Demo:1: axis: W is a button, not an axis; press it with a key line"},
        {"0 key W\n1 end\n", "Demo:1: key: key takes a key name, then down or up"},
        {"0 jump\n1 end\n", "Demo:1: unknown event 'jump'; expected key, axis, touch or end"},
        {"-1 key W down\n1 end\n", "Demo:1: expected a step number, found '-1'"},
        {"99999999999999999999 end\n", "Demo:1: step number '99999999999999999999' is too large"},
        {"7\n8 end\n", "Demo:1: an event must follow the step number"},
        {"0 key W down\n", "Demo:1: the script has no end line; its last line is step N end"},
        {"", "Demo:0: the script has no end line; its last line is step N end"},
        {"1 end\n2 key W down\n", "Demo:2: nothing may follow the end line (line 1)"},
        {"1 end now\n", "Demo:1: end takes nothing after it"},
        {"0 key W down\n1 end\n" + std::string(300, '#') + "\n", "Demo:3: the line is longer than 256 bytes"},
        {std::string("0 key W down\n\x7F"
                     "ELF\x01\x01\n1 end\n"),
         "Demo:2: binary content (byte 0x7F); an input script is text"},
        {std::string("0 key W\0 down\n1 end\n", 20), "Demo:1: binary content (byte 0x00); an input script is text"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Error);
        FInputScript Script;
        EXPECT_FALSE(Script.LoadFromString(TEXT("Demo"), Case.Text));
        // Guards the [0] below. As an ASSERT it leaves the whole test, so the remaining rows do
        // not run after such a failure.
        ASSERT_FALSE(Script.GetErrors().empty());
        EXPECT_EQ(Errors(Script)[0], Case.Error);
        // Several rows hold a good event before the faulty line, such as the key press before a
        // step that goes back. A failed load must drop those events as well.
        EXPECT_TRUE(Script.GetEvents().empty()) << "nothing half-played";
    }
}

TEST(InputScript, EveryFaultIsNamedUpToALimit)
{
    std::string Text;
    // All 25 lines carry the same fault and the end line is good, so the number of faults is
    // exactly 25.
    for (int Line = 0; Line < 25; ++Line)
    {
        Text += "0 key Nothing down\n";
    }
    Text += "1 end\n";
    FInputScript Script;
    EXPECT_FALSE(Script.LoadFromString(TEXT("Demo"), Text));
    const std::vector<std::string> Reported = Errors(Script);
    ASSERT_EQ(Reported.size(), 21u);
    EXPECT_EQ(Reported[19], "Demo:20: key: unknown key name 'Nothing'");
    EXPECT_EQ(Reported[20], "... and 5 more faults in Demo");
}

TEST(InputScript, AFileThatCannotBeReadIsNamed)
{
    const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "vusk-input-script-test";
    std::filesystem::create_directories(Folder);
    const std::filesystem::path Missing = Folder / "Missing";
    // The same object is loaded three times. The comparisons cover the whole error list, so they
    // hold only if each load drops the errors of the one before.
    FInputScript Script;
    EXPECT_FALSE(Script.Load(FString(Missing.string())));
    EXPECT_EQ(Errors(Script), std::vector<std::string>{Missing.string() + ": no such file"});
    // The folder exists, so this takes a different path from the missing file: the name is found
    // but cannot be read as a script.
    EXPECT_FALSE(Script.Load(FString(Folder.string())));
    EXPECT_EQ(Errors(Script), std::vector<std::string>{Folder.string() + ": not a regular file"});

    const std::filesystem::path Written = Folder / "Walk";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(Written) << "0 key W down\n2 end\n";
    EXPECT_TRUE(Script.Load(FString(Written.string())));
    EXPECT_EQ(Script.GetEvents().size(), 1u);
    // Reached even when a check above fails, because EXPECT does not leave the test.
    std::filesystem::remove_all(Folder);
}

class InputScriptPlayTest : public WorldTest
{};

TEST_F(InputScriptPlayTest, AScriptDrivesThePossessedPawnStepByStep)
{
    auto* const Pawn = World->SpawnActor<AInputTestPawn>(AInputTestPawn::GetOrRegisterClass(), FVector::ZeroVector,
                                                         FRotator::ZeroRotator);
    auto* const Controller = World->SpawnActor<APlayerController>(APlayerController::GetOrRegisterClass(),
                                                                  FVector::ZeroVector, FRotator::ZeroRotator);
    // Must come before Possess: taking the pawn is what gives it an input component and runs its
    // setup hook, and that happens only for a local player controller.
    Controller->SetLocalPlayerController(true);
    Controller->Possess(Pawn);
    FInputDevice Device(Controller);

    FInputScript Script;
    ASSERT_TRUE(Script.LoadFromString(TEXT("Walk"), "0 key W down\n"
                                                    "1 key SpaceBar down\n"
                                                    "2 key SpaceBar up\n"
                                                    "3 key W up\n"
                                                    "3 axis MouseX 1.5\n"
                                                    "5 end\n"));
    FInputScriptPlayer Player(Script);
    int Steps = 0;
    while (!Player.IsFinished())
    {
        // The device gets the events of a step before the world runs that step. The other way
        // round, W would be seen one step late and the first MoveForward value would be 0. Step 4
        // has no events but is still played.
        Player.PlayNextStep(Device);
        World->StepWorld();
        ++Steps;
    }
    EXPECT_EQ(Steps, 6) << "steps 0 to 5";
    // W goes down on step 0 and up on step 3, which gives three ones and then zeros. The axis
    // handler runs on every step, also at value 0, so there are six entries.
    EXPECT_EQ(Pawn->MoveForwardValues, (std::vector<float>{1.f, 1.f, 1.f, 0.f, 0.f, 0.f}));
    EXPECT_EQ(Pawn->TurnValues, (std::vector<float>{0.f, 0.f, 0.f, 1.5f, 1.5f, 1.5f})) << "an axis holds its value";
    // The press on step 1 and the release on step 2 each call their handler once. Axis calls are
    // not in this list.
    EXPECT_EQ(Pawn->Calls, (std::vector<std::string>{"Jump", "StopJumping"}));
}
} // namespace
