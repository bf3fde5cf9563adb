// The game's start-up and shut-down, its command line and its log, run as a
// user would. Runs that are about start-up play one step.
#include "StagedGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using VuskTest::Describe;
using VuskTest::FRunResult;
using VuskTest::FStagedGame;
using VuskTest::HasLine;

TEST(StagedGame, BootsLoadsItsModuleWritesItsLogAndExitsCleanly)
{
    struct FCase
    {
        std::vector<std::string> Arguments;
        const char* LogName;
        const char* Project;
    };
    const FCase Cases[] = {
        {{}, "Veshtar.log", "Veshtar"},
        {{"vESHTAR"}, "vESHTAR.log", "vESHTAR"}, // the name as written; the folders as they are on disk
        {{"-LOG=Named.log"}, "Named.log", "Veshtar"},
        {{"-LOG=Runs/./First.log"}, "Runs/First.log", "Veshtar"}, // a folder of its own inside Logs/
    };
    for (const FCase& Case : Cases)
    {
        const FStagedGame Game;
        const FRunResult Result = Game.Boot(Case.Arguments);
        EXPECT_EQ(Result.ExitCode, 0) << Case.LogName << "\n" << Describe(Result);
        EXPECT_THAT(Result.Out, HasLine("LogInit: Display: Shut down cleanly")) << Case.LogName;
        ASSERT_TRUE(fs::is_regular_file(Game.LogFile(Case.LogName))) << Case.LogName << "\n" << Describe(Result);
        EXPECT_THAT(VuskTest::ReadFile(Game.LogFile(Case.LogName)),
                    AllOf(HasSubstr(std::string("Project: ") + Case.Project + "\n"),
                          HasSubstr("Engine directory: ../../../Engine/\n"),
                          HasSubstr("Project directory: ../../../Veshtar/\n"),
                          HasSubstr("Loaded module vusk (game module: yes)\n")))
            << Case.LogName;
        if (std::string(Case.LogName) != "Veshtar.log")
        {
            EXPECT_FALSE(fs::exists(Game.LogFile("Veshtar.log"))) << Case.LogName;
        }
    }
}

TEST(StagedGame, AnotherProjectNameIsRefused)
{
    const FStagedGame Game;
    const FRunResult Result = Game.Boot({"Other"});
    EXPECT_NE(Result.ExitCode, 0) << Describe(Result);
    EXPECT_THAT(Result.Err,
                HasLine("Non-agnostic games cannot load projects on cooked platforms - try running BaseGame."))
        << Describe(Result);
    EXPECT_THAT(Result.Out, Not(HasSubstr("Loaded module")));
}

TEST(StagedGame, ABrokenDescriptorStopsTheGameWithAClearMessage)
{
    struct FCase
    {
        const char* What;
        std::optional<std::string> Descriptor; // none: the file is removed
        std::string Fault;
        bool bNamesTheFile;
    };
    const FCase Cases[] = {
        {"module missing from the table", R"({ "Modules": [ { "Name": "NoSuchModule" } ] })",
         "The game module 'NoSuchModule' could not be found. Please ensure that this module exists and that it is "
         "compiled.",
         false},
        {"malformed", "{ \"Modules\": [\n  { \"Name\": \"vusk\" }\n", "line 3", true},
        {"no module list", R"({ "FileVersion": 3 })", "'Modules'", true},
        {"missing", std::nullopt, "cannot open", true},
        {"a FIFO", "", "the project descriptor is a FIFO, not a file", true}, // would wait for a writer
    };
    for (const FCase& Case : Cases)
    {
        const FStagedGame Game;
        if (!Case.Descriptor || Case.Descriptor->empty())
        {
            fs::remove(Game.Descriptor());
        }
        if (Case.Descriptor && Case.Descriptor->empty())
        {
            ASSERT_EQ(mkfifo(Game.Descriptor().c_str(), 0644), 0);
        }
        else if (Case.Descriptor)
        {
            VuskTest::WriteFile(Game.Descriptor(), *Case.Descriptor);
        }
        const FRunResult Result = Game.Boot({});
        EXPECT_NE(Result.ExitCode, 0) << Case.What << "\n" << Describe(Result);
        EXPECT_THAT(Result.Err, HasSubstr(Case.Fault)) << Case.What;
        EXPECT_THAT(Result.Err, HasSubstr("LogInit: Error: Start-up failed: ")) << Case.What;
        EXPECT_THAT(Result.Out + Result.Err, Not(HasSubstr("Shut down cleanly"))) << Case.What;
        if (Case.bNamesTheFile)
        {
            EXPECT_THAT(Result.Err, HasSubstr(Game.Descriptor().string())) << Case.What;
        }
        EXPECT_THAT(Result.Out, Not(HasSubstr("Loaded module"))) << Case.What;
    }
}
TEST(StagedGame, TheClassDefaultObjectsFindTheProjectsCollisionProfiles)
{
    const FStagedGame Game;
    const FRunResult Result = Game.Boot({});
    EXPECT_EQ(Result.ExitCode, 0) << Describe(Result);
    EXPECT_THAT(Result.Out, HasSubstr("collision profiles from")) << Describe(Result);
    // The projectile's default object names the project's "Projectile" profile.
    EXPECT_THAT(Result.Out + Result.Err, Not(HasSubstr("Collision profile"))) << Describe(Result);
}

