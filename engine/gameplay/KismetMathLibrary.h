#pragma once

#include "core/Math.h"

// The engine's math functions, as content and gameplay code call them.
class UKismetMathLibrary
{
public:
    // A turned by B, by the one rotation rule of the engine: yaw 90 turns +X
    // into +Y, positive pitch lifts +X toward +Z, roll 90 turns +Y into -Z.
    static FVector GreaterGreater_VectorRotator(FVector A, FRotator B) { return B.RotateVector(A); }
};
