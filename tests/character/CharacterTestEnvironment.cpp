// The character tests run in worlds whose bodies take the project's
// collision profiles ("Pawn", "BlockAll", "PhysicsActor").
#include "support/GameStartup.h"

namespace
{
[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new VuskTest::FGameStartupEnvironment());
} // namespace