// The class default objects of the HUD and the game mode look their content
// up at start-up. Without the character's class and the crosshair each
// lookup is reported once, on the debugger output (standard error) and in
// the log, the gathered reports are shown once after the default objects,
// and the game still plays, without a pawn and without a crosshair, and
// shuts down cleanly, its exit (the lookups' static destructors included)
// clean in the sanitizer tree as well.
TEST(StagedGame, MissingContentIsReportedOnceAfterTheDefaultObjectsAndTheGameRunsOn)
{
    const FStagedGame Game;
    const fs::path Content = Game.Project() / "Content" / "Human";
    fs::remove(Content / "FirstPersonCPP" / "Blueprints" / "FirstPersonCharacter_C.json");
    fs::remove(Content / "FirstPerson" / "Textures" / "FirstPersonCrosshair.json");
    fs::remove(Content / "FirstPerson" / "Textures" / "FirstPersonCrosshair.png");
    const FRunResult Result = Game.Run({"-Ticks=60"});
    EXPECT_EQ(Result.ExitCode, 0) << Describe(Result);
    const std::string PawnReport =
        "CDO Constructor (vuskGameMode): Failed to find "
        "/Game/Human/FirstPersonCPP/Blueprints/FirstPersonCharacter_C.FirstPersonCharacter_C_C";
    const std::string TextureReport = "CDO Constructor (vuskHUD): Failed to find "
                                      "/Game/Human/FirstPerson/Textures/FirstPersonCrosshair.FirstPersonCrosshair";
    for (const std::string& Report : {PawnReport, TextureReport})
    {
        EXPECT_THAT(Result.Err, HasLine(Report)) << Describe(Result);
        EXPECT_THAT(Result.Err, HasLine("LogObject: Error: " + Report));
    }
    const std::string Log = VuskTest::ReadFile(Game.LogFile("Veshtar.log"));
    const std::string Shown =
        "LogObject: Warning: Default Property warnings and errors:\n" + PawnReport + "\n" + TextureReport + "\n";
    ASSERT_THAT(Log, HasSubstr(Shown)) << Log;
    EXPECT_EQ(Log.find("Default Property warnings and errors"), Log.rfind("Default Property warnings and errors"));
    for (const std::string& Report : {PawnReport, TextureReport})
    {
        // Its error line, and its line under the gathered reports.
        EXPECT_EQ(VuskTest::CountOf(Log, Report + "\n"), 2u) << Report;
    }
    // After the default objects' own reports, as part of the start-up.
    EXPECT_LT(Log.rfind("LogObject: Error: "), Log.find(Shown)) << Log;
    EXPECT_LT(Log.find(Shown), Log.find("Package /Script/vusk:")) << Log;
    EXPECT_THAT(Result.Out, HasLine("LogInit: Display: Shut down cleanly"));
    EXPECT_THAT(Result.Out, HasSubstr("\nPlayed 60 steps, 1.0 s of game time, "));
    EXPECT_TRUE(VuskTest::IsAllBlack(Game.Project() / "Saved" / "Screenshots" / "Demo.png"));
    EXPECT_THAT(Result.Err, Not(HasSubstr("Sanitizer")));
}

// With its content staged, the game finds what its default objects look up.
TEST(StagedGame, FindsTheCharacterClassAndTheCrosshairInItsContent)
{
    const FStagedGame Game;
    const FRunResult Result = Game.Boot({});
    EXPECT_EQ(Result.ExitCode, 0) << Describe(Result);
    const std::string Log = VuskTest::ReadFile(Game.LogFile("Veshtar.log"));
    EXPECT_THAT(Log,
                AllOf(HasSubstr("LogContent: Loaded /Game/Human/FirstPersonCPP/Blueprints/FirstPersonCharacter_C "),
                      HasSubstr("LogContent: Loaded /Game/Human/FirstPerson/Textures/FirstPersonCrosshair ")));
    EXPECT_THAT(Log, AllOf(Not(HasSubstr("Failed to find")), Not(HasSubstr("Default Property warnings and errors")),
                           Not(HasSubstr("LogContent: Error")), Not(HasSubstr("LogContent: Warning"))))
        << Log;
}

