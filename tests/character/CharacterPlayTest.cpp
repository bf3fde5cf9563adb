// The character in a running world, driven as a player drives it: keys,
// buttons and axes of the player's devices, through the project's input
// configuration, an input script playing them step by step.
#include "vuskCharacterTest.h"

#include "gameplay/CameraComponent.h"
#include "gameplay/InputComponent.h"
#include "support/MouseForTouch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Start has to run first in a test: it fills Character, Controller and Device, which Play and Yaw
// use without a null check. Play then feeds a script to the device, and the results are read from
// the actors, the controller and the Recorder, whose spawns Shots filters.
class CharacterPlayTest : public vuskCharacterTest
{
protected:
    // The armed character as content makes it, with these further defaults,
    // standing at the origin facing Yaw, and the local player controlling it.
    void Start(std::vector<FGeneratedClassDefault> Extra = {}, float Yaw = 0.f)
    {
        std::vector<FGeneratedClassDefault> Defaults = ArmedDefaults();
        Defaults.insert(Defaults.end(), Extra.begin(), Extra.end());
        Character = SpawnOnFloor(
            MakeContentClass("PlayedCharacter_C", AvuskCharacter::GetOrRegisterClass(), std::move(Defaults)), 0.f, 0.f,
            Yaw);
        ASSERT_NE(Character, nullptr);
        Controller = PossessAsLocalPlayer(Character);
        Device = std::make_unique<FInputDevice>(Controller);
        // Settled on the floor before the player does anything.
        Run(10);
        // Drops the spawns recorded while the scene was set up, so Shots begins empty. The sound,
        // montage and display reset records are left as they are.
        Recorder.Spawns.Reset();
    }

    void Play(const std::string& Script) { PlayScript(*Device, Script.c_str()); }

    // The projectiles spawned so far, refused ones included.
    std::vector<FSpawnRecord> Shots() const
    {
        std::vector<FSpawnRecord> Found;
        for (const FSpawnRecord& Record : Recorder.Spawns.Get())
        {
            // The class is tested for null before it is asked anything. IsChildOf also accepts
            // classes derived from the projectile, so a content-made projectile counts as a shot.
            if (Record.Class.Get() && Record.Class.Get()->IsChildOf(AvuskProjectile::GetOrRegisterClass()))
            {
                Found.push_back(Record);
            }
        }
        return Found;
    }

    // The yaw of the view, which turning input changes, not that of the actor.
    float Yaw() const { return Controller->GetControlRotation().Yaw; }

    AvuskCharacter* Character = nullptr;
    APlayerController* Controller = nullptr;
    std::unique_ptr<FInputDevice> Device;
};

// At yaw 90 forward is +Y and right is -X, which gives the four directions below. Taken in this
// order the walks trace a square, so the character ends up about where it began.
TEST_F(CharacterPlayTest, WalksForwardAndRightAlongItsFacing)
{
    const struct
    {
        const char* Key;
        FVector Direction;
    } Cases[] = {
        {"W", {0.f, 1.f, 0.f}},
        {"D", {-1.f, 0.f, 0.f}},
        {"S", {0.f, -1.f, 0.f}},
        {"A", {1.f, 0.f, 0.f}},
    };
    Start({}, 90.f);
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Key);
        const FVector Before = Character->GetActorLocation();
        // The key is held for 30 steps; the 40 steps after it let the character brake to rest, or
        // the speed left over would bend the next case's direction.
        Play(std::string("0 key ") + Case.Key + " down\n30 key " + Case.Key + " up\n70 end\n");
        const FVector Moved = Character->GetActorLocation() - Before;
        EXPECT_GT(Moved.Size(), 100.f);
        EXPECT_NEAR(Moved.Z, 0.f, 0.5f) << "on the floor all along";
        // A dot product of unit vectors above 0.999 allows about 2.6 degrees between them.
        EXPECT_GT(FVector::DotProduct(Moved.GetSafeNormal(), Case.Direction), 0.999f)
            << ::testing::PrintToString(Moved);
    }
    EXPECT_NEAR(Yaw(), 90.f, 1e-3f) << "walking turns nothing";
}

