// Levels from files, spawned into a world: their actors with transforms and
// component settings that the physics then runs on, and the world's game
// mode.
#include "ContentFolder.h"

#include "content/LevelLoader.h"
#include "gameplay/PlayerStart.h"
#include "object/UObjectGlobals.h"
#include "vuskGameMode.h"
#include "world/BoxActor.h"
#include "world/BoxComponent.h"
#include "world/World.h"

#include <gmock/gmock.h>

namespace
{
using testing::HasSubstr;
using VuskTest::ContentFolderTest;

// The level the first test loads. Extents are half sizes: the floor's centre at -10 with half
// height 10 puts its top at 0, and the crate's centre at 100 with half height 25 leaves 75 units
// to fall. The fourth actor has no name and no components, and it stands at (300, 300), out of the
// crate's way.
const char* const Room = R"({"Objects": [{
  "Name": "Room", "Kind": "Level",
  "WorldSettings": {"DefaultGameMode": "/Script/vusk.vuskGameMode"},
  "Actors": [
    {"Class": "/Script/Engine.PlayerStart", "Name": "Start", "Location": [-300, 0, 100], "Rotation": [0, 90, 0]},
    {"Class": "/Script/Engine.BoxActor", "Name": "Floor", "Location": [0, 0, -10],
     "Components": {"BoxComponent": {"BoxExtent": [500, 500, 10], "CollisionProfile": "BlockAll"}}},
    {"Class": "/Script/Engine.BoxActor", "Name": "Crate", "Location": [0, 0, 100], "Rotation": [0, 30, 0],
     "Components": {"BoxComponent": {"BoxExtent": [25, 25, 25], "CollisionProfile": "PhysicsActor",
                                     "MassInKg": 20, "SimulatePhysics": true}}},
    {"Class": "/Script/Engine.BoxActor", "Location": [300, 300, 32]}
  ]}]})";

class LevelLoader : public ContentFolderTest
{
protected:
    // The fixture holds the world by a raw pointer, so rooting is what keeps garbage collection
    // from taking it.
    LevelLoader() : World(NewObject<UWorld>()) { World->AddToRoot(); }
    ~LevelLoader() override
    {
        // The world is torn down while still rooted, so it cannot be collected halfway through.
        World->DestroyWorld();
        World->RemoveFromRoot();
    }

    // Looks an object up by name with the world as its outer and casts it to T. A wrong name or
    // class gives null, so the tests assert the result before using it.
    template <class T = AActor>
    T* Named(const TCHAR* Name) const
    {
        return Cast<T>(StaticFindObject(nullptr, World, FName(Name)));
    }

    UWorld* World;
};

