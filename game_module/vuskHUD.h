#pragma once

#include "gameplay/HUD.h"

class UTexture2D;

// The crosshair HUD.
class AvuskHUD : public AHUD
{
    DECLARE_REFLECTED_CLASS(AvuskHUD, AHUD)
public:
    AvuskHUD();

    void DrawHUD() override;

private:
    UTexture2D* CrosshairTexture;

    // The tests' way to the crosshair texture; defined only in the tests.
    friend struct FvuskHUDTestAccess;
};
