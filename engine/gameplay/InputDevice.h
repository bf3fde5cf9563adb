#pragma once

#include "core/Math.h"
#include "gameplay/InputCoreTypes.h"
#include "object/WeakObjectPtr.h"

class APlayerController;

// The local player's devices as tests and headless play drive them: buttons
// going down and up, axis values, touches. Whatever is reported between two
// steps reaches the controller's player input for the next one. Each call
// returns false, and reports nothing, for a key that cannot take it (an
// unknown key, a button given a value, an axis pressed), a finger out of
// range, or a controller that is gone or has no player input.
//
// While the input settings let the mouse act as touch, the left mouse button
// is the first finger of a touch screen at the cursor: its press is a touch
// of Touch1 that begins, its release one that ends, and it never reaches the
// game as a key, so one click never fires twice.
class FInputDevice
{
public:
    explicit FInputDevice(APlayerController* InController);

    bool KeyDown(const FKey& Key);
    bool KeyUp(const FKey& Key);
    // Held from now until the next value for the same axis.
    bool SetAxis(const FKey& Key, float Value);
    bool Touch(ETouchIndex::Type FingerIndex, ETouchType::Type Type, const FVector2D& Location);

    // Where the mouse's touches land; the origin until set.
    void SetCursorLocation(const FVector2D& Location) { CursorLocation = Location; }
    const FVector2D& GetCursorLocation() const { return CursorLocation; }
    APlayerController* GetController() const;

private:
    TWeakObjectPtr<APlayerController> Controller;
    FVector2D CursorLocation;
    // The left button's press went to the game as a touch, so its release does too.
    bool bMouseTouchHeld = false;
};