TEST_F(LevelLoader, SpawnsTheLevelsActorsWithTheirSettingsAndGivesItsGameMode)
{
    Write("Maps/Room.json", Room);
    FString Error;
    // An empty optional means the load failed, and Error then says why. The path is the file's
    // place under the content folder, with /Game in front and without .json.
    const std::optional<FLevelWorldSettings> Settings =
        FLevelLoader::LoadLevel(FString(TEXT("/Game/Maps/Room")), *World, Error);
    ASSERT_TRUE(Settings) << Error.ToUtf8() << testing::PrintToString(Errors());
    EXPECT_EQ(Settings->DefaultGameMode, AvuskGameMode::GetOrRegisterClass());
    ASSERT_EQ(World->GetActors().size(), 4u);

    const APlayerStart* const Start = Named<APlayerStart>(TEXT("Start"));
    ASSERT_NE(Start, nullptr);
    EXPECT_EQ(Start->GetActorLocation(), FVector(-300.f, 0.f, 100.f));
    EXPECT_TRUE(Start->GetActorRotation().Equals(FRotator(0.f, 90.f, 0.f), 1e-3f));

    const ABoxActor* const Floor = Named<ABoxActor>(TEXT("Floor"));
    const ABoxActor* const Crate = Named<ABoxActor>(TEXT("Crate"));
    ASSERT_NE(Floor, nullptr);
    ASSERT_NE(Crate, nullptr);
    EXPECT_EQ(Floor->BoxComponent->BoxExtent, FVector(500.f, 500.f, 10.f));
    EXPECT_EQ(Floor->BoxComponent->GetCollisionProfileName(), FName(TEXT("BlockAll")));
    // The floor's settings leave out SimulatePhysics, so it stays put and can carry the crate.
    EXPECT_FALSE(Floor->BoxComponent->IsSimulatingPhysics());
    EXPECT_EQ(Crate->BoxComponent->GetCollisionProfileName(), FName(TEXT("PhysicsActor")));
    EXPECT_TRUE(Crate->BoxComponent->IsSimulatingPhysics());
    EXPECT_NEAR(Crate->BoxComponent->GetMass(), 20.f, 1e-3f);
    EXPECT_TRUE(Crate->GetActorRotation().Equals(FRotator(0.f, 30.f, 0.f), 1e-3f));
    // The unnamed one keeps the class's defaults.
    const auto* const Plain = Cast<ABoxActor>(World->GetActors().back());
    // The last actor in the world is taken to be the last entry of the file, so this relies on the
    // actors keeping the file's order.
    ASSERT_NE(Plain, nullptr);
    EXPECT_EQ(Plain->BoxComponent->BoxExtent, FVector(32.f, 32.f, 32.f));

    // The crate falls onto the floor, whose top is at 0, and rests there.
    for (int Step = 0; Step < 120; ++Step)
    {
        World->StepWorld();
    }
    // At rest the crate's centre is its half height, 25, above the floor's top at 0.
    EXPECT_NEAR(Crate->GetActorLocation().Z, 25.f, 1.f);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

// The level's package is read once: a second world gets the same actors
// from memory. A level without settings leaves the game mode to the project.
TEST_F(LevelLoader, ALevelLoadsOnceAndMayGoIntoMoreWorlds)
{
    Write("Maps/Bare.json", R"({"Objects": [{"Name": "Bare", "Kind": "Level", "Actors": [
      {"Class": "/Script/Engine.BoxActor", "Name": "Wall", "Location": [1, 2, 3]}]}]})");
    FString Error;
    const std::optional<FLevelWorldSettings> First =
        FLevelLoader::LoadLevel(FString(TEXT("/Game/Maps/Bare.Bare")), *World, Error);
    ASSERT_TRUE(First) << Error.ToUtf8();
    // The settings are there but name no class, which differs from the empty optional of a failed
    // load.
    EXPECT_EQ(First->DefaultGameMode, nullptr);
    // With the file gone, the second load can succeed only from what is already in memory. It also
    // uses the short path, where the first spelled out Bare.Bare.
    std::filesystem::remove_all(Root / "Maps");

    UWorld* const Other = NewObject<UWorld>();
    Other->AddToRoot();
    EXPECT_TRUE(FLevelLoader::LoadLevel(FString(TEXT("/Game/Maps/Bare")), *Other, Error)) << Error.ToUtf8();
    ASSERT_EQ(Other->GetActors().size(), 1u);
    EXPECT_EQ(Other->GetActors()[0]->GetActorLocation(), FVector(1.f, 2.f, 3.f));
    Other->DestroyWorld();
    Other->RemoveFromRoot();
}

// A missing level, and one whose actor does not spawn (its name is taken
// in the world): nothing of the level stays in the world.
TEST_F(LevelLoader, ALevelThatDoesNotLoadOrSpawnLeavesTheWorldAsItWas)
{
    FString Error;
    EXPECT_FALSE(FLevelLoader::LoadLevel(FString(TEXT("/Game/Maps/Missing")), *World, Error));
    EXPECT_THAT(Error.ToUtf8(), HasSubstr("Map /Game/Maps/Missing: there is no level /Game/Maps/Missing.Missing"));
    EXPECT_TRUE(World->GetActors().empty());

    // Floor is listed before the clashing Wall, so its name is free and the failure comes only at
    // the second actor. A Floor left behind would make the count below 2.
    Write("Maps/Clash.json", R"({"Objects": [{"Name": "Clash", "Kind": "Level", "Actors": [
      {"Class": "/Script/Engine.BoxActor", "Name": "Floor"},
      {"Class": "/Script/Engine.BoxActor", "Name": "Wall"}]}]})");
    FActorSpawnParameters Taken;
    Taken.Name = FName(TEXT("Wall"));
    // A plain AActor takes the name, so the clash is over the name alone and not the class.
    AActor* const Existing = World->SpawnActor(AActor::GetOrRegisterClass(), nullptr, nullptr, Taken);
    ASSERT_NE(Existing, nullptr);
    EXPECT_FALSE(FLevelLoader::LoadLevel(FString(TEXT("/Game/Maps/Clash")), *World, Error));
    EXPECT_THAT(Error.ToUtf8(), HasSubstr("Map /Game/Maps/Clash: its BoxActor Wall did not spawn"));
    World->StepWorld();
    ASSERT_EQ(World->GetActors().size(), 1u);
    EXPECT_EQ(World->GetActors()[0], Existing);
}
} // namespace
