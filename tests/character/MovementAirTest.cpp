// Falling, landing and jumping, and the same path at two step lengths.
#include "CharacterRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using MovementAirTest = CharacterRoomTest;

TEST_F(MovementAirTest, FallsUnderTheWorldsGravityAndLandsOnce)
{
    constexpr float DropHeight = 200.f;
    ALandingCounter* const Character = SpawnCharacterAt<ALandingCounter>({0.f, 0.f, HalfHeight + DropHeight});
    UCharacterMovementComponent* const Movement = Character->GetCharacterMovement();
    // The movement needs a step to find that there is no floor below and start falling.
    Run(1);
    EXPECT_TRUE(Movement->IsFalling());
    int Steps = 1;
    // The cap ends the loop for a character that does not land, and the assertion after it then
    // fails instead of the test hanging.
    while (Movement->IsFalling() && Steps < 300)
    {
        Run(1);
        ++Steps;
    }
    ASSERT_TRUE(Movement->IsMovingOnGround());
    EXPECT_EQ(Character->Landings, 1);
    // From h = g t^2 / 2. Gravity is negative, hence the minus sign; at -980, for example, 200 cm
    // take 0.64 s. The tolerance is in steps because the fall is counted in whole ones.
    const float FallSeconds = std::sqrt(2.f * DropHeight / -World->GetGravityZ());
    EXPECT_NEAR(Steps * World->GetStepSeconds(), FallSeconds, 2.5f * World->GetStepSeconds());
    EXPECT_TRUE(Character->LastLanding.ImpactNormal.Equals(FVector::UpVector, 1e-3f));
    // The fixture's constructor laid the floor before the test spawned anything, so it comes first
    // among the actors.
    EXPECT_EQ(Character->LastLanding.Actor.Get(), World->GetActors().front()) << "the floor";
    EXPECT_EQ(Character->GetVelocity(), FVector::ZeroVector);

    const FVector Landed = Character->GetActorLocation();
    EXPECT_GE(BottomOf(Character), 0.f);
    EXPECT_LE(BottomOf(Character), MaxHover);
    Run(60);
    EXPECT_EQ(Character->GetActorLocation(), Landed);
    EXPECT_EQ(Character->Landings, 1);
}

TEST_F(MovementAirTest, GravityScaleSetsHowFastItFalls)
{
    ACharacter* const Character = SpawnCharacterAt<ACharacter>({0.f, 0.f, 1000.f});
    Character->GetCharacterMovement()->GravityScale = 0.5f;
    Run(StepsFor(0.5f));
    // Scale times gravity times seconds: at -980 that is 0.5 * -980 * 0.5 = -245. It falls only
    // about 61 cm in that time, so the floor is still far below.
    EXPECT_NEAR(Character->GetVelocity().Z, 0.5f * World->GetGravityZ() * 0.5f, 0.1f);
}

TEST_F(MovementAirTest, JumpsAsHighAsItsJumpSpeedCarriesItAndLandsOnce)
{
    ALandingCounter* const Character = SpawnCharacter<ALandingCounter>();
    UCharacterMovementComponent* const Movement = Character->GetCharacterMovement();
    Run(1);
    const float StandingZ = Character->GetActorLocation().Z;
    Character->Jump();
    float Highest = StandingZ;
    int Steps = 0;
    // The character stays on the ground until the first step takes the jump, so the test for
    // falling has to come after a step.
    do
    {
        Run(1);
        ++Steps;
        Highest = std::max(Highest, Character->GetActorLocation().Z);
        if (Steps == 10)
        {
            // In the air a jump asked for is dropped, not kept for the landing.
            Character->Jump();
        }
    } while (Movement->IsFalling() && Steps < 300);
    ASSERT_TRUE(Movement->IsMovingOnGround());
    EXPECT_FALSE(Character->bPressedJump);
    const float Gravity = -World->GetGravityZ();
    // The height is v^2 / 2g and the time in the air 2v / g; a speed of 420 under a gravity of 980
    // would give 90 cm and 0.86 s. Sampling at step ends can miss the top by g dt^2 / 8, about
    // 0.03 cm at 1/60 s, which 0.1 covers.
    EXPECT_NEAR(Highest - StandingZ, Movement->JumpZVelocity * Movement->JumpZVelocity / (2.f * Gravity), 0.1f);
    EXPECT_NEAR(Steps * World->GetStepSeconds(), 2.f * Movement->JumpZVelocity / Gravity,
                1.5f * World->GetStepSeconds());
    EXPECT_EQ(Character->Landings, 1);
    EXPECT_NEAR(Character->GetActorLocation().Z, StandingZ, 0.5f);
    Run(60);
    EXPECT_EQ(Character->Landings, 1);
    EXPECT_TRUE(Movement->IsMovingOnGround());
}

