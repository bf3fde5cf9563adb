#pragma once

#include "gameplay/InputCoreTypes.h"
#include "object/Object.h"

#include <vector>

// A key that triggers an action.
struct FInputActionKeyMapping
{
    FName ActionName;
    FKey Key;
    bool operator==(const FInputActionKeyMapping&) const = default;
};

// A key that drives an axis: the axis takes the key's value times Scale.
struct FInputAxisKeyMapping
{
    FName AxisName;
    FKey Key;
    float Scale = 1.f;
    bool operator==(const FInputAxisKeyMapping&) const = default;
};

// The project's input settings, from its input configuration (see
// InputConfig.h). Every new object, the class default object included,
// starts with the values the configuration loaded at start-up.
class UInputSettings : public UObject
{
    DECLARE_REFLECTED_CLASS(UInputSettings, UObject)
public:
    UInputSettings();

    // The class default object, made when there is none yet.
    static UInputSettings* GetInputSettings();

    // The left mouse button acts as the first finger of a touch screen.
    bool bUseMouseForTouch = false;
    std::vector<FInputActionKeyMapping> ActionMappings;
    std::vector<FInputAxisKeyMapping> AxisMappings;
};
