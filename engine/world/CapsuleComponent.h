#pragma once

#include "world/PrimitiveComponent.h"

// An upright capsule: a cylinder of CapsuleRadius capped by half spheres,
// CapsuleHalfHeight from the centre to either tip.
class UCapsuleComponent : public UPrimitiveComponent
{
    DECLARE_REFLECTED_CLASS(UCapsuleComponent, UPrimitiveComponent)
public:
    UCapsuleComponent();

    bool GetCollisionShape(FCollisionShape& OutShape) const override;

    float CapsuleHalfHeight = 44.f;
    float CapsuleRadius = 22.f;
};
