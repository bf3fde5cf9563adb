/*
 * Plays an input script against the project's default map and turns what happened into a report,
 * pictures and a few summary lines. Run loads the script and the map first, then repeats one
 * cycle: ask WhyStop, feed the script's input to the device, step the session, let the report look
 * at the result. Faults in writing files are collected rather than ending the run, so the report
 * is still attempted after a picture fails. The session stays up until the report has been
 * written, since the report and the pictures read from it.
 */
#include "launch/MainLoop.h"

#include "core/App.h"
#include "gameplay/Canvas.h"
#include "gameplay/GameMapsSettings.h"
#include "gameplay/GameModeBase.h"
#include "gameplay/InputDevice.h"
#include "gameplay/InputScript.h"
#include "gameplay/PlayerController.h"
#include "gameplay/PngWriter.h"
#include "launch/GameSession.h"
#include "object/ContentLookup.h"
#include "world/World.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

DEFINE_LOG_CATEGORY(LogPlay);

namespace
{
namespace fs = std::filesystem;
using FClock = std::chrono::steady_clock;

// A run shorter than this prints no progress.
constexpr double ProgressSeconds = 2.0;

// Has C linkage because sigaction takes a C handler. It does no more than store a flag, as little
// else is allowed inside a signal handler; WhyStop reads the flag before the next step.
extern "C" void RequestExit(int)
{
    GIsRequestingExit.store(true);
}

// SIGINT and SIGTERM ask the loop to stop after the step under way, so that
// an interrupted run still writes its report and shuts down cleanly.
class FExitSignals
{
public:
    FExitSignals()
    {
        struct sigaction Action = {};
        Action.sa_handler = &RequestExit;
        sigemptyset(&Action.sa_mask);
        // The handlers found here are kept so that the destructor can put them back.
        sigaction(SIGINT, &Action, &PreviousInterrupt);
        sigaction(SIGTERM, &Action, &PreviousTerminate);
    }
    ~FExitSignals()
    {
        sigaction(SIGINT, &PreviousInterrupt, nullptr);
        sigaction(SIGTERM, &PreviousTerminate, nullptr);
    }
    // A copy would restore the previous handlers when it died, while the first object still
    // counted on its own.
    FExitSignals(const FExitSignals&) = delete;
    FExitSignals& operator=(const FExitSignals&) = delete;

private:
    struct sigaction PreviousInterrupt = {};
    struct sigaction PreviousTerminate = {};
};

// The folder first, then the file; OutError names the path and the
// system's reason.
bool PrepareFolderFor(const FString& Path, FString& OutError)
{
    std::error_code Error;
    const fs::path Folder = fs::path(Path.ToUtf8()).parent_path();
    // A bare file name has no parent path, so there is no folder to create. A folder that already
    // exists is no error for create_directories.
    if (!Folder.empty())
    {
        fs::create_directories(Folder, Error);
    }
    if (Error)
    {
        OutError = FString::Printf(TEXT("Cannot create the folder of %s: %s"), *Path,
                                   *FString(std::string_view(Error.message())));
        return false;
    }
    return true;
}

bool WriteTextFile(const FString& Path, const std::string& Text, FString& OutError)
{
    if (!PrepareFolderFor(Path, OutError))
    {
        return false;
    }
    // The stream does not tell why it failed, so the reason is taken from errno, cleared first
    // lest an older error be reported.
    errno = 0;
    std::ofstream File(Path.ToUtf8(), std::ios::binary | std::ios::trunc);
    if (File)
    {
        File.write(Text.data(), static_cast<std::streamsize>(Text.size()));
        // Closing flushes the buffer, so a disk that fills up at the last moment still shows in
        // the test below.
        File.close();
    }
    if (!File)
    {
        // EIO stands in when the stream failed without setting errno.
        const int Reason = errno ? errno : EIO;
        OutError = FString::Printf(TEXT("Cannot write %s: %s"), *Path, *Engine::Detail::SystemErrorText(Reason));
        return false;
    }
    return true;
}

// One line on standard error, rewritten in place on a terminal.
class FProgressLine
{
public:
    explicit FProgressLine(uint64 InPlannedSteps)
        : PlannedSteps(InPlannedSteps), bTerminal(isatty(STDERR_FILENO) != 0), Start(FClock::now()),
          NextReport(ProgressSeconds)
    {}

    // Called after each step, but prints only once ProgressSeconds have passed since the last
    // line. The first line is due at 2 seconds, so Elapsed is never zero in the division below.
    void Update(const UWorld& World)
    {
        const double Elapsed = ElapsedSeconds();
        if (Elapsed < NextReport)
        {
            return;
        }
        NextReport = Elapsed + ProgressSeconds;
        std::fprintf(stderr, "%sPlaying: step %llu of %llu, %.1f s of game time, %.0fx real time%s",
                     bTerminal ? "\r" : "", static_cast<unsigned long long>(World.GetStepCount()),
                     static_cast<unsigned long long>(PlannedSteps), World.GetTimeSeconds(),
                     World.GetTimeSeconds() / Elapsed, bTerminal ? "" : "\n");
        std::fflush(stderr);
        bShown = true;
    }

