// The main loop's switches and faults, through the staged executable: what
// stops a run, where its files go, and the clear message and exit status
// of a bad switch, level or input script.
#include "StagedGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using VuskTest::Describe;
using VuskTest::FRunResult;
using VuskTest::FStagedGame;
using VuskTest::HasLine;

// The parse throws on text that is not JSON, and GoogleTest reports the exception as a failure of
// the running test, so callers do not check for it.
json ReadReport(const fs::path& Path)
{
    return json::parse(VuskTest::ReadFile(Path));
}

TEST(PlaySwitches, ABadValueIsRefusedWithItsSwitchAndExitTwo)
{
    // One stage serves all the cases, because a refused run must leave nothing behind. It comes
    // before the table, which needs its temporary folder for one of the switches.
    const FStagedGame Game;
    struct FCase
    {
        std::string Switch;
        const char* Fault;
    };
    // A folder is recognised in two ways here. "Saved/" does not exist yet, since the stage's
    // constructor removed it, so its trailing slash alone must give it away; the temporary folder
    // has no trailing slash but exists on disk.
    const FCase Cases[] = {
        {"-Ticks=0", "is not a whole number of steps greater than 0"},
        {"-Ticks=-5", "is not a whole number of steps greater than 0"},
        {"-Ticks=12x", "is not a whole number of steps greater than 0"},
        {"-Seconds=0", "is not a number of seconds greater than 0"},
        {"-Seconds=ten", "is not a number of seconds greater than 0"},
        {"-ResX=0", "the canvas size is a whole number of pixels from 1 to 8192"},
        {"-ResY=100000", "the canvas size is a whole number of pixels from 1 to 8192"},
        {"-ResX=1.5", "the canvas size is a whole number of pixels from 1 to 8192"},
        {"-Report=", "names no file"},
        {"-Screenshot=Saved/", "is a folder, not a file"},
        {"-Report=" + Game.Temp().string(), "is a folder, not a file"},
        {"-InputScript=", "names no file"},
        {"-GameMode=/Script/Engine.Actor", "names no game mode class"},
        {"-GameMode=/Game/Nothing/Here.Here_C", "names no game mode class"},
    };
    for (const FCase& Case : Cases)
    {
        const FRunResult Result = Game.Run({Case.Switch});
        // Exit status 2 marks a bad command line; a play that fails later exits with 1, as the
        // next test expects.
        EXPECT_EQ(Result.ExitCode, 2) << Case.Switch << "\n" << Describe(Result);
        // The message for -GameMode reads on from the switch after a space,
        // "-GameMode=/Script/Engine.Actor names no game mode class", while the others put a colon
        // between, "-Ticks=0: is not a whole number...".
        const std::string Separator = Case.Switch.find("-GameMode") == 0 ? " " : ": ";
        EXPECT_THAT(Result.Err, HasLine("LogInit: Error: Bad command line: " + Case.Switch + Separator + Case.Fault))
            << Case.Switch << "\n"
            << Describe(Result);
        EXPECT_FALSE(fs::exists(Game.Project() / "Saved" / "Reports")) << Case.Switch;
    }
}

