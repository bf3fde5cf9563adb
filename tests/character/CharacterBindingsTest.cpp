// The character's input-setup hook: its bindings in their fixed order, what
// each record holds, what each binding reaches, and the character held weakly.
#include "vuskCharacterTest.h"

#include "gameplay/InputComponent.h"
#include "object/WeakObjectPtr.h"
#include "support/MouseForTouch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace
{
using EBound = FInputActionUnifiedDelegate::EBoundDelegate;
using VuskTest::FMouseForTouch;

// Calls the input-setup hook directly and executes the resulting delegates by hand, so no input
// has to be simulated. The component starts without bindings; a test fills it under the touch flag
// it needs.
class CharacterBindingsTest : public vuskCharacterTest
{
protected:
    CharacterBindingsTest()
    {
        // The rate axes' scaling is then exact: 0.5 x 45 x 0.25 = 5.625.
        World->SetStepSeconds(0.25f);
        // The probe records the engine operations called on it in Calls, which Reached later turns
        // into words.
        Character = SpawnOnFloor<AvuskCharacterProbe>(AvuskCharacterProbe::GetOrRegisterClass());
        Character->FireSound = FireSound;
        // Made by the test and passed to the hook, so the counts below cover only the bindings of
        // explicit SetupInput calls.
        Component = NewObject<UInputComponent>(Character);
    }

    // What the last call reached, in words: the engine operations, then the
    // fire sound, the display reset and the touch record when they changed.
    std::string Reached(bool bTouchWasPressed)
    {
        // The words follow a fixed order, not the order of events: "FireSound TouchHeld" says that
        // both happened, not which came first.
        std::string Words;
        for (const AvuskCharacterProbe::FCall& Call : Character->Calls)
        {
            char Line[160];
            if (Call.Operation == "AddMovementInput")
            {
                // With %g, 0.5 and 5.625 print in full and 1 without a decimal point, so the
                // expected strings can be written by hand and compared exactly.
                std::snprintf(Line, sizeof(Line), "%s %g (%g, %g, %g)%s", Call.Operation.c_str(), Call.Value,
                              Call.Direction.X, Call.Direction.Y, Call.Direction.Z, Call.bForce ? " forced" : "");
            }
            else if (Call.Operation.starts_with("AddController"))
            {
                std::snprintf(Line, sizeof(Line), "%s %g", Call.Operation.c_str(), Call.Value);
            }
            else
            {
                std::snprintf(Line, sizeof(Line), "%s", Call.Operation.c_str());
            }
            Words += Words.empty() ? Line : std::string(" ") + Line;
        }
        // Puts a space only between words, so a call that reached nothing yields an empty string.
        const auto Add = [&Words](const char* Word) { Words += Words.empty() ? Word : std::string(" ") + Word; };
        for (size_t Index = 0; Index < Recorder.SoundPlays.Num(); ++Index)
        {
            // One word for each play: a shot that sounded twice would read "FireSound FireSound"
            // and fail the comparison.
            Add("FireSound");
        }
        for (size_t Index = 0; Index < Recorder.DisplayResets.Num(); ++Index)
        {
            Add("ResetOrientationAndPosition");
        }
        // Only a change is reported. The caller passes the state from before the call, so passing
        // false after an action or an axis also checks that it left no touch held.
        if (FvuskCharacterTestAccess::IsTouchPressed(*Character) != bTouchWasPressed)
        {
            Add(bTouchWasPressed ? "TouchReleased" : "TouchHeld");
        }
        // Emptied here so that the next call to Reached reports only what happened after this one.
        Character->Calls.clear();
        Recorder.SoundPlays.Reset();
        Recorder.DisplayResets.Reset();
        return Words;
    }

    std::set<uint64> Handles() const
    {
        // A set drops duplicates, so two bindings sharing a handle make it smaller than the number
        // of bindings.
        std::set<uint64> Found;
        for (const FInputActionBinding& Binding : Component->ActionBindings)
        {
            Found.insert(Binding.ActionDelegate.GetHandle().GetID());
        }
        for (const FInputTouchBinding& Binding : Component->TouchBindings)
        {
            Found.insert(Binding.TouchDelegate.GetHandle().GetID());
        }
        for (const FInputAxisBinding& Binding : Component->AxisBindings)
        {
            Found.insert(Binding.AxisDelegate.GetHandle().GetID());
        }
        return Found;
    }

    AvuskCharacterProbe* Character;
    UInputComponent* Component;
};

// The probe overrides Jump, StopJumping and the two rotation inputs: what the
// bindings reach of those is the subclass's override.
TEST_F(CharacterBindingsTest, TwelveBindingsInTheFixedOrderEachReachingItsTarget)
{
    {
        // The flag matters only while the hook runs, so the scope closes before any delegate is
        // executed.
        const FMouseForTouch Touching(true);
        FvuskCharacterTestAccess::SetupInput(*Character, Component);
    }
    const struct
    {
        const char* Name;
        EInputEvent KeyEvent;
        const char* Reaches;
    } Actions[] = {
        {"Jump", IE_Pressed, "Jump"},
        {"Jump", IE_Released, "StopJumping"},
        {"Fire", IE_Pressed, "FireSound"},
        {"ResetVR", IE_Pressed, "ResetOrientationAndPosition"},
    };
    // Asserted before the loop, because the loop indexes the component's bindings by the table's
    // length.
    ASSERT_EQ(Component->ActionBindings.size(), std::size(Actions));
    for (size_t Index = 0; Index < std::size(Actions); ++Index)
    {
        SCOPED_TRACE(Index);
        const FInputActionBinding& Binding = Component->ActionBindings[Index];
        EXPECT_EQ(Binding.ActionName, FName(Actions[Index].Name));
        EXPECT_EQ(Binding.KeyEvent, Actions[Index].KeyEvent);
        EXPECT_EQ(Binding.bConsumeInput, 1);
        EXPECT_EQ(Binding.bExecuteWhenPaused, 0);
        EXPECT_EQ(Binding.ActionDelegate.GetBoundDelegateType(), EBound::Delegate);
        // A count of 1 means that the binding is the sole owner of its delegate. The two checks
        // after it show that the forms taking a key and the dynamic form stay unused.
        EXPECT_EQ(Binding.ActionDelegate.GetDelegateHolder().GetSharedReferenceCount(), 1);
        EXPECT_FALSE(Binding.ActionDelegate.GetDelegateWithKeyHolder().IsValid());
        EXPECT_FALSE(Binding.ActionDelegate.GetDynamicDelegateHolder().IsValid());
        ASSERT_TRUE(Binding.ActionDelegate.IsBound());
        // The bound handlers take no key, so a default one will do.
        Binding.ActionDelegate.Execute(FKey());
        // The exact match also rules out side effects: a jump that fired as well would add a word.
        EXPECT_EQ(Reached(false), Actions[Index].Reaches);
    }

    const struct
    {
        EInputEvent KeyEvent;
        const char* Reaches;
    } Touches[] = {{IE_Pressed, "FireSound TouchHeld"}, {IE_Released, "TouchReleased"}};
    // The table's order matters: the press at index 0 leaves the touch held, and the release at
    // index 1 needs that state in order to show a change.
    ASSERT_EQ(Component->TouchBindings.size(), std::size(Touches));
    for (size_t Index = 0; Index < std::size(Touches); ++Index)
    {
        SCOPED_TRACE(Index);
        const FInputTouchBinding& Binding = Component->TouchBindings[Index];
        EXPECT_EQ(Binding.KeyEvent, Touches[Index].KeyEvent);
        EXPECT_EQ(Binding.bConsumeInput, 1);
        EXPECT_EQ(Binding.bExecuteWhenPaused, 0);
        EXPECT_EQ(Binding.TouchDelegate.GetDelegateHolder().GetSharedReferenceCount(), 1);
        EXPECT_FALSE(Binding.TouchDelegate.GetDynamicDelegateHolder().IsValid());
        ASSERT_TRUE(Binding.TouchDelegate.IsBound());
        // Read before executing, as the binding is about to change it: false before the press,
        // true before the release.
        const bool bWasPressed = FvuskCharacterTestAccess::IsTouchPressed(*Character);
        Binding.TouchDelegate.Execute(ETouchIndex::Touch1, FVector(640.f, 360.f, 0.f));
        EXPECT_EQ(Reached(bWasPressed), Touches[Index].Reaches);
    }

    // Each axis given 0.5; the character faces +X.
    const struct
    {
        const char* Name;
        const char* Reaches;
    } Axes[] = {
        {"MoveForward", "AddMovementInput 0.5 (1, 0, 0)"},
        {"MoveRight", "AddMovementInput 0.5 (0, 1, 0)"},
        {"Turn", "AddControllerYawInput 0.5"},
        {"TurnRate", "AddControllerYawInput 5.625"},
        {"LookUp", "AddControllerPitchInput 0.5"},
        {"LookUpRate", "AddControllerPitchInput 5.625"},
    };
    // Turn and LookUp pass 0.5 on unscaled, while the two rate axes multiply it by the base rate
    // and the world's step.
    ASSERT_EQ(Component->AxisBindings.size(), std::size(Axes));
    for (size_t Index = 0; Index < std::size(Axes); ++Index)
    {
        SCOPED_TRACE(Index);
        const FInputAxisBinding& Binding = Component->AxisBindings[Index];
        EXPECT_EQ(Binding.AxisName, FName(Axes[Index].Name));
        EXPECT_EQ(Binding.bConsumeInput, 1);
        EXPECT_EQ(Binding.bExecuteWhenPaused, 0);
        // Checked before executing: a new binding starts with no axis value, and the 0.5 below
        // goes straight to the delegate.
        EXPECT_EQ(Binding.AxisValue, 0.f);
        EXPECT_EQ(Binding.AxisDelegate.GetDelegateHolder().GetSharedReferenceCount(), 1);
        EXPECT_FALSE(Binding.AxisDelegate.GetDynamicDelegateHolder().IsValid());
        ASSERT_TRUE(Binding.AxisDelegate.IsBound());
        Binding.AxisDelegate.Execute(0.5f);
        EXPECT_EQ(Reached(false), Axes[Index].Reaches);
    }

    const std::set<uint64> Distinct = Handles();
    // Four actions, two touches and six axes make 12.
    EXPECT_EQ(Distinct.size(), 12u) << "every binding has a handle of its own";
    // The id 0 belongs to an unset handle, so finding it would mean that a delegate was never
    // bound.
    EXPECT_EQ(Distinct.count(0), 0u);
}

// Fills one component twice, first with the flag set and then clear, to show that the hook neither
// clears nor replaces earlier bindings.
TEST_F(CharacterBindingsTest, TheTouchFlagIsReadOnceAtEachFillAndASecondFillAppends)
{
    {
        const FMouseForTouch Touching(true);
        FvuskCharacterTestAccess::SetupInput(*Character, Component);
    }
    // Stays in scope to the end of the test, so the second fill below reads the flag as clear.
    const FMouseForTouch NotTouching(false);
    EXPECT_EQ(Component->TouchBindings.size(), 2u) << "a later change of the flag leaves a filled component";

    FvuskCharacterTestAccess::SetupInput(*Character, Component);
    ASSERT_EQ(Component->ActionBindings.size(), 8u);
    EXPECT_EQ(Component->TouchBindings.size(), 2u) << "the second fill read the flag clear";
    ASSERT_EQ(Component->AxisBindings.size(), 12u);
    // Each fill adds four actions and six axes, so index 4 here and index 6 among the axes are
    // where the second set begins.
    EXPECT_EQ(Component->ActionBindings[4].ActionName, FName("Jump")) << "the second set follows the first";
    EXPECT_EQ(Component->ActionBindings[7].ActionName, FName("ResetVR"));
    EXPECT_EQ(Component->AxisBindings[6].AxisName, FName("MoveForward"));
    for (const FInputActionBinding& Binding : Component->ActionBindings)
    {
        EXPECT_TRUE(Binding.ActionDelegate.IsBound()) << "nothing is replaced";
    }
    const std::set<uint64> Distinct = Handles();
    // The first fill made 12 bindings and the second, without touch, 10: all 22 handles differ,
    // across fills too.
    EXPECT_EQ(Distinct.size(), 22u);
    EXPECT_EQ(Distinct.count(0), 0u);
}

TEST_F(CharacterBindingsTest, WithoutMouseForTouchTheHookMakesTenBindingsAndNoTouch)
{
    const FMouseForTouch NotTouching(false);
    FvuskCharacterTestAccess::SetupInput(*Character, Component);
    EXPECT_EQ(Component->ActionBindings.size(), 4u);
    EXPECT_EQ(Component->TouchBindings.size(), 0u);
    EXPECT_EQ(Component->AxisBindings.size(), 6u);
    // Four actions and six axes; the two touch bindings are the only difference from the full
    // twelve.
    EXPECT_EQ(Handles().size(), 10u);
}

TEST_F(CharacterBindingsTest, FilledBindingsDoNotKeepTheCharacterAlive)
{
    // A component that outlives the character, kept by the root set.
    UInputComponent* const Kept = NewObject<UInputComponent>();
    Kept->AddToRoot();
    // Created without being spawned or rooted, so a strong reference from the bindings would be
    // the one thing able to keep it alive.
    AvuskCharacter* const Outside = NewObject<AvuskCharacter>();
    const TWeakObjectPtr<AvuskCharacter> Weak(Outside);
    FvuskCharacterTestAccess::SetupInput(*Outside, Kept);
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid()) << "the bindings refer to the character weakly";
    for (const FInputActionBinding& Binding : Kept->ActionBindings)
    {
        // The binding records are still in the component, but their delegates report themselves
        // unbound once the character has been collected.
        EXPECT_FALSE(Binding.ActionDelegate.IsBound());
    }
    for (const FInputAxisBinding& Binding : Kept->AxisBindings)
    {
        EXPECT_FALSE(Binding.AxisDelegate.IsBound());
    }
    // Undoes the rooting above, so that the component does not outlive the test for the rest of
    // the process.
    Kept->RemoveFromRoot();
}
} // namespace
