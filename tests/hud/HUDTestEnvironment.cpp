// The HUD tests make actors, whose default objects name the project's
// collision profiles.
#include "support/GameStartup.h"

namespace
{
[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new VuskTest::FGameStartupEnvironment());
} // namespace