TEST(PlaySwitches, ABrokenLevelOrInputScriptStopsThePlayWithItsFault)
{
    // An empty File means that nothing is written before the run. Each entry of Messages must
    // occur somewhere in standard error, and "{project}" in one stands for the stage's project
    // folder, known only at run time.
    struct FCase
    {
        const char* What;
        const char* File;
        std::string Text;
        std::vector<std::string> Arguments;
        std::vector<std::string> Messages;
    };
    // The line numbers in the messages follow from the texts: the malformed level breaks after its
    // one inner newline, and the unknown key stands on the script's second line, so both report 2.
    // The level on a single line reports 1.
    const FCase Cases[] = {
        {"malformed level",
         "Content/Maps/DemoRoom.json",
         "{\"Objects\": [{\"Name\": \"DemoRoom\", \"Kind\": \"Level\",\n \"Actors\": [ {\"Class\": ]}]}\n",
         {},
         {"/Content/Maps/DemoRoom.json:2: malformed JSON",
          "LogInit: Error: Play failed: Map /Game/Maps/DemoRoom: there is no level /Game/Maps/DemoRoom.DemoRoom"}},
        {"level without a player start's class",
         "Content/Maps/DemoRoom.json",
         "{\"Objects\": [{\"Name\": \"DemoRoom\", \"Kind\": \"Level\", \"Actors\": [{\"Class\": "
         "\"/Script/Engine.Nope\"}]}]}",
         {},
         {"/Content/Maps/DemoRoom.json:1: Objects[0].Actors[0].Class", "LogInit: Error: Play failed: Map "}},
        {"unknown key in the script",
         "Scripts/Broken",
         "0 key W down\n5 key Nope down\n10 end\n",
         {"-InputScript=Scripts/Broken"},
         {"/Scripts/Broken:2: key: unknown key name 'Nope'",
          "LogInit: Error: Play failed: the input script {project}/Scripts/Broken could not be read; shut down"}},
        {"script without an end",
         "Scripts/Broken",
         "0 key W down\n",
         {"-InputScript=Scripts/Broken"},
         {"/Scripts/Broken", "LogInit: Error: Play failed: the input script "}},
        {"no such script", "", "", {"-InputScript=Scripts/Missing"}, {"/Scripts/Missing: no such file"}},
    };
    for (const FCase& Case : Cases)
    {
        // Each case needs a fresh stage, since a level broken by one would otherwise stop the
        // plays of the script cases too.
        const FStagedGame Game;
        if (*Case.File)
        {
            VuskTest::WriteFile(Game.Project() / Case.File, Case.Text);
        }
        const FRunResult Result = Game.Run(Case.Arguments);
        EXPECT_EQ(Result.ExitCode, 1) << Case.What << "\n" << Describe(Result);
        // The message is taken by value because the placeholder is replaced in it, and the table
        // is const.
        for (std::string Message : Case.Messages)
        {
            if (const size_t At = Message.find("{project}"); At != std::string::npos)
            {
                // 9 is the length of "{project}".
                Message.replace(At, 9, Game.Project().string());
            }
            EXPECT_THAT(Result.Err, HasSubstr(Message)) << Case.What << "\n" << Describe(Result);
        }
        EXPECT_THAT(Result.Out, Not(HasSubstr("Shut down cleanly"))) << Case.What;
        EXPECT_FALSE(fs::exists(Game.Project() / "Saved" / "Reports")) << Case.What;
    }
}

TEST(PlaySwitches, APlayStopsAtItsLimitAndSaysWhy)
{
    struct FCase
    {
        std::vector<std::string> Arguments;
        int Steps;
        const char* EndedBy;
    };
    // A step is 1/60 s, so 0.5 s gives 30 steps. With both limits given the lower one ends the
    // play: 20 steps come before 30. A limit of 100000 is never reached, because the default
    // script ends after 1200 steps.
    const FCase Cases[] = {
        {{"-Ticks=45"}, 45, "the -Ticks= limit"},
        {{"-Seconds=0.5"}, 30, "the -Seconds= limit"},
        {{"-Seconds=0.5", "-Ticks=20"}, 20, "the -Ticks= limit"},
        {{"-Ticks=100000"}, 1200, "the input script's end"},
    };
    for (const FCase& Case : Cases)
    {
        const FStagedGame Game;
        const FRunResult Result = Game.Run(Case.Arguments);
        // A failed run may have no report to read, so the test stops here instead of going on to
        // the parse.
        ASSERT_EQ(Result.ExitCode, 0) << Describe(Result);
        // The report is named after the input script; Demo is the name when no -InputScript= is
        // given.
        const json Report = ReadReport(Game.Project() / "Saved" / "Reports" / "Demo.json");
        EXPECT_EQ(Report["Steps"], Case.Steps) << Case.EndedBy;
        EXPECT_EQ(Report["EndedBy"], Case.EndedBy);
    }
}

