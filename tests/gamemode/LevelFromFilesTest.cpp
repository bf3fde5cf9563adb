// The whole level start from files: the project's content and engine
// settings, a level file, the game mode they choose, the content character
// possessed with its bindings and its gun in hand, and the crosshair HUD
// drawing on the session's canvas every frame.
#include "GameModeTestContent.h"
#include "LevelStartFixture.h"
#include "core/Config.h"
#include "core/TestSupport.h"
#include "gameplay/HUD.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Texture2D.h"
#include "vuskCharacter.h"
#include "vuskGameMode.h"
#include "vuskHUD.h"
#include "world/BoxActor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace
{
namespace fs = std::filesystem;

// A floor, a player start facing along Y and a crate, with no game mode of
// its own; a second level names the engine's base game mode.
constexpr const char* RoomLevel = R"({"Objects": [{"Name": "Room", "Kind": "Level", "Actors": [
  {"Class": "/Script/Engine.BoxActor", "Name": "Floor", "Location": [0, 0, -50],
   "Components": {"BoxComponent": {"BoxExtent": [1000, 1000, 50], "CollisionProfile": "BlockAll"}}},
  {"Class": "/Script/Engine.PlayerStart", "Location": [0, 0, 100], "Rotation": [0, 90, 0]},
  {"Class": "/Script/Engine.BoxActor", "Name": "Crate", "Location": [0, 300, 25],
   "Components": {"BoxComponent": {"BoxExtent": [25, 25, 25], "CollisionProfile": "PhysicsActor",
                                   "MassInKg": 20, "SimulatePhysics": true}}}]}]})";
constexpr const char* OwnGameModeLevel = R"({"Objects": [{"Name": "OwnGameMode", "Kind": "Level",
  "WorldSettings": {"DefaultGameMode": "/Script/Engine.GameModeBase"},
  "Actors": [{"Class": "/Script/Engine.PlayerStart", "Location": [0, 0, 100]}]}]})";

// The project's content with the two levels beside it.
std::string PrepareContent(const VuskTest::FTempDir& Temp)
{
    const fs::path Content = Temp.Path() / "Content";
    fs::copy(fs::path(VUSK_SOURCE_DIR) / "project" / "Content", Content, fs::copy_options::recursive);
    fs::create_directories(Content / "Maps");
    VuskTest::WriteFile(Content / "Maps" / "Room.json", RoomLevel);
    VuskTest::WriteFile(Content / "Maps" / "OwnGameMode.json", OwnGameModeLevel);
    return Content.string() + "/";
}

