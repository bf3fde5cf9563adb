// Input through the project's mappings and the device layer, dispatched by
// the player controller's step in a running world.
#include "gameplay/PlayerInput.h"
#include "InputTestClasses.h"
#include "gameplay/InputComponent.h"
#include "gameplay/InputConfig.h"
#include "gameplay/InputDevice.h"
#include "gameplay/InputSettings.h"
#include "gameplay/PlayerController.h"
#include "support/LogCapture.h"
#include "support/MouseForTouch.h"
#include "support/WorldTest.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{
using FCalls = std::vector<std::string>;
using FValues = std::vector<float>;
using VuskTest::FMouseForTouch;

// A test pawn possessed by the local player's controller, and that player's
// devices.
class PlayerInputTest : public WorldTest
{
protected:
    // Pawn, Controller and Device are initialized in the order they are declared, and Device is
    // built from Controller, so Controller must stay declared above it. World belongs to the base
    // class and is ready before all three.
    PlayerInputTest()
        : Pawn(World->SpawnActor<AInputTestPawn>(AInputTestPawn::GetOrRegisterClass(), FVector::ZeroVector,
                                                 FRotator::ZeroRotator)),
          Controller(World->SpawnActor<APlayerController>(APlayerController::GetOrRegisterClass(), FVector::ZeroVector,
                                                          FRotator::ZeroRotator)),
          Device(Controller)
    {
        Controller->SetLocalPlayerController(true);
        Controller->Possess(Pawn);
    }

    AInputTestPawn* Pawn;
    APlayerController* Controller;
    FInputDevice Device;
};

TEST_F(PlayerInputTest, ActionsFireOnTheTransitionsOfMappedKeys)
{
    ASSERT_TRUE(Device.KeyDown(EKeys::SpaceBar));
    // Two steps with the key held: the first dispatches the press, the second adds nothing, so
    // Calls holds one Jump.
    Run(2);
    EXPECT_EQ(Pawn->Calls, FCalls{"Jump"}) << "a held key gives one pressed event";
    // Three changes wait for one step. The gamepad button presses Jump again although the space
    // bar is still down, the space bar's release gives StopJumping, and Enter adds no call.
    Device.KeyDown(EKeys::Gamepad_FaceButton_Bottom);
    Device.KeyUp(EKeys::SpaceBar);
    Device.KeyDown(EKeys::Enter);
    Run(1);
    EXPECT_EQ(Pawn->Calls, (FCalls{"Jump", "Jump", "StopJumping"})) << "each mapped key is a key of its own";
    // The button is up again by the time the step runs, so Fire can only come from the press
    // having been kept as an event, not from the key's state at the step.
    Device.KeyDown(EKeys::LeftMouseButton);
    Device.KeyUp(EKeys::LeftMouseButton);
    Run(1);
    EXPECT_EQ(Pawn->Calls.back(), "Fire") << "a click within one step still fires";
    EXPECT_FALSE(Device.KeyDown(EKeys::MouseX)) << "an axis has no press";
    EXPECT_FALSE(Device.KeyDown(FKey(FName("NoSuchKey"))));
}

TEST_F(PlayerInputTest, EveryAxisBindingRunsEveryStepWithItsValue)
{
    // MoveForward step by step: no key 0, W 1, W and S 1 - 1 = 0, S alone -1, then S with the
    // stick -1 + 0.25 = -0.75.
    Run(1);
    Device.KeyDown(EKeys::W);
    Run(1);
    Device.KeyDown(EKeys::S);
    Run(1);
    Device.KeyUp(EKeys::W);
    Run(1);
    ASSERT_TRUE(Device.SetAxis(EKeys::Gamepad_LeftY, 0.25f));
    // The stick is set once and read in both steps: an axis keeps its value until it is set again.
    Run(2);
    EXPECT_EQ(Pawn->MoveForwardValues, (FValues{0.f, 1.f, 0.f, -1.f, -0.75f, -0.75f}))
        << "each mapped key's value times its scale, summed; a held button counts 1";
    EXPECT_EQ(Pawn->TurnValues, (FValues{0.f, 0.f, 0.f, 0.f, 0.f, 0.f})) << "zero is dispatched too";
    // The binding itself also keeps the value of its last dispatch.
    EXPECT_EQ(Pawn->InputComponent->AxisBindings[0].AxisValue, -0.75f);
    EXPECT_FALSE(Device.SetAxis(EKeys::W, 1.f)) << "a button takes no value";
}

TEST_F(PlayerInputTest, EventsGoInTheOrderTheyCameThenEveryAxis)
{
    Device.KeyDown(EKeys::LeftMouseButton);
    Device.KeyDown(EKeys::SpaceBar);
    Device.Touch(ETouchIndex::Touch2, ETouchType::Began, {10.f, 20.f});
    Run(1);
    // Sequence holds axis calls among the events, which Calls leaves out. Touch2 is reported as
    // finger 1 because the fingers count from 0. The axes come last and appear even at zero.
    EXPECT_EQ(Pawn->Sequence, (FCalls{"Fire", "Jump", "TouchPressed 1 10 20 0", "MoveForward", "Turn"}));
}

