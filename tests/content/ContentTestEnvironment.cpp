// The content tests start the object system as the game does, with no
// content provider: each test puts its own in place.
#include "support/GameStartup.h"

namespace
{
[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new VuskTest::FGameStartupEnvironment());
} // namespace
