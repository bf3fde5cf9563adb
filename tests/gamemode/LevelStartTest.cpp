// The level start: the game mode chosen for the level, the local player's
// controller, its HUD, its pawn at a player start, possessed, and begin play
// for every actor after that; then the session's steps with the HUD pass.
#include "GameModeTestContent.h"
#include "LevelStartFixture.h"
#include "gameplay/Canvas.h"
#include "gameplay/HUD.h"
#include "gameplay/InputComponent.h"
#include "gameplay/PlayerController.h"
#include "gameplay/PlayerInput.h"
#include "gameplay/PlayerStart.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "object/ClassDefinition.h"
#include "support/LogCapture.h"
#include "vuskCharacter.h"
#include "vuskGameMode.h"
#include "vuskHUD.h"
#include "world/EnginePackage.h"
#include "world/SceneComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// What the probes below noted, in order.
std::vector<std::string> Noted;
} // namespace

// A pawn that notes when it is possessed, binds its input and begins play.
class ALevelStartProbePawn : public APawn
{
    DECLARE_REFLECTED_CLASS(ALevelStartProbePawn, APawn)
public:
    // The root component carries the pawn's location and rotation, which the tests compare with
    // the player start's.
    ALevelStartProbePawn() { RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root")); }
    void PossessedBy(AController* NewController) override
    {
        // The base call comes before the note. If possession itself bound the input, "pawn binds
        // its input" would be noted first and the expected order would fail.
        Super::PossessedBy(NewController);
        Noted.push_back("pawn possessed");
    }
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override
    {
        Noted.push_back("pawn binds its input");
        // One binding and no base call, so the first test can expect exactly one action on the
        // component. A second would mean that this method ran twice on it.
        PlayerInputComponent->BindAction(FName(TEXT("Jump")), IE_Pressed, this, &ALevelStartProbePawn::Jump);
    }
    void BeginPlay() override
    {
        Super::BeginPlay();
        Noted.push_back("pawn begins play");
    }
    // Does nothing: BindAction needs a method of the pawn to bind, and no test presses the key.
    void Jump() {}
};

// An actor of the level that notes when it begins play.
class ALevelProbeActor : public AActor
{
    DECLARE_REFLECTED_CLASS(ALevelProbeActor, AActor)
public:
    ALevelProbeActor() = default;
    void BeginPlay() override
    {
        Super::BeginPlay();
        Noted.push_back("level actor begins play");
    }
};

// A native game mode whose pawn is the probe.
class ANativeTestGameMode : public AGameModeBase
{
    DECLARE_REFLECTED_CLASS(ANativeTestGameMode, AGameModeBase)
public:
    ANativeTestGameMode() : AGameModeBase(FObjectInitializer::Get())
    {
        // Set in the constructor, so the class default object and each instance name the probe
        // pawn without any content being looked up.
        DefaultPawnClass = ALevelStartProbePawn::GetOrRegisterClass();
    }
};

// A game mode whose player controller class is no player controller's.
class AGameModeWithoutPlayers : public AGameModeBase
{
    DECLARE_REFLECTED_CLASS(AGameModeWithoutPlayers, AGameModeBase)
public:
    AGameModeWithoutPlayers() : AGameModeBase(FObjectInitializer::Get())
    {
        // A real class of the wrong kind, not null: the level can be built and the game mode
        // chosen, and the start fails only when the player logs in.
        PlayerControllerClass = AActor::GetOrRegisterClass();
    }
};

IMPLEMENT_REFLECTED_CLASS(AGameModeWithoutPlayers, EngineClassPackage, {})
IMPLEMENT_REFLECTED_CLASS(ALevelStartProbePawn, EngineClassPackage, {})
IMPLEMENT_REFLECTED_CLASS(ALevelProbeActor, EngineClassPackage, {})
IMPLEMENT_REFLECTED_CLASS(ANativeTestGameMode, EngineClassPackage, {})

namespace
{
using VuskTest::ExpectCrosshairAt;
using VuskTest::ExpectTheCharactersBindings;
using VuskTest::ExpectTheGunInTheGripPoint;
using VuskTest::LevelOf;
using VuskTest::LevelStartTest;
using VuskTest::ProjectSettings;
using VuskTest::RoomPlayerStart;
using VuskTest::SpawnPlayerStart;
using VuskTest::SpawnRoomWithPlayerStart;

TEST_F(LevelStartTest, ANativePawnIsSpawnedAtTheFirstPlayerStartPossessedAndBeginsPlayAfterIt)
{
    // The notes are shared by the whole program, and other tests start levels with the same probe
    // pawn. Without this, their notes would come before this test's.
    Noted.clear();
    // Pitch, yaw and roll all differ from zero, to tell what is kept where. From (-10, 90, 5) the
    // pawn takes only the yaw, (0, 90, 0), while the control rotation takes pitch and yaw, (-10,
    // 90, 0).
    const FRotator StartRotation(-10.f, 90.f, 5.f);
    ASSERT_TRUE(Start(
        [&](UWorld& World) {
            // Spawned while the level is built, before the login makes the pawn, so in spawn order
            // its begin play must be noted ahead of the pawn's.
            World.SpawnActor<AActor>(ALevelProbeActor::GetOrRegisterClass(), FVector::ZeroVector,
                                     FRotator::ZeroRotator);
            SpawnPlayerStart(World, {100.f, 200.f, 300.f}, StartRotation);
            // A second start, well away from the first and with another rotation: a pawn placed
            // here would be at X = -500 instead of 100.
            SpawnPlayerStart(World, {-500.f, 0.f, 300.f}, FRotator::ZeroRotator);
        },
        ANativeTestGameMode::GetOrRegisterClass()));

    APlayerController* const Player = Session.GetLocalPlayerController();
    ASSERT_NE(Player, nullptr);
    EXPECT_TRUE(Player->IsLocalController());
    EXPECT_NE(Player->PlayerInput, nullptr);
    ASSERT_NE(Player->MyHUD, nullptr);
    EXPECT_EQ(Player->MyHUD->GetClass(), AHUD::GetOrRegisterClass()) << "the base game mode's HUD class";
    EXPECT_EQ(Player->MyHUD->GetOwner(), Player);

    auto* const Pawn = Cast<ALevelStartProbePawn>(Player->GetPawn());
    ASSERT_NE(Pawn, nullptr);
    EXPECT_EQ(Pawn->GetController(), Player);
    EXPECT_TRUE(Pawn->GetActorLocation().Equals({100.f, 200.f, 300.f}, 0.01f));
    EXPECT_TRUE(Pawn->GetActorRotation().Equals({0.f, 90.f, 0.f}, 0.01f)) << "upright, facing the start's yaw";
    EXPECT_TRUE(Player->GetControlRotation().Equals({-10.f, 90.f, 0.f}, 0.01f)) << "the view: the start's, no roll";
    ASSERT_NE(Pawn->InputComponent, nullptr);
    EXPECT_EQ(Pawn->InputComponent->GetName().ToUtf8(), "PawnInputComponent0");
    ASSERT_EQ(Pawn->InputComponent->ActionBindings.size(), 1u);

    // The whole list is compared, so a step that is missing, repeated or out of order fails.
    // Possession and input binding belong to the login and must both come before the first begin
    // play, even that of the level's own actor.
    EXPECT_EQ(Noted, (std::vector<std::string>{"pawn possessed", "pawn binds its input", "level actor begins play",
                                               "pawn begins play"}))
        << "play begins after the login, in spawn order";
    // The notes cover only the two probes. This also covers the world's other actors, such as the
    // player starts.
    for (const AActor* const Actor : Session.GetWorld()->GetActors())
    {
        EXPECT_TRUE(Actor->HasActorBegunPlay()) << Actor->GetName().ToUtf8();
    }
}

TEST_F(LevelStartTest, TheModulesGameModeGivesAPossessedContentCharacterWithTheGunInItsHandAndTheCrosshairHUD)
{
    // The level names no game mode of its own, so the one in the project's settings is used.
    ASSERT_TRUE(Start(&SpawnRoomWithPlayerStart, nullptr, ProjectSettings(AvuskGameMode::GetOrRegisterClass())));

    EXPECT_EQ(Session.GetGameMode()->GetClass(), AvuskGameMode::GetOrRegisterClass());
    APlayerController* const Player = Session.GetLocalPlayerController();
    ASSERT_NE(Player, nullptr);
    ASSERT_NE(Player->MyHUD, nullptr);
    EXPECT_EQ(Player->MyHUD->GetClass(), AvuskHUD::GetOrRegisterClass());
    EXPECT_EQ(Player->MyHUD->GetOwner(), Player);

    auto* const Character = Cast<AvuskCharacter>(Player->GetPawn());
    ASSERT_NE(Character, nullptr);
    EXPECT_EQ(Character->GetClass(), FindContentCharacterClass());
    EXPECT_EQ(Character->GetController(), Player);
    // The movement may settle the capsule onto the floor just below.
    EXPECT_TRUE(Character->GetActorLocation().Equals(RoomPlayerStart, 2.f));
    // A failed ASSERT inside a helper leaves only that helper, so the gun is still checked when
    // the bindings are wrong.
    ExpectTheCharactersBindings(*Character);
    ExpectTheGunInTheGripPoint(*Character);
}

TEST_F(LevelStartTest, TheLevelsGameModeOverridesTheProjectsAndTheEngineBaseIsTheLastResort)
{
    UClass* const Vusk = AvuskGameMode::GetOrRegisterClass();
    UClass* const Native = ANativeTestGameMode::GetOrRegisterClass();
    // The rows follow the order of choice: the level's class, then the project's, then the
    // engine's base. In the last row the level's class is set but is no game mode, so it is passed
    // over and the project's is used, as if the level had named none.
    const struct
    {
        const char* Case;
        UClass* Level;
        UClass* Project;
        UClass* Expected;
    } Cases[] = {
        {"the level's own", Native, Vusk, Native},
        {"the project's", nullptr, Vusk, Vusk},
        {"neither names one", nullptr, nullptr, AGameModeBase::GetOrRegisterClass()},
        {"the level names a class that is no game mode", AActor::GetOrRegisterClass(), Vusk, Vusk},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Case);
        // Each start replaces the level of the row before in the same session, so the rows also
        // cover changing from one game mode to another.
        ASSERT_TRUE(Start(&SpawnRoomWithPlayerStart, Case.Level, ProjectSettings(Case.Project)));
        ASSERT_NE(Session.GetGameMode(), nullptr);
        EXPECT_EQ(Session.GetGameMode()->GetClass(), Case.Expected);
        // A game mode left over from the row before would belong to another world and fail here.
        EXPECT_EQ(Session.GetGameMode()->GetWorld(), Session.GetWorld());
    }
}

TEST_F(LevelStartTest, WithoutAPlayerStartThePawnStartsAtTheOriginWithAWarning)
{
    // Must exist before the start, since the warning is logged while the pawn is being placed.
    const VuskTest::FLogCapture Log(LogGameMode);
    // The builder spawns nothing, so the world has no player start. The start must still succeed:
    // a missing player start is a warning, not an error.
    ASSERT_TRUE(Start([](UWorld&) {}, ANativeTestGameMode::GetOrRegisterClass()));
    const APawn* const Pawn = Session.GetLocalPlayerController()->GetPawn();
    ASSERT_NE(Pawn, nullptr);
    EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector::ZeroVector, 0.01f));
    EXPECT_EQ(Log.CountContaining(ELogVerbosity::Warning, "no player start"), 1);
}

