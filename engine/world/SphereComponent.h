/*
 * Declares a primitive whose collision shape is a sphere, 32 units in radius by default.
 */
#pragma once

#include "world/PrimitiveComponent.h"

class USphereComponent : public UPrimitiveComponent
{
    DECLARE_REFLECTED_CLASS(USphereComponent, UPrimitiveComponent)
public:
    USphereComponent();

    bool GetCollisionShape(FCollisionShape& OutShape) const override;

    float SphereRadius = 32.f;
};