// A -LOG= that does not name a file inside the log folder is refused before
// anything is opened: the project's own files are as they were, and no log
// folder appears.
TEST(StagedGame, ALogSwitchOutsideTheLogFolderIsRefused)
{
    const FStagedGame Game;
    const std::string Config = VuskTest::ReadFile(Game.Config());
    const std::string Descriptor = VuskTest::ReadFile(Game.Descriptor());
    struct FCase
    {
        std::string Value;
        const char* Fault;
    };
    const FCase Cases[] = {
        {"../Config/Engine.ini", "leaves the folder"},
        {"../Veshtar.uproject", "leaves the folder"},
        {"Sub/../../Escaped.log", "leaves the folder"},
        {(Game.Root() / "Veshtar" / "Config" / "Engine.ini").string(), "is an absolute path"},
        {"", "is empty"},
        {"Sub/", "is a folder, not a file"},
        {".", "is a folder, not a file"},
    };
    for (const FCase& Case : Cases)
    {
        const FRunResult Result = Game.Boot({"-LOG=" + Case.Value});
        EXPECT_EQ(Result.ExitCode, 2) << Case.Value << "\n" << Describe(Result);
        EXPECT_THAT(Result.Err,
                    HasLine("LogInit: Error: Bad command line: -LOG=" + Case.Value + ": the name " + Case.Fault +
                            "; the switch names a file inside the project's log folder, Logs/"))
            << Case.Value;
        EXPECT_THAT(Result.Out, Not(HasSubstr("Loaded module"))) << Case.Value;
        EXPECT_EQ(VuskTest::ReadFile(Game.Config()), Config) << Case.Value;
        EXPECT_EQ(VuskTest::ReadFile(Game.Descriptor()), Descriptor) << Case.Value;
        EXPECT_FALSE(fs::exists(Game.Root() / "Veshtar" / "Logs")) << Case.Value;
    }
}

// A log that cannot be opened, or written, is named with the system's reason;
// the game still runs, with its log on standard error. Both cases hold when
// the tests run as root.
TEST(StagedGame, ALogThatCannotBeOpenedOrWrittenGoesToStandardError)
{
    struct FCase
    {
        const char* What;
        std::function<void(const fs::path& Logs)> Make;
        std::string Message;
    };
    const FCase Cases[] = {
        {"the log folder is a file", [](const fs::path& Logs) { VuskTest::WriteFile(Logs, "not a folder"); },
         "LogCore: Error: Cannot open the log file {log}: Not a directory; the log goes to standard error"},
        {"the device is full",
         [](const fs::path& Logs) {
             fs::create_directories(Logs);
             fs::create_symlink("/dev/full", Logs / "Veshtar.log");
         },
         "LogCore: Error: Cannot write the log file {log}: No space left on device; the log goes to standard error"},
    };
    for (const FCase& Case : Cases)
    {
        const FStagedGame Game;
        const fs::path Logs = Game.Root() / "Veshtar" / "Logs";
        Case.Make(Logs);
        const FRunResult Result = Game.Boot({});
        EXPECT_EQ(Result.ExitCode, 0) << Case.What << "\n" << Describe(Result);
        std::string Message = Case.Message;
        Message.replace(Message.find("{log}"), 5, (Logs / "Veshtar.log").string());
        EXPECT_THAT(Result.Err, HasSubstr("]" + Message + "\n")) << Case.What << "\n" << Describe(Result);
        // The log's lines from before and after the failure, in the log's form.
        EXPECT_THAT(Result.Err, AllOf(HasSubstr("]LogInit: Display: Project: Veshtar\n"),
                                      HasSubstr("]LogModuleManager: Display: Loaded module vusk (game module: yes)\n"),
                                      HasSubstr("]LogInit: Display: Shut down cleanly\n")))
            << Case.What;
    }
}

TEST(StagedGame, AModuleListedTwiceIsLoadedOnceWithAWarning)
{
    const FStagedGame Game;
    VuskTest::WriteFile(Game.Descriptor(), R"({ "Modules": [ { "Name": "vusk" }, { "Name": "vusk" } ] })");
    const FRunResult Result = Game.Boot({});
    EXPECT_EQ(Result.ExitCode, 0) << Describe(Result);
    EXPECT_THAT(Result.Err, HasLine("LogInit: Warning: " + Game.Descriptor().string() +
                                    ": Modules[1]: module 'vusk' is listed more than once; it is loaded once"));
    const std::string Log = VuskTest::ReadFile(Game.LogFile("Veshtar.log"));
    const std::string Loaded = "Loaded module vusk";
    ASSERT_NE(Log.find(Loaded), std::string::npos) << Log;
    EXPECT_EQ(Log.find(Loaded, Log.find(Loaded) + 1), std::string::npos) << Log;
}
} // namespace
