#pragma once

#include "core/Name.h"
#include "world/PrimitiveComponent.h"

// The names of the tracked sources of the two hands.
struct FXRMotionControllerBase
{
    static const FName LeftHandSourceId;
    static const FName RightHandSourceId;
};

// Follows a tracked motion controller. This engine has no tracking device,
// so the component keeps the relative transform it was given.
class UMotionControllerComponent : public UPrimitiveComponent
{
    DECLARE_REFLECTED_CLASS(UMotionControllerComponent, UPrimitiveComponent)
public:
    UMotionControllerComponent();

    // The tracked source, by default the left hand's.
    FName MotionSource;
};
