#pragma once

#include "world/Actor.h"

class UCanvas;

// A player's heads-up display, drawn on its canvas every frame.
class AHUD : public AActor
{
    DECLARE_REFLECTED_CLASS(AHUD, AActor)
public:
    AHUD();
    explicit AHUD(const FObjectInitializer& ObjectInitializer);

    // Set by the engine while the HUD draws.
    UCanvas* Canvas = nullptr;
};
