#pragma once

#include "object/Object.h"

// An animation played on a skeletal mesh through its animation instance.
class UAnimMontage : public UObject
{
    DECLARE_REFLECTED_CLASS(UAnimMontage, UObject)
public:
    UAnimMontage();

    // Seconds, at a play rate of 1.
    float GetPlayLength() const { return SequenceLength; }

    float SequenceLength = 0.f;
};
