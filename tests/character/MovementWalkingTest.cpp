// Walking on the floor of a real world: standing, speeding up and braking,
// walls, ledges, slopes and a physics cube in the way.
#include "CharacterRoom.h"

#include "vuskProjectile.h"
#include "world/physics/PhysicsScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using MovementWalkingTest = CharacterRoomTest;

TEST_F(MovementWalkingTest, StandsStillOnTheFloorStepAfterStepWithoutControllerOrInput)
{
    ACharacter* const Character = SpawnCharacter(100.f, -50.f, 40.f);
    ASSERT_EQ(Character->GetController(), nullptr);
    // One step lets it settle at its resting height; from then on place and velocity must match
    // exactly, so even the slightest creep fails.
    Run(1);
    const FVector Resting = Character->GetActorLocation();
    EXPECT_GE(BottomOf(Character), 0.f);
    EXPECT_LE(BottomOf(Character), MaxHover);
    for (int Step = 0; Step < 300; ++Step)
    {
        Run(1);
        ASSERT_EQ(Character->GetActorLocation(), Resting) << "step " << Step;
        ASSERT_EQ(Character->GetVelocity(), FVector::ZeroVector) << "step " << Step;
    }
    EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
}

// Along the character's facing, yawed 30 degrees: a full push walks at
// MaxWalkSpeed, half a push at half of it, and pushes that add up past a
// full one count as one.
TEST_F(MovementWalkingTest, WalksAlongItsFacingUpToItsTopSpeedAndBrakesToAStopWhenInputEnds)
{
    const struct
    {
        const char* Name;
        float Scale;
        int Pushes;
        float ExpectedSpeed;
    } Cases[] = {
        {"full push", 1.f, 1, 600.f},
        {"half push", 0.5f, 1, 300.f},
        {"two full pushes", 1.f, 2, 600.f},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ACharacter* const Character = SpawnCharacter(0.f, 0.f, 30.f);
        UCharacterMovementComponent* const Movement = Character->GetCharacterMovement();
        const FVector Forward = Character->GetActorForwardVector();
        const FVector Start = Character->GetActorLocation();
        float TopSpeed = 0.f;
        for (int Step = 0; Step < StepsFor(1.f); ++Step)
        {
            for (int Push = 0; Push < Case.Pushes; ++Push)
            {
                Character->AddMovementInput(Forward, Case.Scale);
            }
            Run(1);
            TopSpeed = std::max(TopSpeed, Movement->Velocity.Size());
        }
        EXPECT_NEAR(TopSpeed, Case.ExpectedSpeed, 0.01f);
        EXPECT_LE(TopSpeed, Case.ExpectedSpeed + 0.01f);
        const FVector Walked = Character->GetActorLocation() - Start;
        EXPECT_TRUE(Movement->Velocity.GetSafeNormal().Equals(Forward, 1e-4f));
        EXPECT_NEAR(FVector::CrossProduct(Walked, Forward).Size(), 0.f, 0.01f) << "straight along the facing";
        // Speeding up at MaxAcceleration to the top speed, then keeping it.
        const float RampUp = Case.ExpectedSpeed / (Movement->MaxAcceleration * Case.Scale);
        // Distance covered in one second. While speeding up evenly it covers half of what the top
        // speed would, so half the ramp time is lost. With an acceleration of 2048, for example,
        // the ramp takes 600 / 2048 = 0.293 s and the walk is 600 * (1 - 0.146) = 512 cm.
        EXPECT_NEAR(Walked.Size(), Case.ExpectedSpeed * (1.f - RampUp / 2.f), 0.5f);

        // Braking: dv/dt = -f v - b stops a speed v0 after
        // (v0 + b/f) (1 - e^-fT) / f - (b/f) T, with e^-fT = (b/f) / (v0 + b/f).
        const FVector Braking = Character->GetActorLocation();
        Run(StepsFor(1.f));
        const float K = Movement->BrakingDecelerationWalking / Movement->GroundFriction;
        const float Decay = K / (Case.ExpectedSpeed + K);
        // The logarithm is -fT and so negative, which is why the last term is added. With b = 2048
        // and f = 8, for example, K is 256 and Decay 256 / 856 = 0.299, so a speed of 600 stops
        // after 75 - 38.6 = 36.4 cm.
        const float StopDistance = (Case.ExpectedSpeed + K) * (1.f - Decay) / Movement->GroundFriction +
                                   K * std::log(Decay) / Movement->GroundFriction;
        EXPECT_NEAR(FVector::Dist(Character->GetActorLocation(), Braking), StopDistance, 0.5f);
        // Exactly zero: braking ends in a full stop and leaves no small remainder.
        EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
        Character->Destroy();
    }
}