TEST_F(PlayerInputTest, RebuiltKeyMapsTakeEffectWithTheKeysAsTheyAre)
{
    UPlayerInput& Input = *Controller->PlayerInput;
    Device.KeyDown(EKeys::W);
    Run(1);
    for (FInputAxisKeyMapping& Mapping : Input.AxisMappings)
    {
        if (Mapping.Key == EKeys::W)
        {
            // Only the mapping list changes here. The next step still reads W as 1, and the step
            // after the rebuild reads 2 although W was never pressed again.
            Mapping.Scale = 2.f;
        }
    }
    Run(1);
    Input.ForceRebuildingKeyMaps();
    Run(1);

    // A handler above the pawn's that rebuilds the maps while the step's axes are under way.
    UInputTestTarget* const Target = NewObject<UInputTestTarget>(Controller);
    Target->RebuiltInput = &Input;
    // The controller's component is dispatched before the pawn's, so this handler runs between the
    // old and the new reading of the same axis.
    Controller->InputComponent = NewObject<UInputComponent>(Controller);
    // Consuming is turned off because the binding would otherwise take W, and the pawn would read
    // 0 whatever the scale.
    Controller->InputComponent->BindAxis("MoveForward", Target, &UInputTestTarget::HandleValueAndRebuild)
        .bConsumeInput = false;
    // The list is back to scale 1 while the built maps still hold 2. In the coming step Target
    // reads 2 and rebuilds, then the pawn reads 1 from the new maps.
    Input.AxisMappings = UInputSettings::GetInputSettings()->AxisMappings;
    Run(1);
    EXPECT_EQ(Target->Values, FValues{2.f});
    EXPECT_EQ(Pawn->MoveForwardValues, (FValues{1.f, 1.f, 2.f, 1.f}))
        << "a change of the mappings counts once the maps are rebuilt, from the next read on";
}

TEST_F(PlayerInputTest, TheMouseTurnsAndLooksByTheConfiguredScales)
{
    Device.SetAxis(EKeys::MouseX, 2.f);
    Device.SetAxis(EKeys::MouseY, 1.5f);
    // Both mouse axes hold their values over the two steps: 2 twice makes yaw 4, and 1.5 twice
    // makes pitch 3.
    Run(2);
    const FRotator View = Controller->GetControlRotation();
    EXPECT_FLOAT_EQ(View.Yaw, 4.f) << "one unit of yaw input turns one degree";
    EXPECT_FLOAT_EQ(View.Pitch, 3.f) << "the mouse pushed away looks up";
}

