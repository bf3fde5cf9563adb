// The handlers the bindings call: moving along the facing, turning and
// looking at a rate of the world's step, resetting the display's view, and
// the touch record that decides which presses fire.
#include "vuskCharacterTest.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using FAccess = FvuskCharacterTestAccess;

class CharacterHandlersTest : public vuskCharacterTest
{
protected:
    // A character facing +Y, whose forward and right are not the axes a
    // character without a root would use.
    AvuskCharacterProbe* SpawnProbe()
    {
        // The last argument is the yaw. At 90 degrees forward is (0, 1, 0) and right is (-1, 0,
        // 0), while a character without a root would use (1, 0, 0) and (0, 1, 0).
        AvuskCharacterProbe* const Probe =
            SpawnOnFloor<AvuskCharacterProbe>(AvuskCharacterProbe::GetOrRegisterClass(), 0.f, 0.f, 90.f);
        // The sound is the only sign of a shot these tests look at: with no projectile class set,
        // firing spawns nothing, so the touch tests count sound plays.
        Probe->FireSound = FireSound;
        return Probe;
    }
};

TEST_F(CharacterHandlersTest, MoveHandlersAddInputAlongTheFacingForEveryValueButZeroAndNaN)
{
    const struct
    {
        const char* Case;
        // NaN is the case to watch when the handlers change: NaN != 0 is true, so a plain test
        // against zero would let it through. Negative zero equals zero and is dropped by the same
        // test.
        float Value;
        bool bAdds;
    } Cases[] = {
        {"zero", 0.f, false},
        {"negative zero", -0.f, false},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), false},
        {"backwards", -1.f, true},
        {"part way", 0.25f, true},
        {"beyond full", 3.f, true},
    };
    AvuskCharacterProbe* const Character = SpawnProbe();
    // Taken once for all rows; the world does not run inside the loop, so the facing stays the
    // same.
    const FVector Forward = Character->GetActorForwardVector();
    const FVector Right = Character->GetActorRightVector();
    ASSERT_TRUE(Forward.Equals(FVector(0.f, 1.f, 0.f), 1e-6f));
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Case);
        Character->Calls.clear();
        FAccess::MoveForward(*Character, Case.Value);
        FAccess::MoveRight(*Character, Case.Value);
        if (!Case.bAdds)
        {
            EXPECT_TRUE(Character->Calls.empty());
            // unused
            continue;
        }
        ASSERT_EQ(Character->Calls.size(), 2u);
        EXPECT_EQ(Character->Calls[0].Direction, Forward);
        EXPECT_EQ(Character->Calls[1].Direction, Right);
        for (const AvuskCharacterProbe::FCall& Call : Character->Calls)
        {
            EXPECT_EQ(Call.Operation, "AddMovementInput");
            EXPECT_EQ(Call.Value, Case.Value) << "the value passes unchanged, sign included";
            EXPECT_FALSE(Call.bForce);
        }
    }
}

TEST_F(CharacterHandlersTest, WithoutARootComponentTheCharacterMovesAlongTheUnitAxes)
{
    AvuskCharacterProbe* const Character = NewObject<AvuskCharacterProbe>();
    // The turn must come before the root is removed, since the rotation lives on the root. A
    // handler that still used this facing would move along +Y and fail the first direction check.
    Character->SetActorLocationAndRotation(FVector::ZeroVector, FRotator(0.f, 90.f, 0.f));
    Character->RootComponent = nullptr;
    FAccess::MoveForward(*Character, 1.f);
    FAccess::MoveRight(*Character, 1.f);
    ASSERT_EQ(Character->Calls.size(), 2u);
    EXPECT_EQ(Character->Calls[0].Direction, FVector(1.f, 0.f, 0.f));
    EXPECT_EQ(Character->Calls[1].Direction, FVector(0.f, 1.f, 0.f));
}

TEST_F(CharacterHandlersTest, RateHandlersScaleByTheirBaseRateAndTheWorldsStep)
{
    const struct
    {
        const char* Case;
        // A pointer to the access function lets one loop drive both handlers.
        void (*Handler)(AvuskCharacter&, float);
        float Rate;
        const char* Operation;
        // The expected value is base rate * rate * step: 45 * 0.5 * 0.25 = 5.625 and 45 * -1 *
        // 0.25 = -11.25. These numbers are all exact in binary, so they can be compared without a
        // tolerance.
        float Val;
    } Cases[] = {
        {"turn at half rate", &FAccess::TurnRate, 0.5f, "AddControllerYawInput", 5.625f},
        {"look down at full rate", &FAccess::LookUpRate, -1.f, "AddControllerPitchInput", -11.25f},
        {"no turn is still handed on", &FAccess::TurnRate, 0.f, "AddControllerYawInput", 0.f},
        {"no look is still handed on", &FAccess::LookUpRate, 0.f, "AddControllerPitchInput", 0.f},
    };
    ASSERT_TRUE(World->SetStepSeconds(0.25f));
    // Runs after the step length is set, so the world has taken a step of 0.25 seconds by the time
    // the handlers ask for it.
    Run(1);
    AvuskCharacterProbe* const Character = SpawnProbe();
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Case);
        Character->Calls.clear();
        Case.Handler(*Character, Case.Rate);
        // One call is expected even for a rate of zero, unlike the move handlers, which drop a
        // zero.
        ASSERT_EQ(Character->Calls.size(), 1u);
        EXPECT_EQ(Character->Calls[0].Operation, Case.Operation);
        EXPECT_EQ(Character->Calls[0].Value, Case.Val);
    }

    // A character in no world has no step to scale by, and adds nothing.
    AvuskCharacterProbe* const Outside = NewObject<AvuskCharacterProbe>();
    FAccess::TurnRate(*Outside, 1.f);
    FAccess::LookUpRate(*Outside, 1.f);
    EXPECT_TRUE(Outside->Calls.empty());
}

