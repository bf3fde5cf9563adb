#pragma once

#include "world/PrimitiveComponent.h"

// A box BoxExtent from its centre to each face: walls, floors and crates.
class UBoxComponent : public UPrimitiveComponent
{
    DECLARE_REFLECTED_CLASS(UBoxComponent, UPrimitiveComponent)
public:
    UBoxComponent();

    bool GetCollisionShape(FCollisionShape& OutShape) const override;

    FVector BoxExtent = FVector(32.f, 32.f, 32.f);
};
