#pragma once

#include "world/PrimitiveComponent.h"

class USkeletalMeshComponent : public UPrimitiveComponent
{
    DECLARE_REFLECTED_CLASS(USkeletalMeshComponent, UPrimitiveComponent)
public:
    USkeletalMeshComponent();
};
