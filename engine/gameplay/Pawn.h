#pragma once

#include "world/Actor.h"

// An actor a player or an AI can control.
class APawn : public AActor
{
    DECLARE_REFLECTED_CLASS(APawn, AActor)
public:
    APawn();
    explicit APawn(const FObjectInitializer& ObjectInitializer);
};
