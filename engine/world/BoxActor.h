#pragma once

#include "world/Actor.h"

class UBoxComponent;

// A box placed in a level: floors, walls, crates. Its root is its box
// "BoxComponent"; the level sets its size, collision and physics.
class ABoxActor : public AActor
{
    DECLARE_REFLECTED_CLASS(ABoxActor, AActor)
public:
    ABoxActor();

    UBoxComponent* BoxComponent = nullptr;
};
