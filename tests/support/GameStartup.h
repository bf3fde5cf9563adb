#pragma once

// Starts the object system for a test program as the executable does: the
// project's collision profiles and input settings first, since class default
// objects take them as they are made, then every compiled-in class.
#include "core/Config.h"
#include "gameplay/InputConfig.h"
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
        File.Load(FString(std::string_view(VUSK_SOURCE_DIR "/project/Config/Engine.ini")));
        FCollisionProfiles::Get().Load(File);
        FConfigFile InputFile;
        InputFile.Load(FString(std::string_view(VUSK_SOURCE_DIR "/project/Config/Input.ini")));
        FInputConfig::SetLoaded(FInputConfig::Read(InputFile));
        ProcessNewlyLoadedUObjects();
    }
};
} // namespace VuskTest
