// The world tests need the project's collision profiles before the class
// default objects are made, as the executable does at start-up.
#include "core/Config.h"
#include "object/Registration.h"
#include "world/collision/CollisionProfile.h"

#include <gtest/gtest.h>

namespace
{
class FWorldTestEnvironment final : public ::testing::Environment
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

[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new FWorldTestEnvironment());
} // namespace