TEST_F(LevelStartTest, NoDefaultMapAFaultyLevelOrAFailedLoginStopsTheStartAndLeavesNoWorld)
{
    // A source that fails before it builds anything. Its text is expected back word for word
    // below, so a prefix added by the session would fail the comparison.
    const FGameSession::FLevelSource Faulty = [](UWorld&, UClass*&, FString& OutError) {
        OutError = FString(TEXT("Map /Game/Maps/Broken: there is no level /Game/Maps/Broken.Broken"));
        return false;
    };
    FString Error;
    // Settings made by default name no map, so this fails before there is a level to look for.
    EXPECT_FALSE(Session.LoadDefaultMap(FGameMapsSettings(), Error));
    EXPECT_NE(Error.ToUtf8().find("names no GameDefaultMap: there is no map to play"), std::string::npos)
        << Error.ToUtf8();
    EXPECT_FALSE(Session.LoadLevel(FString(TEXT("/Game/Maps/Broken")), Faulty, FGameMapsSettings(), Error));
    EXPECT_EQ(Error.ToUtf8(), "Map /Game/Maps/Broken: there is no level /Game/Maps/Broken.Broken");
    EXPECT_EQ(Session.GetWorld(), nullptr);

    // The variable still holds the broken level's text. Emptied, it can show only what the next
    // call writes.
    Error = FString();
    // Unlike the two failures before, this one comes after the level has been built. The null
    // world and controller below show that a start that fails halfway also takes down what it had
    // made.
    EXPECT_FALSE(Session.LoadLevel(FString(TEXT("/Game/Maps/Room")), LevelOf(&SpawnRoomWithPlayerStart),
                                   ProjectSettings(AGameModeWithoutPlayers::GetOrRegisterClass()), Error));
    EXPECT_EQ(Error.ToUtf8(), "Map /Game/Maps/Room: Failed to spawn player controller: the game mode names no player "
                              "controller class");
    EXPECT_EQ(Session.GetWorld(), nullptr);
    EXPECT_EQ(Session.GetLocalPlayerController(), nullptr);
}

