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
    // Tests only.
    friend struct FvuskHUDTestAccess;

    // The texture the lookup found, or empty. Not reflected: the lookup keeps
    // it alive, in the root set.
    UTexture2D* CrosshairTexture;
};
