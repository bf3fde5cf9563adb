#pragma once

#include "core/Log.h"
#include "core/String.h"
#include "launch/PlayOptions.h"
#include "launch/PlayReport.h"

#include <vector>

DECLARE_LOG_CATEGORY_EXTERN(LogPlay, Log, All);

// What a run did, for the summary.
struct FPlayOutcome
{
    FPlaySummary Summary;
    // Game seconds per second of wall time spent stepping.
    double RealTimeFactor = 0.0;
    FString ReportPath;
    std::vector<FString> Screenshots;
};

// The game's main loop, after start-up: loads the project's default map and
// starts its level, then steps the world on its fixed step, one step per
// step of the input script, each step followed by the HUD pass, until the
// script ends, a -Ticks= or -Seconds= limit is reached or an exit is asked
// for (GIsRequestingExit, which SIGINT and SIGTERM set); then writes the
// play report and the pictures and shuts the session down. Headless: it
// never waits for the wall clock, which it reads only for the progress line
// and the summary.
class FMainLoop
{
public:
    enum class EResult : uint8
    {
        Played,
        // A switch's value names nothing the game has.
        BadCommandLine,
        Failed,
    };

    explicit FMainLoop(const FPlayOptions& InOptions) : Options(InOptions) {}

    // OutFailure says what went wrong unless the result is Played.
    EResult Run(FPlayOutcome& OutOutcome, FString& OutFailure);

private:
    const FPlayOptions& Options;
};

// The few lines a person reads after a run.
std::vector<FString> DescribePlay(const FPlayOutcome& Outcome, const FString& LogPath);