// A long run shows its progress on standard error; SIGTERM (as SIGINT) asks
// for an exit: the play stops after its step, writes its files and shuts
// down cleanly.
TEST(PlaySwitches, AnExitRequestEndsThePlayCleanly)
{
    const FStagedGame Game;
    // The end lies so far off that only the signal can stop the play in time. Steps count from 0,
    // so an end at step 100000000 makes the total of 100000001 in the progress line.
    VuskTest::WriteFile(Game.Project() / "Scripts" / "Long", "0 key W down\n100000000 end\n");
    const pid_t Child = Game.Start({"-InputScript=Scripts/Long"});
    // Start returns 0 on failure, and kill with process id 0 would signal the test's own process
    // group.
    ASSERT_GT(Child, 0);
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The first progress line proves that the main loop is running, so the signal tests the play
    // and not the start-up. If the deadline passes first, the signal is still sent, so the child
    // does not play on, and the check for the progress line fails.
    while (Game.ErrSoFar().find("Playing: step ") == std::string::npos && std::chrono::steady_clock::now() < Deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(Child, SIGTERM);
    const FRunResult Result = Game.Wait(Child);
    // A child that the signal itself had killed would give 128 + 15 = 143 from Wait, so 0 shows
    // that the game handled it.
    ASSERT_EQ(Result.ExitCode, 0) << Describe(Result);
    EXPECT_THAT(Result.Err, testing::ContainsRegex("Playing: step [0-9]+ of 100000001, [0-9.]+ s of game time, "
                                                   "[0-9]+x real time\n"));
    EXPECT_THAT(Result.Out, HasLine("LogInit: Display: Shut down cleanly"));
    const json Report = ReadReport(Game.Project() / "Saved" / "Reports" / "Long.json");
    EXPECT_EQ(Report["EndedBy"], "an exit request");
    // The exact count depends on the machine's speed and on when the signal arrives.
    EXPECT_GT(Report["Steps"], 0);
}

// Files named on the command line go where they are named, their folders
// made; a relative name is taken from the project's folder. A file that
// cannot be written is named with the system's reason, the rest is still
// written, and the run fails.
TEST(PlaySwitches, ReportAndPictureGoWhereTheyAreNamed)
{
    const FStagedGame Game;
    // Neither folder exists yet, and both lie outside the project.
    const fs::path Outside = Game.Temp() / "out" / "deeper";
    const FRunResult Result = Game.Run({"-Ticks=10", "-Report=" + (Outside / "play.json").string(),
                                        "-Screenshot=Shots/first.png", "-ResX=320", "-ResY=200"});
    ASSERT_EQ(Result.ExitCode, 0) << Describe(Result);
    EXPECT_EQ(ReadReport(Outside / "play.json")["Steps"], 10);
    const VuskTest::FPicture Picture = VuskTest::FPicture::Read(Game.Project() / "Shots" / "first.png");
    // The sizes stay 0 when the picture cannot be opened, so these checks cover its existence too.
    EXPECT_EQ(Picture.Width, 320);
    EXPECT_EQ(Picture.Height, 200);
    // With both files named elsewhere the default folder is not made. This must be checked before
    // the second run, which puts its picture there.
    EXPECT_FALSE(fs::exists(Game.Project() / "Saved"));

    VuskTest::WriteFile(Game.Temp() / "afile", "");
    // A plain file used as a folder fails even for root, whom permission bits would not stop.
    const fs::path Unwritable = Game.Temp() / "afile" / "play.json";
    const FRunResult Refused = Game.Run({"-Ticks=10", "-Report=" + Unwritable.string()});
    // The status is 1, not 2: the switch is well formed, and the fault shows only when the report
    // is written.
    EXPECT_EQ(Refused.ExitCode, 1) << Describe(Refused);
    EXPECT_THAT(Refused.Err, HasSubstr(Unwritable.string())) << Describe(Refused);
    EXPECT_THAT(Refused.Err, HasSubstr("Not a directory")) << Describe(Refused);
    EXPECT_THAT(Refused.Out, HasLine("  Report     (not written)"));
    EXPECT_TRUE(fs::is_regular_file(Game.Project() / "Saved" / "Screenshots" / "Demo.png"));
}

// Pictures at the steps the script names, in place of the last step's,
// called after the script.
TEST(PlaySwitches, AScriptTakesPicturesAtItsOwnSteps)
{
    const FStagedGame Game;
    // Step 10 has two commands, so a picture must also work beside a key press in the same step.
    VuskTest::WriteFile(Game.Project() / "Scripts" / "Pictures",
                        "5 screenshot\n10 key W down\n10 screenshot\n20 end\n");
    // An absolute path as well as one from the project's folder.
    const FRunResult Result = Game.Run({"-InputScript=" + (Game.Project() / "Scripts" / "Pictures").string()});
    ASSERT_EQ(Result.ExitCode, 0) << Describe(Result);
    const fs::path Shots = Game.Project() / "Saved" / "Screenshots";
    EXPECT_TRUE(fs::is_regular_file(Shots / "Pictures-5.png"));
    EXPECT_TRUE(fs::is_regular_file(Shots / "Pictures-10.png"));
    // This is the name the last step's picture would have had.
    EXPECT_FALSE(fs::exists(Shots / "Pictures.png"));
    EXPECT_THAT(Result.Out, AllOf(HasLine("  Screenshot " + (Shots / "Pictures-5.png").string()),
                                  HasLine("  Screenshot " + (Shots / "Pictures-10.png").string())));
}
} // namespace