    void Finish()
    {
        // The line rewritten in place has no newline of its own; without this one the next output
        // would land on it.
        if (bShown && bTerminal)
        {
            std::fputs("\n", stderr);
        }
    }

    double ElapsedSeconds() const { return std::chrono::duration<double>(FClock::now() - Start).count(); }

private:
    uint64 PlannedSteps;
    bool bTerminal;
    FClock::time_point Start;
    double NextReport;
    bool bShown = false;
};

// The lowest of the script's length and the limits, used only as the total in the progress line;
// WhyStop decides the real end. With steps of 0.25 s, -Seconds=1.1 gives 4.4, rounded up to 5. The
// small subtraction keeps a quotient that rounding left just above a whole number from adding a
// step.
uint64 PlannedSteps(const FPlayOptions& Options, const FInputScript& Script, float StepSeconds)
{
    uint64 Steps = Script.GetLastStep() + 1;
    if (Options.MaxTicks)
    {
        Steps = std::min(Steps, *Options.MaxTicks);
    }
    if (Options.MaxSeconds)
    {
        Steps = std::min(Steps, static_cast<uint64>(std::ceil(*Options.MaxSeconds / StepSeconds - 1e-6)));
    }
    return Steps;
}

// Why the play stops before the next step, or nothing while it goes on.
const TCHAR* WhyStop(const FPlayOptions& Options, const FInputScriptPlayer& Player, const UWorld& World)
{
    // The first reason that holds is the one reported, so a script that ends exactly on a limit is
    // said to have ended by itself.
    if (Player.IsFinished())
    {
        return TEXT("the input script's end");
    }
    if (Options.MaxTicks && World.GetStepCount() >= *Options.MaxTicks)
    {
        return TEXT("the -Ticks= limit");
    }
    // The tolerance lets a sum of step times that falls a hair short of the limit count as having
    // reached it.
    if (Options.MaxSeconds && World.GetTimeSeconds() + 1e-6 >= *Options.MaxSeconds)
    {
        return TEXT("the -Seconds= limit");
    }
    if (GIsRequestingExit)
    {
        return TEXT("an exit request");
    }
    return nullptr;
}
} // namespace

