#pragma once

// The tests' access to the HUD's private, unreflected crosshair texture.
#include "vuskHUD.h"

struct FvuskHUDTestAccess
{
    static UTexture2D* GetCrosshairTexture(const AvuskHUD& HUD) { return HUD.CrosshairTexture; }
    static void SetCrosshairTexture(AvuskHUD& HUD, UTexture2D* Texture) { HUD.CrosshairTexture = Texture; }
};