// The rate axes add their base rate per second of world time, so a second
// of input turns as far at any step length; the mouse's plain axes add their
// value every step.
TEST_F(CharacterPlayTest, TurnsAndLooksAtARateByTheSameTotalAtTwoStepLengths)
{
    Start();
    for (const float StepSeconds : {1.f / 60.f, 1.f / 30.f})
    {
        SCOPED_TRACE(StepSeconds);
        ASSERT_TRUE(World->SetStepSeconds(StepSeconds));
        // Rounded rather than cut off: 1 / (1 / 60) in floats may come out just under 60, and a
        // cast alone would then make it 59. The script so lasts 60 steps, then 30.
        const std::string Second = std::to_string(static_cast<int>(std::lround(1.f / StepSeconds)));
        const FRotator Before = Controller->GetControlRotation();
        Play("0 key Right down\n0 axis Gamepad_RightY 0.5\n" + Second + " key Right up\n" + Second +
             " axis Gamepad_RightY 0\n" + Second + " end\n");
        const FRotator After = Controller->GetControlRotation();
        // The key counts as a full 1 and the stick as 0.5, at 45 degrees a second: 45 * 1 * 1 s =
        // 45 and 45 * 0.5 * 1 s = 22.5. Over both passes the yaw climbs from 0 to 135, so the
        // plain difference meets no wrap at 180.
        EXPECT_NEAR(After.Yaw - Before.Yaw, 45.f, 1e-3f);
        EXPECT_NEAR(After.Pitch - Before.Pitch, 22.5f, 1e-3f) << "the stick pushed forward looks up";
        const FRotator View = ComponentOf(Character, "FirstPersonCameraComponent")->GetComponentRotation();
        EXPECT_NEAR(View.Yaw, After.Yaw, 1e-3f) << "the camera follows the view";
        EXPECT_NEAR(View.Pitch, After.Pitch, 1e-3f);
        EXPECT_NEAR(Character->GetActorRotation().Yaw, After.Yaw, 1e-3f) << "and the character turns with it";

        const float YawBefore = Yaw();
        Play("0 axis MouseX 0.5\n" + Second + " axis MouseX 0\n" + Second + " end\n");
        // 0.5 a step makes 30 degrees in 60 steps but only 15 in 30 steps.
        EXPECT_NEAR(Yaw() - YawBefore, 0.5f / StepSeconds, 1e-3f) << "the mouse adds its value every step";
    }
}

TEST_F(CharacterPlayTest, JumpsUpAndLandsOnTheFloorAgain)
{
    Start();
    const float Standing = Character->GetActorLocation().Z;
    Device->KeyDown(EKeys::SpaceBar);
    // The key stays down through one whole step, so the press is handled before the release comes.
    Run(1);
    Device->KeyUp(EKeys::SpaceBar);
    float Highest = Standing;
    for (int Step = 0; Step < 120; ++Step)
    {
        Run(1);
        // Sampled after each step, because the top of the jump lies somewhere within the 120
        // steps.
        Highest = std::max(Highest, Character->GetActorLocation().Z);
    }
    EXPECT_GT(Highest - Standing, 50.f);
    EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
    EXPECT_NEAR(Character->GetActorLocation().Z, Standing, 0.5f);
}

TEST_F(CharacterPlayTest, ShootsARestingPhysicsCubeAndPushesIt)
{
    // Extents are half sizes: the cube spans X 350 to 450 and Z 0 to 100, straight ahead of a
    // character at the origin facing yaw 0.
    UBoxComponent* const Cube = AddBlock({400.f, 0.f, 50.f}, {50.f, 50.f, 50.f}, {}, true);
    Start();
    // The cube must have come to rest before its place is noted, or its own settling would count
    // as a push.
    Run(60);
    const FVector Resting = Cube->GetComponentLocation();
    Play("0 key LeftMouseButton down\n1 key LeftMouseButton up\n40 end\n");
    const std::vector<FSpawnRecord> Fired = Shots();
    ASSERT_EQ(Fired.size(), 1u);
    EXPECT_LT(Fired[0].Location.Z, 100.f) << "the shot leaves below the cube's top";
    EXPECT_FALSE(Fired[0].Actor.IsValid()) << "the projectile is gone after pushing the cube";
    EXPECT_GT(Cube->GetComponentLocation().X - Resting.X, 1.f);
    EXPECT_EQ(Recorder.SoundPlays.Num(), 1u);
    EXPECT_EQ(Recorder.MontagePlays.Num(), 1u);
}

