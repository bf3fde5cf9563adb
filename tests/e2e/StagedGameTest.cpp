// Runs the staged game as a user would. Each run gets a private copy of the
// staged tree: tests run in parallel, and the game writes into its tree.
#include "core/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace
{
namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using VuskTest::HasLine;

struct FRunResult
{
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

class FStagedGame
{
public:
    FStagedGame()
    {
        const fs::path Stage(VUSK_STAGE_DIR);
        fs::create_directories(Root());
        fs::copy(Stage / "Engine", Root() / "Engine", fs::copy_options::recursive);
        fs::copy(Stage / "Veshtar", Root() / "Veshtar", fs::copy_options::recursive);
        // What earlier runs of the shared stage left behind is not this run's.
        fs::remove_all(Root() / "Veshtar" / "Logs");
        fs::remove_all(Root() / "Veshtar" / "Saved");
    }

    fs::path Root() const { return Temp.Path() / "stage"; }
    fs::path Descriptor() const { return Root() / "Veshtar" / "Veshtar.uproject"; }
    fs::path LogFile(const std::string& Name) const { return Root() / "Veshtar" / "Logs" / Name; }

    // Runs the copied executable from an unrelated working folder: every path
    // the game uses must come from its own location.
    FRunResult Run(const std::vector<std::string>& Arguments) const
    {
        const std::string Executable = (Root() / "Veshtar" / "Binaries" / "Linux" / "vusk").string();
        const std::string OutPath = (Temp.Path() / "stdout.txt").string();
        const std::string ErrPath = (Temp.Path() / "stderr.txt").string();
        std::vector<std::string> Words{Executable};
        Words.insert(Words.end(), Arguments.begin(), Arguments.end());
        std::vector<char*> Argv;
        for (std::string& Word : Words)
        {
            Argv.push_back(Word.data());
        }
        Argv.push_back(nullptr);

        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&Actions, 1, OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&Actions, 2, ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addchdir_np(&Actions, "/");
        pid_t Child = 0;
        const int SpawnError = posix_spawn(&Child, Executable.c_str(), &Actions, nullptr, Argv.data(), environ);
        posix_spawn_file_actions_destroy(&Actions);

        FRunResult Result;
        if (SpawnError != 0)
        {
            ADD_FAILURE() << "cannot start " << Executable << ": error " << SpawnError;
            return Result;
        }
        int Status = 0;
        waitpid(Child, &Status, 0);
        Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
        Result.Out = VuskTest::ReadFile(OutPath);
        Result.Err = VuskTest::ReadFile(ErrPath);
        return Result;
    }

private:
    VuskTest::FTempDir Temp;
};

std::string Describe(const FRunResult& Result)
{
    return "exit " + std::to_string(Result.ExitCode) + "\n--- stdout\n" + Result.Out + "--- stderr\n" + Result.Err;
}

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
    };
    for (const FCase& Case : Cases)
    {
        const FStagedGame Game;
        const FRunResult Result = Game.Run(Case.Arguments);
        EXPECT_EQ(Result.ExitCode, 0) << Case.LogName << "\n" << Describe(Result);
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
    const FRunResult Result = Game.Run({"Other"});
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
    };
    for (const FCase& Case : Cases)
    {
        const FStagedGame Game;
        if (Case.Descriptor)
        {
            VuskTest::WriteFile(Game.Descriptor(), *Case.Descriptor);
        }
        else
        {
            fs::remove(Game.Descriptor());
        }
        const FRunResult Result = Game.Run({});
        EXPECT_NE(Result.ExitCode, 0) << Case.What << "\n" << Describe(Result);
        EXPECT_THAT(Result.Err, HasSubstr(Case.Fault)) << Case.What;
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
    const FRunResult Result = Game.Run({});
    EXPECT_EQ(Result.ExitCode, 0) << Describe(Result);
    EXPECT_THAT(Result.Out, HasSubstr("collision profiles from")) << Describe(Result);
    // The projectile's default object names the project's "Projectile" profile.
    EXPECT_THAT(Result.Out + Result.Err, Not(HasSubstr("Collision profile"))) << Describe(Result);
}
} // namespace
