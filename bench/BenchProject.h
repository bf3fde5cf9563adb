#pragma once

// What the benchmarks take from the project itself (the source tree's
// project/, whose path the build hands in).
#include "core/Config.h"
#include "gameplay/InputConfig.h"
#include "world/collision/CollisionProfile.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace VuskBench
{
// The project's configuration file at Path; a benchmark without it measures
// something else, so a missing one ends the program.
inline FConfigFile LoadProjectConfig(const char* Path, const char* Needed)
{
    FConfigFile File;
    File.Load(FString(std::string_view(Path)));
    if (!File.WasFound())
    {
        std::fprintf(stderr, "%s: not found; the benchmarks need the project's %s\n", Path, Needed);
        std::exit(1);
    }
    return File;
}

// The project's collision profiles, which the class default objects name as
// they are made: without them every start-up warns.
inline void LoadProjectCollisionProfiles()
{
    FCollisionProfiles::Get().Load(LoadProjectConfig(VUSK_PROJECT_ENGINE_CONFIG, "collision profiles"));
}

// The project's input mappings and look scales, which the input settings'
// and the player controller's default objects take as they are made.
inline void LoadProjectInputSettings()
{
    FInputConfig::SetLoaded(FInputConfig::Read(LoadProjectConfig(VUSK_PROJECT_INPUT_CONFIG, "input mappings")));
}
} // namespace VuskBench