TEST_F(PlayerInputTest, ANonFiniteValueNeverReachesABinding)
{
    // The capture has to be open before the first step, since the warning for an axis is given
    // only once.
    VuskTest::FLogCapture Log(LogInput);
    Device.SetAxis(EKeys::MouseX, std::numeric_limits<float>::quiet_NaN());
    Device.SetAxis(EKeys::MouseY, std::numeric_limits<float>::infinity());
    Device.SetAxis(EKeys::Gamepad_LeftY, 0.5f);
    // Turn is still dispatched in these three steps, with 0 in place of the bad value. The stick's
    // 0.5 is set beside it to show that other axes are untouched.
    Run(3);
    // A finite value is accepted again at once: the fourth Turn value is 1. MouseY stays infinite,
    // yet LookUp adds no second warning.
    Device.SetAxis(EKeys::MouseX, 1.f);
    Run(1);
    EXPECT_EQ(Pawn->TurnValues, (FValues{0.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(Pawn->MoveForwardValues.front(), 0.5f);
    EXPECT_EQ(Controller->GetControlRotation().Pitch, 0.f);
    EXPECT_EQ(Log.CountContaining(ELogVerbosity::Warning, "Axis Turn:"), 1) << "one warning per axis name";
    EXPECT_EQ(Log.CountContaining(ELogVerbosity::Warning, "Axis LookUp:"), 1);
}

TEST_F(PlayerInputTest, WithMouseForTouchTheLeftButtonIsTheFirstFinger)
{
    const FMouseForTouch Touching(true);
    // A button press carries no position, so the touch takes the cursor's. It must be set before
    // the press for 640, 360 to be reported.
    Device.SetCursorLocation({640.f, 360.f});
    Device.KeyDown(EKeys::LeftMouseButton);
    Run(1);
    Device.KeyUp(EKeys::LeftMouseButton);
    Run(1);
    EXPECT_EQ(Pawn->Calls, (FCalls{"TouchPressed 0 640 360 0", "TouchReleased 0 640 360 0"}))
        << "a click is a touch and never a key as well";
    EXPECT_FALSE(Controller->PlayerInput->IsPressed(EKeys::LeftMouseButton));
}

TEST_F(PlayerInputTest, WithoutMouseForTouchTheLeftButtonIsAKey)
{
    const FMouseForTouch Keys(false);
    Device.KeyDown(EKeys::LeftMouseButton);
    Run(1);
    {
        // A press that went as a key is released as one.
        const FMouseForTouch Switched(true);
        // The setting changed while the button was down. If the release followed the new setting,
        // it would end a touch that never began and leave the key pressed, which the last check
        // would show.
        Device.KeyUp(EKeys::LeftMouseButton);
    }
    Run(1);
    EXPECT_EQ(Pawn->Calls, FCalls{"Fire"});
    EXPECT_FALSE(Controller->PlayerInput->IsPressed(EKeys::LeftMouseButton));
}

TEST_F(PlayerInputTest, TouchesReachTheBindingsOfTheirEvent)
{
    Device.Touch(ETouchIndex::Touch3, ETouchType::Began, {1.f, 2.f});
    // The move adds nothing to Calls, and the release reports its own position, 5 and 6, not the
    // one moved to.
    Device.Touch(ETouchIndex::Touch3, ETouchType::Moved, {3.f, 4.f});
    Device.Touch(ETouchIndex::Touch3, ETouchType::Ended, {5.f, 6.f});
    // MAX_TOUCHES lies one past the last finger and is refused.
    EXPECT_FALSE(Device.Touch(ETouchIndex::MAX_TOUCHES, ETouchType::Began, {}));
    Run(1);
    EXPECT_EQ(Pawn->Calls, (FCalls{"TouchPressed 2 1 2 0", "TouchReleased 2 5 6 0"}));
}

TEST_F(PlayerInputTest, BindingsOfObjectsThatAreGoneAreNotCalled)
{
    UInputTestTarget* const Target = NewObject<UInputTestTarget>(Pawn);
    Pawn->InputComponent->BindAction("Fire", IE_Pressed, Target, &UInputTestTarget::Handle);
    // Marked but not yet collected, so Target can still be read for its call count below.
    Target->MarkPendingKill();
    Device.KeyDown(EKeys::LeftMouseButton);
    Run(1);
    EXPECT_EQ(Pawn->Calls, FCalls{"Fire"}) << "the pawn's binding runs, the gone target's does not";
    EXPECT_EQ(Target->Calls, 0);

    Pawn->Destroy();
    // Counted after Destroy and compared after a step. One axis dispatch would already make the
    // size differ, even with no key bound.
    const size_t SequenceBefore = Pawn->Sequence.size();
    Device.KeyDown(EKeys::SpaceBar);
    Run(1);
    EXPECT_EQ(Pawn->Sequence.size(), SequenceBefore) << "a destroyed pawn's handlers do not run, axes included";
    // Pawn must not be dereferenced from here on. The steps that follow show that the controller
    // runs on without one.
    CollectGarbage();
    Device.KeyUp(EKeys::SpaceBar);
    Run(2);
    EXPECT_EQ(Controller->GetPawn(), nullptr) << "the collector let go of the pawn";
}

TEST_F(PlayerInputTest, AConsumingComponentAboveKeepsItsInputFromThePawn)
{
    UInputTestTarget* const Target = NewObject<UInputTestTarget>(Controller);
    Controller->InputComponent = NewObject<UInputComponent>(Controller);
    Controller->InputComponent->BindAction("Jump", IE_Pressed, Target, &UInputTestTarget::Handle);
    // The reference is kept so that consuming can be switched off on the live binding later in the
    // test.
    FInputAxisBinding& Axis =
        Controller->InputComponent->BindAxis("MoveForward", Target, &UInputTestTarget::HandleValue);
    Device.KeyDown(EKeys::SpaceBar);
    Device.KeyDown(EKeys::W);
    Run(1);
    EXPECT_EQ(Target->Calls, 1);
    EXPECT_EQ(Target->Values, FValues{1.f});
    EXPECT_EQ(Pawn->Calls, FCalls{}) << "the controller's own bindings come first and took the key";
    // Consuming does not silence the pawn's axis handler: it still runs, but reads 0 because W was
    // taken.
    EXPECT_EQ(Pawn->MoveForwardValues, FValues{0.f}) << "the keys the axis read are the controller's";

    Controller->InputComponent->ActionBindings[0].bConsumeInput = false;
    Axis.bConsumeInput = false;
    // The space bar is still held from the first step, so it has to go up before it can give a new
    // press. Target binds only the press and counts one more call; the release reaches the pawn as
    // StopJumping.
    Device.KeyUp(EKeys::SpaceBar);
    Device.KeyDown(EKeys::SpaceBar);
    Run(1);
    EXPECT_EQ(Target->Calls, 2);
    EXPECT_EQ(Pawn->Calls, (FCalls{"StopJumping", "Jump"})) << "an up and a down in one step, in that order, "
                                                               "reaching both components";
    EXPECT_EQ(Pawn->MoveForwardValues.back(), 1.f);
}
} // namespace
