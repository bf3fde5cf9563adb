// The game mode's constructor: its pawn class lookup ran once, when the
// start-up pass made its default object, and every game mode constructed
// since copies the result; its HUD class is the module's HUD.
#include "GameModeTestContent.h"
#include "vuskCharacter.h"
#include "vuskGameMode.h"
#include "vuskHUD.h"

#include <gtest/gtest.h>

namespace
{
using VuskTest::FContentStartupEnvironment;

const std::string CharacterReport =
    "CDO Constructor (vuskGameMode): Failed to find " + std::string(CharacterClassPath) + "\n";

AvuskGameMode* DefaultGameMode()
{
    return static_cast<AvuskGameMode*>(AvuskGameMode::GetOrRegisterClass()->GetDefaultObject(false));
}

// The default object first, then game modes constructed now.
std::vector<AvuskGameMode*> GameModes()
{
    std::vector<AvuskGameMode*> Modes{DefaultGameMode()};
    for (int Index = 0; Index < 3; ++Index)
    {
        Modes.push_back(NewObject<AvuskGameMode>());
    }
    return Modes;
}

TEST(GameModeConstructor, EveryGameModeGetsTheContentsPawnClassAndTheModulesHUD)
{
    UClass* const PawnClass = FindContentCharacterClass();
    ASSERT_NE(PawnClass, nullptr);
    EXPECT_TRUE(PawnClass->IsChildOf(AvuskCharacter::GetOrRegisterClass()));
    for (AvuskGameMode* const Mode : GameModes())
    {
        ASSERT_NE(Mode, nullptr);
        EXPECT_EQ(Mode->DefaultPawnClass.Get(), PawnClass);
        EXPECT_EQ(Mode->HUDClass.Get(), AvuskHUD::GetOrRegisterClass());
        if (!Mode->HasAnyFlags(RF_ClassDefaultObject))
        {
            Mode->MarkPendingKill();
        }
    }
    EXPECT_TRUE(PawnClass->IsRooted());
    EXPECT_EQ(FContentStartupEnvironment::GetProvider().CountRequests(CharacterClassPath), 1);
    EXPECT_EQ(VuskTest::CountClassDefaultErrors(CharacterReport), 0);
}

// Empty, not the base's default pawn class; the HUD class all the same.
TEST(GameModeConstructorDeathTest, WithoutThePawnClassEveryGameModeHasNoneAndTheLookupIsReportedOnce)
{
    VuskTest::ExpectInAChildStartedWithoutContent([] {
        EXPECT_EQ(VuskTest::CountClassDefaultErrors(CharacterReport), 1);
        for (AvuskGameMode* const Mode : GameModes())
        {
            EXPECT_EQ(Mode->DefaultPawnClass.Get(), nullptr);
            EXPECT_EQ(Mode->HUDClass.Get(), AvuskHUD::GetOrRegisterClass());
        }
        EXPECT_EQ(VuskTest::CountClassDefaultErrors(CharacterReport), 1);
        EXPECT_EQ(FContentStartupEnvironment::GetProvider().CountRequests(CharacterClassPath), 1);
    });
}
} // namespace