TEST_F(LevelStartTest, AHUDSetAgainReplacesTheOldOneAndNoneGivesAPlainHUD)
{
    ASSERT_TRUE(Start(&SpawnRoomWithPlayerStart, nullptr, ProjectSettings(AvuskGameMode::GetOrRegisterClass())));
    APlayerController* const Player = Session.GetLocalPlayerController();
    // Kept because MyHUD points to the new HUD after the call. The old one is marked as being
    // destroyed, and the check below still reads it.
    AHUD* const Old = Player->MyHUD;
    // A null class does not leave the player without a HUD: a plain AHUD takes the old one's
    // place.
    Player->ClientSetHUD(nullptr);
    EXPECT_TRUE(Old->IsActorBeingDestroyed());
    ASSERT_NE(Player->MyHUD, nullptr);
    EXPECT_EQ(Player->MyHUD->GetClass(), AHUD::GetOrRegisterClass());
    // No step runs between the call and this check, so the new HUD must begin play as it is
    // spawned into a world that is already playing.
    EXPECT_TRUE(Player->MyHUD->HasActorBegunPlay()) << "spawned after play began";
}

TEST_F(LevelStartTest, EveryStepClearsTheCanvasAndTheHUDDrawsTheCrosshairOnIt)
{
    ASSERT_TRUE(Start(&SpawnRoomWithPlayerStart, nullptr, ProjectSettings(AvuskGameMode::GetOrRegisterClass())));
    const UCanvas* const Canvas = Session.GetCanvas();
    // The crosshair's place is given below in pixels, so the size of the canvas is settled first.
    ASSERT_EQ(Canvas->SizeX, FGameSession::DefaultCanvasSizeX);
    ASSERT_EQ(Canvas->SizeY, FGameSession::DefaultCanvasSizeY);
    // One frame could not show that the canvas is cleared. The crosshair is white at alpha 128,
    // which leaves 128 in each colour channel over a cleared canvas. Drawn again over itself it
    // would give about 192 (128 + 128 * 127 / 255), and the second step would fail.
    for (int Step = 1; Step <= 3; ++Step)
    {
        SCOPED_TRACE(Step);
        Session.Step();
        // The count starts at 0 with the new level and rises by one for each session step, so it
        // equals Step here.
        EXPECT_EQ(Session.GetWorld()->GetStepCount(), static_cast<uint64>(Step));
        ExpectCrosshairAt(*Canvas, 640, 380);
        EXPECT_EQ(Session.GetLocalPlayerController()->MyHUD->Canvas, nullptr) << "only while it draws";
    }
}