TEST_F(MovementWalkingTest, SlidesAlongAWallItWalksIntoAtAnAngle)
{
    // The wall's face lies at Y = 100.
    AddBlock({0.f, 150.f, 100.f}, {2000.f, 50.f, 100.f});
    ACharacter* const Character = SpawnCharacter();
    // Made a unit vector, so it counts as one full push, shared equally between the wall and the
    // way along it.
    const FVector Input = FVector(1.f, 1.f, 0.f).GetSafeNormal();
    for (int Step = 0; Step < StepsFor(2.f); ++Step)
    {
        Walk(Character, Input, 1);
        // Checked after every step, so dipping into the wall for a moment fails too. The centre
        // may come no nearer than 100 - 34 = 66.
        ASSERT_LE(Character->GetActorLocation().Y, 100.f - Radius) << "step " << Step;
    }
    EXPECT_NEAR(Character->GetActorLocation().Y, 100.f - Radius, 0.5f);
    EXPECT_GT(Character->GetActorLocation().X, 500.f) << "kept walking along the wall";
    EXPECT_NEAR(Character->GetVelocity().Y, 0.f, 1.f) << "none of the speed goes into the wall";
    // The part of a full push along the wall is 0.707, which at 600 makes 424, well above this
    // bound.
    EXPECT_GT(Character->GetVelocity().X, 300.f);
    EXPECT_LE(BottomOf(Character), MaxHover);
}

// A block whose face lies at X = 150 across the whole walk.
TEST_F(MovementWalkingTest, StepsUpOntoLowLedgesOnlyWhereTheLedgeLetsIt)
{
    const struct
    {
        const char* Name;
        float Height;
        ECanBeCharacterBase StepUpOn;
        bool bStepsUp;
    } Cases[] = {
        {"30 cm", 30.f, ECB_Yes, true},
        {"44 cm, just under the step height", 44.f, ECB_Yes, true},
        {"46 cm, just over it", 46.f, ECB_Yes, false},
        {"60 cm", 60.f, ECB_Yes, false},
        {"30 cm that characters may not step onto", 30.f, ECB_No, false},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Half the height is both centre and extent, so the block stands on the floor with its top
        // at Height. In X it starts at 1150 - 1000 = 150.
        UBoxComponent* const Ledge = AddBlock({1150.f, 0.f, Case.Height / 2.f}, {1000.f, 500.f, Case.Height / 2.f});
        Ledge->CanCharacterStepUpOn = Case.StepUpOn;
        ACharacter* const Character = SpawnCharacter();
        Walk(Character, FVector::ForwardVector, StepsFor(1.f));
        EXPECT_FALSE(Overlaps(Character));
        EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
        if (Case.bStepsUp)
        {
            EXPECT_GT(Character->GetActorLocation().X, 300.f);
            EXPECT_GE(BottomOf(Character), Case.Height);
            EXPECT_LE(BottomOf(Character), Case.Height + MaxHover);
        }
        else
        {
            // Stopped at the ledge's face, or at its rounded top edge about it.
            EXPECT_LE(Character->GetActorLocation().X, 150.f - Radius + 1.5f);
            // With its side against the face the centre is at 150 - 34 = 116. The two bounds allow
            // 114 to 117.5, the upper one leaving room for the rounded bottom to lean over the
            // edge.
            EXPECT_GE(Character->GetActorLocation().X, 150.f - Radius - 2.f);
            EXPECT_LE(BottomOf(Character), MaxHover);
        }
        Character->Destroy();
        // AddBlock returns the component, so the actor is reached through its owner. Left
        // standing, this ledge would overlap the next case's, which is built in the same place.
        Ledge->GetOwner()->Destroy();
        Run(1);
    }
}

