/*
 * Passes device reports on to the player controller, which is held weakly and so resolved again
 * for each report. A flag links a left button press that became a touch to its later release.
 */
#include "gameplay/InputDevice.h"

#include "gameplay/InputSettings.h"
#include "gameplay/PlayerController.h"

FInputDevice::FInputDevice(APlayerController* InController) : Controller(InController) {}

APlayerController* FInputDevice::GetController() const
{
    return Controller.Get();
}

bool FInputDevice::KeyDown(const FKey& Key)
{
    APlayerController* const Target = Controller.Get();
    if (!Target)
    {
        return false;
    }
    if (Key == EKeys::LeftMouseButton && UInputSettings::GetInputSettings()->bUseMouseForTouch)
    {
        if (!bMouseTouchHeld)
        {
            // The flag takes the controller's answer: a refused touch is not held, and another
            // press tries again, while a press during a held touch starts no second one.
            bMouseTouchHeld = Target->InputTouch(ETouchIndex::Touch1, ETouchType::Began, CursorLocation);
        }
        return bMouseTouchHeld;
    }
    return Target->InputKey(Key, IE_Pressed);
}

bool FInputDevice::KeyUp(const FKey& Key)
{
    APlayerController* const Target = Controller.Get();
    if (!Target)
    {
        return false;
    }
    // Tests the flag and not the setting, so a touch still ends if the setting was turned off
    // while the button was down.
    if (Key == EKeys::LeftMouseButton && bMouseTouchHeld)
    {
        bMouseTouchHeld = false;
        return Target->InputTouch(ETouchIndex::Touch1, ETouchType::Ended, CursorLocation);
    }
    return Target->InputKey(Key, IE_Released);
}

bool FInputDevice::SetAxis(const FKey& Key, float Value)
{
    APlayerController* const Target = Controller.Get();
    return Target && Target->InputAxis(Key, Value);
}

bool FInputDevice::Touch(ETouchIndex::Type FingerIndex, ETouchType::Type Type, const FVector2D& Location)
{
    APlayerController* const Target = Controller.Get();
    // MAX_TOUCHES and NumTypes are upper bounds and are themselves refused.
    const bool bKnownFinger = FingerIndex >= ETouchIndex::Touch1 && FingerIndex < ETouchIndex::MAX_TOUCHES;
    const bool bKnownType = Type >= ETouchType::Began && Type < ETouchType::NumTypes;
    return Target && bKnownFinger && bKnownType && Target->InputTouch(FingerIndex, Type, Location);
}
