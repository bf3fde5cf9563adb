#pragma once

#include "core/CoreTypes.h"
#include "core/String.h"

#include <optional>

class FCommandLine;

// What a run plays and what it leaves, from the command line:
//
//   -InputScript=<file>   the input script (default Scripts/Demo)
//   -Seconds=<seconds>    stop after this much game time
//   -Ticks=<steps>        stop after this many steps
//   -ResX=<px> -ResY=<px> the canvas (1280 x 720)
//   -Report=<file>        the play report (Saved/Reports/<script>.json)
//   -Screenshot=<file>    the picture (Saved/Screenshots/<script>.png)
//   -GameMode=<class>     the game mode, in place of the level's and the
//                         project's (a class path, native or content)
//
// A relative file path is taken from the project's folder.
struct FPlayOptions
{
    static constexpr int32 MaxCanvasSize = 8192;

    // As the command line gave it, or the default: what the report names.
    FString ScriptName;
    FString ScriptPath;
    std::optional<uint64> MaxTicks;
    std::optional<double> MaxSeconds;
    int32 CanvasSizeX = 1280;
    int32 CanvasSizeY = 720;
    FString ReportPath;
    FString ScreenshotPath;
    FString GameModePath;

    // Needs the project settled. False, with OutError naming the switch and
    // what is wrong with its value.
    static bool Read(const FCommandLine& CommandLine, FPlayOptions& OutOptions, FString& OutError);
    // Where the picture of Step goes when the script asks for pictures at
    // steps of its own choosing: the picture's path with the step added.
    FString GetScreenshotPathForStep(uint64 Step) const;
};