// Runs the checks in a child process of this program that starts with the
// content loader on a copy of the project's content and the test's levels.
// The child runs this test from its start, and finds its folder named.
template <class TChecks>
void ExpectInAChildStartedWithContentFiles(TChecks Checks)
{
    std::optional<VuskTest::FTempDir> Temp;
    if (!std::getenv(ContentFolderVariable))
    {
        Temp.emplace();
        setenv(ContentFolderVariable, PrepareContent(*Temp).c_str(), 1);
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Checks();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    unsetenv(ContentFolderVariable);
}

// The project's own engine settings, naming the room as the first map.
FGameMapsSettings ProjectSettingsWithTheRoom()
{
    FConfigFile File;
    EXPECT_TRUE(File.Load(FString(std::string_view(VUSK_SOURCE_DIR "/project/Config/Engine.ini"))));
    FGameMapsSettings Settings = FGameMapsSettings::Read(File);
    Settings.GameDefaultMap = FString(TEXT("/Game/Maps/Room"));
    return Settings;
}

// The crosshair's texels over the cleared canvas with their top-left corner
// at (X, Y): the project's crosshair is opaque where it is drawn at all.
void ExpectTheTextureAt(const UCanvas& Canvas, const FTextureResource& Crosshair, int32 X, int32 Y)
{
    EXPECT_EQ(VuskTest::FirstPixelMismatch(Canvas.GetImage(),
                                           [&](int32 PixelX, int32 PixelY) {
                                               const int32 TexelX = PixelX - X;
                                               const int32 TexelY = PixelY - Y;
                                               if (TexelX < 0 || TexelY < 0 || TexelX >= Crosshair.GetSizeX() ||
                                                   TexelY >= Crosshair.GetSizeY())
                                               {
                                                   return UCanvas::ClearColor;
                                               }
                                               const FColor Texel = Crosshair.GetTexel(TexelX, TexelY);
                                               EXPECT_TRUE(Texel.A == 0 || Texel.A == 255);
                                               return Texel.A == 0 ? UCanvas::ClearColor : Texel;
                                           }),
              "");
}

TEST(LevelFromFilesDeathTest, StartsWithTheGameModeAndEndsWithAPossessedContentCharacterAndTheHUDDrawingEachFrame)
{
    ExpectInAChildStartedWithContentFiles([] {
        FGameSession Session;
        FString Error;
        ASSERT_TRUE(Session.LoadDefaultMap(ProjectSettingsWithTheRoom(), Error)) << Error.ToUtf8();

        EXPECT_EQ(Session.GetGameMode()->GetClass(), AvuskGameMode::GetOrRegisterClass()) << "the project's";
        APlayerController* const Player = Session.GetLocalPlayerController();
        ASSERT_NE(Player, nullptr);
        auto* const Character = Cast<AvuskCharacter>(Player->GetPawn());
        ASSERT_NE(Character, nullptr);
        ASSERT_NE(FindContentCharacterClass(), nullptr);
        EXPECT_EQ(Character->GetClass(), FindContentCharacterClass()) << "the content's, from its file";
        EXPECT_EQ(Character->GetController(), Player);
        EXPECT_TRUE(Character->GetActorLocation().Equals({0.f, 0.f, 100.f}, 2.f));
        EXPECT_TRUE(Player->GetControlRotation().Equals({0.f, 90.f, 0.f}, 0.01f));
        VuskTest::ExpectTheCharactersBindings(*Character);
        VuskTest::ExpectTheGunInTheGripPoint(*Character);
        EXPECT_NE(StaticFindObject(ABoxActor::GetOrRegisterClass(), Session.GetWorld(), FName(TEXT("Crate"))), nullptr);

        ASSERT_NE(Player->MyHUD, nullptr);
        EXPECT_EQ(Player->MyHUD->GetClass(), AvuskHUD::GetOrRegisterClass());
        const auto* const Crosshair = FindObject<UTexture2D>(FString(std::string_view(CrosshairPath)));
        ASSERT_NE(Crosshair, nullptr);
        ASSERT_NE(Crosshair->GetResource(), nullptr);
        for (int Step = 1; Step <= 3; ++Step)
        {
            SCOPED_TRACE(Step);
            Session.Step();
            ExpectTheTextureAt(*Session.GetCanvas(), *Crosshair->GetResource(), 640, 380);
        }

        ASSERT_TRUE(Session.LoadMap(FString(TEXT("/Game/Maps/OwnGameMode")), ProjectSettingsWithTheRoom(), Error))
            << Error.ToUtf8();
        EXPECT_EQ(Session.GetGameMode()->GetClass(), AGameModeBase::GetOrRegisterClass()) << "the level's own";
        EXPECT_EQ(Session.GetLocalPlayerController()->MyHUD->GetClass(), AHUD::GetOrRegisterClass());

        EXPECT_FALSE(Session.LoadMap(FString(TEXT("/Game/Maps/Missing")), ProjectSettingsWithTheRoom(), Error));
        EXPECT_EQ(Error.ToUtf8(), "Map /Game/Maps/Missing: there is no level /Game/Maps/Missing.Missing in the "
                                  "content (a fault in its file is in the log)");
        EXPECT_EQ(Session.GetWorld(), nullptr);
        Session.Shutdown();
    });
}
} // namespace