TEST_F(LevelStartTest, ShutdownDestroysTheWorldAndCollectsItsActors)
{
    ASSERT_TRUE(Start(&SpawnRoomWithPlayerStart, nullptr, ProjectSettings(AvuskGameMode::GetOrRegisterClass())));
    // One step first, so that what is shut down is a world that has run and a HUD that has drawn
    // on the canvas.
    Session.Step();
    // Weak pointers do not keep their objects alive, so they can tell whether the objects were
    // collected. They have to be taken before the shutdown, because the session gives null for the
    // world and the canvas after it.
    const TWeakObjectPtr<UWorld> World = Session.GetWorld();
    const TWeakObjectPtr<APlayerController> Player = Session.GetLocalPlayerController();
    const TWeakObjectPtr<APawn> Pawn = Player->GetPawn();
    const TWeakObjectPtr<AHUD> HUD = Player->MyHUD;
    const TWeakObjectPtr<UCanvas> Canvas = Session.GetCanvas();
    Session.Shutdown();
    // The list is built here, after the shutdown, so each IsValid call sees the state the shutdown
    // left.
    for (const bool bValid : {World.IsValid(), Player.IsValid(), Pawn.IsValid(), HUD.IsValid(), Canvas.IsValid()})
    {
        EXPECT_FALSE(bValid);
    }
    EXPECT_EQ(Session.GetWorld(), nullptr);
    EXPECT_EQ(Session.GetCanvas(), nullptr);
    // Stepping a session that has been shut down must do nothing. There is no result to compare:
    // the test passes if the call returns.
    Session.Step();
}

