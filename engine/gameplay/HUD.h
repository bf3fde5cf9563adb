#pragma once

#include "world/Actor.h"

class UCanvas;

// The parameters of the script event ReceiveDrawHUD, laid out as its
// reflected function's parameter block.
struct FReceiveDrawHUDParms
{
    int32 SizeX = 0;
    int32 SizeY = 0;
};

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

    // The script event of the frame's drawing. The base declares it without
    // a body; it runs only on a class that gives it one.
    void ReceiveDrawHUD(int32 SizeX, int32 SizeY);
    static UFunction* BuildReceiveDrawHUDFunction();

    // Set by the engine while the HUD draws.
    UCanvas* Canvas = nullptr;
    bool bShowHUD = true;
    bool bShowDebugInfo = false;
};
