#pragma once

#include "support/TestContent.h"

// The crosshair texture's path, as the HUD names it.
inline constexpr const char* CrosshairPath =
    "/Game/Human/FirstPerson/Textures/FirstPersonCrosshair.FirstPersonCrosshair";
