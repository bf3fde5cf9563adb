#pragma once

// Starts the object system for a test program as the executable does: the
// project's collision profiles first, since class default objects name
// them as they are made, then every compiled-in class.
#include "core/Config.h"
#include "object/Registration.h"
#include "world/collision/CollisionProfile.h"

#include <gtest/gtest.h>

namespace VuskTest
{
class FGameStartupEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        FConfigFile File;
        File.Load(FString(std::string_view(VUSK_SOURCE_DIR "/project/Config/DefaultEngine.ini")));
        FCollisionProfiles::Get().Load(File);
        ProcessNewlyLoadedUObjects();
    }
};
} // namespace VuskTest
