#pragma once

// What the benchmarks take from the project itself (the source tree's
// project/, whose path the build hands in).
#include "core/Config.h"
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
} // namespace VuskBench