// A return before the loop leaves OutOutcome untouched. Its step count of 0 is how the caller
// knows that there is no play to summarise.
FMainLoop::EResult FMainLoop::Run(FPlayOutcome& OutOutcome, FString& OutFailure)
{
    FInputScript Script;
    if (!Script.Load(Options.ScriptPath))
    {
        for (const FString& Error : Script.GetErrors())
        {
            UE_LOG(LogPlay, Error, TEXT("%s"), *Error);
        }
        OutFailure = FString::Printf(TEXT("the input script %s could not be read"), *Options.ScriptPath);
        return EResult::Failed;
    }
    const FGameMapsSettings Settings = FGameMapsSettings::LoadProjectConfig();
    FGameSession Session(Options.CanvasSizeX, Options.CanvasSizeY);
    if (!Options.GameModePath.IsEmpty())
    {
        // Resolved before the map is loaded, because the override has to be in place when
        // LoadDefaultMap runs.
        UClass* const GameMode = StaticLoadClass(AGameModeBase::GetOrRegisterClass(), nullptr, *Options.GameModePath);
        if (!GameMode)
        {
            OutFailure = FString::Printf(TEXT("-GameMode=%s names no game mode class"), *Options.GameModePath);
            return EResult::BadCommandLine;
        }
        Session.SetGameModeOverride(GameMode);
    }
    FString Error;
    if (!Session.LoadDefaultMap(Settings, Error))
    {
        OutFailure = Error;
        return EResult::Failed;
    }
    UWorld& World = *Session.GetWorld();
    FInputDevice Device(Session.GetLocalPlayerController());
    // The cursor starts in the middle of the canvas: (640, 360) on the default 1280 x 720.
    Device.SetCursorLocation({Options.CanvasSizeX * 0.5f, Options.CanvasSizeY * 0.5f});
    FInputScriptPlayer Player(Script);
    FPlayReport Report(Settings.GameDefaultMap, Options.ScriptName);
    // Must come before the first step, as it records where the character and the cubes start.
    Report.BeginPlay(Session);
    UE_LOG(LogPlay, Display, TEXT("Playing %s with the input script %s"), *Settings.GameDefaultMap,
           *Options.ScriptPath);

    std::vector<FString> Faults;
    // A picture that fails is logged and remembered, and play goes on; the remembered fault turns
    // the result into Failed at the end.
    const auto TakeScreenshot = [&](const FString& Path) {
        FString Fault;
        if (PrepareFolderFor(Path, Fault) && SaveImageAsPng(Session.GetCanvas()->GetImage(), Path, Fault))
        {
            OutOutcome.Screenshots.push_back(Path);
            return;
        }
        UE_LOG(LogPlay, Error, TEXT("%s"), *Fault);
        Faults.push_back(Fault);
    };

    // Log lines below Display (a sound per shot) go to the log file only.
    FLog::SetTerminalVerbosity(ELogVerbosity::Display);
    // In force until Run returns, so a signal that arrives while the files are being written does
    // not kill the process.
    const FExitSignals ExitSignals;
    FProgressLine Progress(PlannedSteps(Options, Script, World.GetStepSeconds()));
    bool bScriptTookScreenshots = false;
    const TCHAR* EndedBy = nullptr;
    while (!(EndedBy = WhyStop(Options, Player, World)))
    {
        // Taken before the step is played, so that the picture bears the number of the step it
        // shows.
        const uint64 ScriptStep = Player.GetNextStep();
        const bool bScreenshot = Player.PlayNextStep(Device);
        // The input is in the device before the step and the report looks only afterwards, so each
        // step's effects are recorded under that step.
        Session.Step();
        Report.AfterStep(Session);
        if (bScreenshot)
        {
            TakeScreenshot(Options.GetScreenshotPathForStep(ScriptStep));
            // Set even if the picture could not be written: a script that asked for its own
            // pictures gets no closing one.
            bScriptTookScreenshots = true;
        }
        Progress.Update(World);
    }
    // Read before the closing picture and the report are written, so their cost stays out of the
    // real-time factor. Pictures taken inside the loop do count.
    const double WallSeconds = Progress.ElapsedSeconds();
    Progress.Finish();
    FLog::SetTerminalVerbosity(ELogVerbosity::VeryVerbose);
    if (!bScriptTookScreenshots)
    {
        TakeScreenshot(Options.ScreenshotPath);
    }
    // Needed before GetSummary, which compares the cubes' end positions with their starts.
    Report.EndPlay(FString(EndedBy));
    OutOutcome.Summary = Report.GetSummary();
    OutOutcome.RealTimeFactor = WallSeconds > 0.0 ? OutOutcome.Summary.GameSeconds / WallSeconds : 0.0;
    UE_LOG(LogPlay, Display, TEXT("Played %llu steps, %.2f s of game time, until %s"),
           static_cast<unsigned long long>(World.GetStepCount()), World.GetTimeSeconds(), EndedBy);
    FString Fault;
    if (WriteTextFile(Options.ReportPath, Report.ToJson(), Fault))
    {
        // Set only on success; DescribePlay prints an empty path as not written.
        OutOutcome.ReportPath = Options.ReportPath;
    }
    else
    {
        UE_LOG(LogPlay, Error, TEXT("%s"), *Fault);
        Faults.push_back(Fault);
    }
    Session.Shutdown();
    if (!Faults.empty())
    {
        // Every fault is already in the log, so the first is enough for the closing message.
        OutFailure = Faults.front();
        return EResult::Failed;
    }
    return EResult::Played;
}

// Works from the outcome alone, so it can run before or after the log is closed. An empty path or
// list becomes a note in words instead of a blank.
std::vector<FString> DescribePlay(const FPlayOutcome& Outcome, const FString& LogPath)
{
    const FPlaySummary& Summary = Outcome.Summary;
    std::vector<FString> Lines;
    Lines.push_back(FString::Printf(TEXT("Played %llu steps, %.1f s of game time, %.0fx faster than real time"),
                                    static_cast<unsigned long long>(Summary.Steps), Summary.GameSeconds,
                                    Outcome.RealTimeFactor));
    Lines.push_back(FString::Printf(TEXT("  Shots fired %d, bounces %d, cubes hit %d and moved %d of %d"),
                                    Summary.Shots, Summary.Bounces, Summary.CubesHit, Summary.CubesMoved,
                                    Summary.NumCubes));
    // A hundred world units make a metre here: 250 prints as 2.5 m.
    Lines.push_back(FString::Printf(TEXT("  Distance walked %.1f m"), Summary.DistanceWalked / 100.0));
    Lines.push_back(FString::Printf(TEXT("  Log        %s"), LogPath.IsEmpty() ? TEXT("(standard error)") : *LogPath));
    Lines.push_back(FString::Printf(TEXT("  Report     %s"),
                                    Outcome.ReportPath.IsEmpty() ? TEXT("(not written)") : *Outcome.ReportPath));
    if (Outcome.Screenshots.empty())
    {
        Lines.push_back(FString(TEXT("  Screenshot (not written)")));
    }
    for (const FString& Path : Outcome.Screenshots)
    {
        Lines.push_back(FString::Printf(TEXT("  Screenshot %s"), *Path));
    }
    return Lines;
}
