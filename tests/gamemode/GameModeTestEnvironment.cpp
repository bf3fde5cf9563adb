// This program starts with a pawn class at the character's content path; a
// test's child process starts without it.
#include "GameModeTestContent.h"

namespace
{
void ServeCharacterClass(VuskTest::FTestContentProvider& Provider)
{
    Provider.Serve(CharacterClassPath, [] { return ATestContentPawn::GetOrRegisterClass(); });
}

[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new VuskTest::FContentStartupEnvironment(&ServeCharacterClass));
} // namespace
