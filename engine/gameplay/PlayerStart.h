#pragma once

#include "world/Actor.h"

// A place a level offers a player's pawn: the pawn starts at its location,
// facing its yaw, and the player's view starts along its rotation.
class APlayerStart : public AActor
{
    DECLARE_REFLECTED_CLASS(APlayerStart, AActor)
public:
    APlayerStart();
    explicit APlayerStart(const FObjectInitializer& ObjectInitializer);
};
