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
// The project's collision profiles, which the class default objects name as
// they are made: without them every start-up warns.
inline void LoadProjectCollisionProfiles()
{
    FConfigFile File;
    File.Load(FString(std::string_view(VUSK_PROJECT_ENGINE_CONFIG)));
    if (!File.WasFound())
    {
        std::fprintf(stderr, "%s: not found; the benchmarks need the project's collision profiles\n",
                     VUSK_PROJECT_ENGINE_CONFIG);
        std::exit(1);
    }
    FCollisionProfiles::Get().Load(File);
}

// The project's input mappings and look scales, which the input settings'
// and the player controller's default objects take as they are made.
inline void LoadProjectInputSettings()
{
    FConfigFile File;
    File.Load(FString(std::string_view(VUSK_PROJECT_INPUT_CONFIG)));
    if (!File.WasFound())
    {
        std::fprintf(stderr, "%s: not found; the benchmarks need the project's input mappings\n",
                     VUSK_PROJECT_INPUT_CONFIG);
        std::exit(1);
    }
    FInputConfig::SetLoaded(FInputConfig::Read(File));
}
} // namespace VuskBench
