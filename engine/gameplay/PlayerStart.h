#pragma once

#include "world/Actor.h"

// Where a player's pawn may start: its location and its facing. It has no
// collision of its own, so it never stands in the way of the pawn.
class APlayerStart : public AActor
{
    DECLARE_REFLECTED_CLASS(APlayerStart, AActor)
public:
    APlayerStart();
};
