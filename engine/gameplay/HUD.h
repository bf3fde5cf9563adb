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

    // The engine's per-frame HUD pass: draws only while there is a canvas
    // and the flags allow it.
    void PostRender();
    // The frame's drawing; the base ends by raising ReceiveDrawHUD with the
    // canvas's size.
    virtual void DrawHUD();

    // Set by the engine while the HUD draws.
    UCanvas* Canvas = nullptr;
    bool bShowHUD = true;
    bool bShowDebugInfo = false;
};