TEST_F(CharacterPlayTest, WithMotionControllersTheTriggerFiresFromTheVRGunAndResetVRResetsTheView)
{
    const FName Right(TEXT("R_MotionController"));
    Start({{NAME_None, FName(TEXT("bUsingMotionControllers")), true},
           {Right, FName(TEXT("RelativeLocation")), VectorValue({60.f, 20.f, 30.f})}});
    EXPECT_FALSE(ComponentOf(Character, "VR_Gun")->bHiddenInGame);
    EXPECT_TRUE(ComponentOf(Character, "Mesh1P")->bHiddenInGame);
    const USceneComponent* const Muzzle = ComponentOf(Character, "VR_MuzzleLocation");
    // Read before any input. The script moves neither character nor controller, so the spawn
    // record can be compared with it exactly.
    const FVector MuzzleLocation = Muzzle->K2_GetComponentLocation();

    Play("0 key MotionController_Right_Trigger down\n1 key MotionController_Right_Trigger up\n"
         "2 key MotionController_Left_FaceButton1 down\n3 key MotionController_Left_FaceButton1 up\n"
         "4 key R down\n5 key R up\n10 end\n");
    // The script ends at step 10, while the projectile is still in flight; the checks below need
    // it alive to measure how far it flew.
    const std::vector<FSpawnRecord> Fired = Shots();
    ASSERT_EQ(Fired.size(), 1u);
    EXPECT_EQ(Fired[0].Location, MuzzleLocation);
    EXPECT_EQ(Fired[0].Rotation, Muzzle->K2_GetComponentRotation());
    ASSERT_TRUE(Fired[0].Actor.IsValid());
    EXPECT_GT(Fired[0].Actor.Get()->GetActorLocation().X - MuzzleLocation.X, 100.f) << "it flies ahead";
    // One reset from the left controller's button and one from R.
    ASSERT_EQ(Recorder.DisplayResets.Num(), 2u);
    EXPECT_EQ(Recorder.DisplayResets[1].Options, EOrientPositionSelector::OrientationAndPosition);
}

TEST_F(CharacterPlayTest, WithTheMouseAsTouchAClickFiresOnceThroughTheTouch)
{
    // In force before Start, so the character is possessed and its input set up with the mouse
    // already acting as touch.
    const VuskTest::FMouseForTouch Touching(true);
    Start();
    ASSERT_EQ(Character->InputComponent->TouchBindings.size(), 2u);
    Device->SetCursorLocation({640.f, 360.f});
    Play("0 key LeftMouseButton down\n1 end\n");
    // The button is still down here: the shot comes with the press. The release adds none, as the
    // total after the second click shows.
    EXPECT_EQ(Shots().size(), 1u);
    EXPECT_TRUE(FvuskCharacterTestAccess::IsTouchPressed(*Character));
    Play("0 key LeftMouseButton up\n1 end\n");
    EXPECT_FALSE(FvuskCharacterTestAccess::IsTouchPressed(*Character));
    Play("0 key LeftMouseButton down\n1 key LeftMouseButton up\n2 end\n");
    EXPECT_EQ(Shots().size(), 2u) << "one shot a click, though the fire action is mapped to the button too";
    EXPECT_EQ(Recorder.SoundPlays.Num(), 2u);
}

TEST_F(CharacterPlayTest, ADestroyedCharacterWithLiveBindingsTakesNoMoreInput)
{
    Start();
    // The axis is not set back to 0, so the mouse goes on feeding 1 a step through the scripts
    // below. These five steps alone turn the view by about 5 degrees.
    Play("0 key W down\n0 axis MouseX 1\n5 end\n");
    ASSERT_GT(Yaw(), 1.f);
    ASSERT_NE(Character->InputComponent, nullptr);
    // Bindings must exist when the character goes, or the silence checked afterwards would prove
    // nothing.
    ASSERT_FALSE(Character->InputComponent->AxisBindings.empty());
    Character->Destroy();
    // Taken after Destroy, so any later difference comes from input that arrived without the
    // character.
    const FRotator View = Controller->GetControlRotation();
    Play("0 key LeftMouseButton down\n0 key R down\n0 key SpaceBar down\n0 key Right down\n5 end\n");
    EXPECT_EQ(Controller->GetControlRotation(), View) << "the held mouse and the rate key reach nothing";
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(Recorder.SoundPlays.Num(), 0u);
    EXPECT_EQ(Recorder.DisplayResets.Num(), 0u);
    // Character must not be used from here on. The keys are released only now, so release events
    // too arrive after the collection.
    CollectGarbage();
    Play("0 key LeftMouseButton up\n0 key R up\n5 end\n");
    EXPECT_EQ(Controller->GetPawn(), nullptr);
    EXPECT_TRUE(Shots().empty());
}
} // namespace