// Walk for 0.75 s with a jump at 0.25 s, then let go; the paths at 1/60
// and 1/120 s steps are compared at the same moments.
TEST_F(MovementAirTest, FollowsTheSamePathAtTwoStepLengths)
{
    // Each moment is a whole number of steps at both lengths: 0.25 s is 15 steps of 1/60 s or 30
    // of 1/120 s.
    const float Moments[] = {0.25f, 0.5f, 0.75f, 1.f, 1.5f, 2.f};
    std::vector<FVector> Paths[2];
    const float StepLengths[] = {1.f / 60.f, 1.f / 120.f};
    for (int Run = 0; Run < 2; ++Run)
    {
        ASSERT_TRUE(World->SetStepSeconds(StepLengths[Run]));
        // The first character stays in the world, so the second starts 1000 cm to its side. Paths
        // are kept relative to their own start and can still be compared.
        ACharacter* const Character = SpawnCharacter(0.f, 1000.f * Run, 20.f);
        World->StepWorld();
        const FVector Start = Character->GetActorLocation();
        const FVector Forward = Character->GetActorForwardVector();
        int Moment = 0;
        for (int Step = 0; Step < StepsFor(2.f); ++Step)
        {
            if (Step == StepsFor(0.25f))
            {
                Character->Jump();
            }
            if (Step < StepsFor(0.75f))
            {
                Character->AddMovementInput(Forward);
            }
            World->StepWorld();
            // Step + 1 steps have run by now. The last moment, 2 s, falls on the loop's last step,
            // so Moments is not read past its end.
            if (Step + 1 == StepsFor(Moments[Moment]))
            {
                Paths[Run].push_back(Character->GetActorLocation() - Start);
                ++Moment;
            }
        }
    }
    ASSERT_EQ(Paths[0].size(), std::size(Moments));
    ASSERT_EQ(Paths[1].size(), std::size(Moments));
    for (size_t Index = 0; Index < std::size(Moments); ++Index)
    {
        SCOPED_TRACE(Moments[Index]);
        EXPECT_LT(FVector::Dist(Paths[0][Index], Paths[1][Index]), 0.1f);
    }
    // Index 2 is 0.75 s, when the push ends.
    EXPECT_GT(Paths[0][2].Size(), 200.f) << "it went somewhere";
}

TEST_F(MovementAirTest, ACharacterPlacedPartlyInsideSomethingIsPushedOutOfIt)
{
    const struct
    {
        const char* Name;
        FVector Location;
    } Cases[] = {
        {"10 cm into the floor", {0.f, 0.f, HalfHeight - 10.f}},
        {"10 cm into a wall", {-500.f + Radius - 10.f, 0.f, HalfHeight + 1.f}},
    };
    // The wall's face lies at X = -500.
    AddBlock({-600.f, 0.f, 200.f}, {100.f, 1000.f, 200.f});
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ALandingCounter* const Character = SpawnCharacterAt<ALandingCounter>(Case.Location);
        // No step has run yet: spawning itself has to move the capsule out. In the wall case its
        // centre starts at X = -476, so its side reaches -510, 10 cm behind the face.
        EXPECT_FALSE(Overlaps(Character)) << "at once";
        Run(30);
        EXPECT_FALSE(Overlaps(Character));
        EXPECT_GE(BottomOf(Character), 0.f);
        EXPECT_LE(BottomOf(Character), MaxHover);
        EXPECT_GE(Character->GetActorLocation().X, -500.f + Radius);
        EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
        Character->Destroy();
    }
}
} // namespace