// Empty, with one warning: the player has a controller and the crosshair HUD
// but no pawn, and the level plays on.
TEST(LevelStartDeathTest, WithoutTheContentsCharacterThePlayerHasNoPawnWithOneWarningAndTheLevelRuns)
{
    // The game mode's default object looks up its pawn class once, at start-up. In this process
    // that lookup has already found the class, so only a process started without the content can
    // show the failure.
    VuskTest::ExpectInAChildStartedWithoutContent([] {
        // A local of the checks in place of the fixture's session, so it is made only where the
        // checks run.
        FGameSession Session;
        const VuskTest::FLogCapture Log;
        FString Error;
        ASSERT_TRUE(Session.LoadLevel(FString(TEXT("/Game/Maps/Room")), LevelOf(&SpawnRoomWithPlayerStart),
                                      ProjectSettings(AvuskGameMode::GetOrRegisterClass()), Error))
            << Error.ToUtf8();
        // The whole list of warnings is compared, so a further one from the HUD or the player's
        // set-up would fail too.
        EXPECT_EQ(Log.Texts(ELogVerbosity::Warning),
                  std::vector<std::string>{"vuskGameMode has no default pawn class: PlayerController_0 starts "
                                           "without a pawn"});
        APlayerController* const Player = Session.GetLocalPlayerController();
        ASSERT_NE(Player, nullptr);
        EXPECT_EQ(Player->GetPawn(), nullptr);
        ASSERT_NE(Player->MyHUD, nullptr);
        EXPECT_EQ(Player->MyHUD->GetClass(), AvuskHUD::GetOrRegisterClass());
        for (int Step = 0; Step < 3; ++Step)
        {
            Session.Step();
        }
        // The steps are counted although there is no pawn, which shows that the world keeps
        // running.
        EXPECT_EQ(Session.GetWorld()->GetStepCount(), 3u);
        // The helper gives an empty string when no pixel differs from the clear colour, so this
        // says that the HUD drew nothing at all.
        EXPECT_EQ(VuskTest::FirstPixelNotClear(*Session.GetCanvas()), "") << "no crosshair without its texture";
    });
}
} // namespace
