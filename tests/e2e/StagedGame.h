#pragma once

// The staged game, run as a user would. Each run gets a private copy of the
// staged tree: tests run in parallel, and the game writes into its tree.
#include "core/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <stb_image.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace VuskTest
{
namespace fs = std::filesystem;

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

    fs::path Root() const { return TempDir.Path() / "stage"; }
    fs::path Descriptor() const { return Root() / "Veshtar" / "Veshtar.uproject"; }
    fs::path Config() const { return Root() / "Veshtar" / "Config" / "Engine.ini"; }
    fs::path LogFile(const std::string& Name) const { return Root() / "Veshtar" / "Logs" / Name; }
    fs::path Project() const { return Root() / "Veshtar"; }
    fs::path Temp() const { return TempDir.Path(); }

    // A run that is about start-up and shut-down: it plays one step.
    FRunResult Boot(std::vector<std::string> Arguments) const
    {
        Arguments.push_back("-Ticks=1");
        return Run(Arguments);
    }

    // Runs the copied executable from an unrelated working folder: every path
    // the game uses must come from its own location.
    FRunResult Run(const std::vector<std::string>& Arguments) const
    {
        const pid_t Child = Start(Arguments);
        return Child > 0 ? Wait(Child) : FRunResult();
    }

    // The same, without waiting: the child's id, or 0 when it did not start.
    pid_t Start(const std::vector<std::string>& Arguments) const
    {
        const std::string Executable = (Root() / "Veshtar" / "Binaries" / "Linux" / "vusk").string();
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
        posix_spawn_file_actions_addopen(&Actions, 1, OutPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&Actions, 2, ErrPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addchdir_np(&Actions, "/");
        pid_t Child = 0;
        const int SpawnError = posix_spawn(&Child, Executable.c_str(), &Actions, nullptr, Argv.data(), environ);
        posix_spawn_file_actions_destroy(&Actions);
        if (SpawnError != 0)
        {
            ADD_FAILURE() << "cannot start " << Executable << ": error " << SpawnError;
            return 0;
        }
        return Child;
    }

    FRunResult Wait(pid_t Child) const
    {
        FRunResult Result;
        int Status = 0;
        waitpid(Child, &Status, 0);
        Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
        Result.Out = VuskTest::ReadFile(OutPath());
        Result.Err = VuskTest::ReadFile(ErrPath());
        return Result;
    }

    // What the run so far has written to standard error.
    std::string ErrSoFar() const { return VuskTest::ReadFile(ErrPath()); }

private:
    std::string OutPath() const { return (TempDir.Path() / "stdout.txt").string(); }
    std::string ErrPath() const { return (TempDir.Path() / "stderr.txt").string(); }

    VuskTest::FTempDir TempDir;
};

inline std::string Describe(const FRunResult& Result)
{
    return "exit " + std::to_string(Result.ExitCode) + "\n--- stdout\n" + Result.Out + "--- stderr\n" + Result.Err;
}

inline size_t CountOf(const std::string& Text, const std::string& Part)
{
    size_t Count = 0;
    for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + Part.size()))
    {
        ++Count;
    }
    return Count;
}

// A PNG's pixels as RGBA, row by row; empty when it does not decode.
struct FPicture
{
    int Width = 0;
    int Height = 0;
    std::vector<unsigned char> Pixels;

    static FPicture Read(const fs::path& Path)
    {
        FPicture Picture;
        int Channels = 0;
        unsigned char* const Data = stbi_load(Path.string().c_str(), &Picture.Width, &Picture.Height, &Channels, 4);
        if (Data)
        {
            Picture.Pixels.assign(Data, Data + size_t(Picture.Width) * size_t(Picture.Height) * 4);
            stbi_image_free(Data);
        }
        return Picture;
    }

    bool IsBlack(int X, int Y) const
    {
        const unsigned char* const Pixel = &Pixels[(size_t(Y) * size_t(Width) + size_t(X)) * 4];
        return Pixel[0] == 0 && Pixel[1] == 0 && Pixel[2] == 0;
    }
};

inline bool IsAllBlack(const fs::path& Path)
{
    const FPicture Picture = FPicture::Read(Path);
    for (int Y = 0; Y < Picture.Height; ++Y)
    {
        for (int X = 0; X < Picture.Width; ++X)
        {
            if (!Picture.IsBlack(X, Y))
            {
                return false;
            }
        }
    }
    return !Picture.Pixels.empty();
}
} // namespace VuskTest
