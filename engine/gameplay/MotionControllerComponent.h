#pragma once

#include "core/Name.h"
#include "world/PrimitiveComponent.h"

// Follows a tracked motion controller.
class UMotionControllerComponent : public UPrimitiveComponent
{
    DECLARE_REFLECTED_CLASS(UMotionControllerComponent, UPrimitiveComponent)
public:
    UMotionControllerComponent();

    // The tracked source: "Left" or "Right".
    FName MotionSource;
};
