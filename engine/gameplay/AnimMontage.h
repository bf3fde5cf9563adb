#pragma once

#include "object/Object.h"

// An animation played on a skeletal mesh.
class UAnimMontage : public UObject
{
    DECLARE_REFLECTED_CLASS(UAnimMontage, UObject)
public:
    UAnimMontage();
};
