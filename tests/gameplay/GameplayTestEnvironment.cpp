// The gameplay tests need the project's collision profiles and input
// settings before the class default objects are made.
#include "support/GameStartup.h"

namespace
{
[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new VuskTest::FGameStartupEnvironment());
} // namespace