TEST_F(MovementWalkingTest, WalksUpSlopesNoSteeperThanItsWalkableAngleOrTheSlopesOwnLimit)
{
    // OverrideDegrees matters only to the Increase and Decrease behaviours; the other rows leave
    // it at 0.
    const struct
    {
        const char* Name;
        float Degrees;
        EWalkableSlopeBehavior Behavior;
        float OverrideDegrees;
        bool bClimbs;
    } Cases[] = {
        {"30 degrees", 30.f, WalkableSlope_Default, 0.f, true},
        {"40 degrees", 40.f, WalkableSlope_Default, 0.f, true},
        {"50 degrees", 50.f, WalkableSlope_Default, 0.f, false},
        {"60 degrees", 60.f, WalkableSlope_Default, 0.f, false},
        {"30 degrees, unwalkable", 30.f, WalkableSlope_Unwalkable, 0.f, false},
        {"50 degrees, walkable up to 55", 50.f, WalkableSlope_Increase, 55.f, true},
        {"30 degrees, walkable up to 20 only", 30.f, WalkableSlope_Decrease, 20.f, false},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UBoxComponent* const Ramp = AddRamp(200.f, Case.Degrees);
        Ramp->SetWalkableSlopeOverride({Case.Behavior, Case.OverrideDegrees});
        // Counts landings, so that a character which leaves the slope and drops back is noticed
        // even if it stands on the ground at the end.
        ALandingCounter* const Character = SpawnCharacter<ALandingCounter>();
        Walk(Character, FVector::ForwardVector, StepsFor(1.f));
        EXPECT_FALSE(Overlaps(Character));
        // To pass as climbing, the bottom must be higher than the slope is 150 cm beyond its foot:
        // 150 * tan 30 = 86.6 cm at 30 degrees.
        if (Case.bClimbs)
        {
            // Up the slope at about the walking speed across the ground.
            EXPECT_GT(BottomOf(Character), 150.f * std::tan(FMath::DegreesToRadians(Case.Degrees)));
            EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
        }
        else
        {
            // The rounded bottom touches the slope before the centre is above the foot at X = 200,
            // so a character that is held back stays short of it.
            EXPECT_LT(Character->GetActorLocation().X, 200.f);
            EXPECT_LE(BottomOf(Character), 10.f);
        }
        EXPECT_EQ(Character->Landings, 0) << "walked, never fell";
        Character->Destroy();
        Ramp->GetOwner()->Destroy();
        Run(1);
    }
}

// A 50 cm cube of 125 kg rests on the floor in the way. A parked projectile
// listens to the capsule's hits: its OnHit ends it only for a simulating
// body, so it ends when the capsule's own move meets the cube.
TEST_F(MovementWalkingTest, PushesARestingPhysicsCubeWithoutPassingThroughIt)
{
    UBoxComponent* const Cube = AddBlock({200.f, 0.f, 25.f}, {25.f, 25.f, 25.f}, {}, true);
    Run(StepsFor(4.f));
    // The cube must be asleep, so that the capsule's push is what has to wake it.
    ASSERT_FALSE(Cube->BodyInstance.GetPhysicsBody()->IsAwake());
    const FVector CubeStart = Cube->GetComponentLocation();

    ACharacter* const Character = SpawnCharacter();
    AvuskProjectile* const Listener = World->SpawnActor<AvuskProjectile>(
        AvuskProjectile::GetOrRegisterClass(), FVector(0.f, 3000.f, 3000.f), FRotator::ZeroRotator);
    // Keeps the listener parked at its far place, where it meets nothing that could end it in the
    // cube's stead.
    MovementOf(Listener)->StopSimulating();
    Character->GetCapsuleComponent()->OnComponentHit.AddDynamic(Listener, &AvuskProjectile::OnHit);
    // Held weakly because OnHit may destroy the listener during the walk; the raw pointer must not
    // be used after that, while this one just turns invalid.
    const TWeakObjectPtr<AActor> HitHeard(Listener);

    const float MaxWalkSpeed = Character->GetCharacterMovement()->MaxWalkSpeed;
    for (int Step = 0; Step < StepsFor(3.f); ++Step)
    {
        Walk(Character, FVector::ForwardVector, 1);
        // Both limits are checked at every step: the capsule may not enter the cube even briefly,
        // nor may the push throw it ahead faster than walking speed plus 10.
        ASSERT_FALSE(Overlaps(Character)) << "step " << Step;
        ASSERT_LE(Cube->GetComponentVelocity().X, MaxWalkSpeed + 10.f) << "step " << Step;
    }
    EXPECT_FALSE(HitHeard.IsValid()) << "the capsule's hit event did not fire";
    EXPECT_GT(Cube->GetComponentLocation().X - CubeStart.X, 300.f);
    EXPECT_NEAR(Cube->GetComponentLocation().Y, 0.f, 10.f)
        << "pushed straight ahead " << Cube->GetComponentLocation().X << " rot " << Cube->GetComponentRotation().Yaw
        << " char " << Character->GetActorLocation().X << " " << Character->GetActorLocation().Y;
    // Lying flat, the cube has its centre at 25; balanced on an edge it would be at about 35.
    EXPECT_NEAR(Cube->GetComponentLocation().Z, 25.f, 1.f) << "slid, not tipped";
}
} // namespace