TEST_F(CharacterHandlersTest, ResetVRResetsTheDisplayOnceAndLeavesTheCharacterAlone)
{
    AvuskCharacterProbe* const Character = SpawnProbe();
    const FVector Before = Character->GetActorLocation();
    FAccess::ResetVR(*Character);
    ASSERT_EQ(Recorder.DisplayResets.Num(), 1u);
    // A yaw of zero adds no turn of its own to the reset, and the options cover both orientation
    // and position.
    EXPECT_EQ(Recorder.DisplayResets[0].Yaw, 0.f);
    EXPECT_EQ(Recorder.DisplayResets[0].Options, EOrientPositionSelector::OrientationAndPosition);
    EXPECT_TRUE(Character->Calls.empty());
    EXPECT_EQ(Character->GetActorLocation(), Before);
    EXPECT_EQ(Recorder.SoundPlays.Num(), 0u);
}

// A press fires only when no touch is held and its finger is the one of the
// last accepted press (the first finger before any); any release ends a held
// touch. The steps run in order on one new character.
TEST_F(CharacterHandlersTest, TheTouchRecordDecidesWhichPressesFire)
{
    enum class EStep
    {
        Press,
        Release
    };
    // The rows form one sequence and can't be reordered, as each starts from the state the last
    // one left. After Touch1 is released, a press of Touch2 is held and recorded but silent,
    // because the record still said Touch1; once released, the next Touch2 press matches and
    // fires. A release changes only the held state, so Touch1's release ends Touch2's hold and
    // leaves Touch2 recorded.
    const struct
    {
        const char* Case;
        EStep Step;
        ETouchIndex::Type Finger;
        bool bFires;
        bool bHeld;
        ETouchIndex::Type Recorded;
    } Steps[] = {
        {"a release with nothing held", EStep::Release, ETouchIndex::Touch2, false, false, ETouchIndex::Touch1},
        {"the first finger's press", EStep::Press, ETouchIndex::Touch1, true, true, ETouchIndex::Touch1},
        {"another press while held", EStep::Press, ETouchIndex::Touch2, false, true, ETouchIndex::Touch1},
        {"another finger's release", EStep::Release, ETouchIndex::Touch2, false, false, ETouchIndex::Touch1},
        {"a press of another finger", EStep::Press, ETouchIndex::Touch2, false, true, ETouchIndex::Touch2},
        {"its release", EStep::Release, ETouchIndex::Touch2, false, false, ETouchIndex::Touch2},
        {"that finger again", EStep::Press, ETouchIndex::Touch2, true, true, ETouchIndex::Touch2},
        {"the first finger's release", EStep::Release, ETouchIndex::Touch1, false, false, ETouchIndex::Touch2},
        {"a second release", EStep::Release, ETouchIndex::Touch1, false, false, ETouchIndex::Touch2},
        {"the first finger now", EStep::Press, ETouchIndex::Touch1, false, true, ETouchIndex::Touch1},
    };
    // Made outside the loop so that the touch record carries over from row to row.
    AvuskCharacterProbe* const Character = SpawnProbe();
    for (const auto& Step : Steps)
    {
        SCOPED_TRACE(Step.Case);
        // Only the sound records are emptied, so each row counts its own shot.
        Recorder.SoundPlays.Reset();
        if (Step.Step == EStep::Press)
        {
            FAccess::TouchPressed(*Character, Step.Finger, FVector(10.f, 20.f, 0.f));
        }
        else
        {
            FAccess::TouchReleased(*Character, Step.Finger);
        }
        EXPECT_EQ(Recorder.SoundPlays.Num(), Step.bFires ? 1u : 0u);
        EXPECT_EQ(FAccess::IsTouchPressed(*Character), Step.bHeld);
        EXPECT_EQ(FAccess::GetTouchFinger(*Character), Step.Recorded);
    }
}

TEST_F(CharacterHandlersTest, ANewCharactersFirstPressWithAnotherFingerDoesNotFire)
{
    AvuskCharacterProbe* const Character = SpawnProbe();
    // The press is accepted and recorded even though it does not fire, so after a release the next
    // Touch3 press would match the record.
    FAccess::TouchPressed(*Character, ETouchIndex::Touch3);
    EXPECT_EQ(Recorder.SoundPlays.Num(), 0u);
    EXPECT_TRUE(FAccess::IsTouchPressed(*Character));
    EXPECT_EQ(FAccess::GetTouchFinger(*Character), ETouchIndex::Touch3);
}
} // namespace
