#pragma once

#include "core/Log.h"
#include "gameplay/InputSettings.h"

#include <vector>

class FConfigFile;

DECLARE_LOG_CATEGORY_EXTERN(LogInput, Log, All);

// The project's input configuration, Config/Input.ini:
//
//   [/Script/Engine.InputSettings]
//   bUseMouseForTouch=False
//   +ActionMappings=(ActionName="Jump",Key=SpaceBar)
//   +AxisMappings=(AxisName="MoveForward",Key=W,Scale=1.0)
//
//   [/Script/Engine.PlayerController]
//   InputYawScale=1.0
//   InputPitchScale=1.0
//
// An action mapping has the fields ActionName and Key; an axis mapping
// AxisName, Key and Scale (1.0 when left out). A key is one of the engine's
// key names (EKeys); an action takes a button, not an axis. A mapping that
// is malformed, has a field of another name, an unknown key or a scale that
// is not a finite number is reported as "file:line: fault" and left out; the
// rest still load. A flag or a look scale that does not read as one is
// reported the same way and keeps its default.
struct FInputConfig
{
    bool bUseMouseForTouch = false;
    std::vector<FInputActionKeyMapping> ActionMappings;
    std::vector<FInputAxisKeyMapping> AxisMappings;
    // Degrees of control rotation per unit of yaw or pitch input.
    float InputYawScale = 1.f;
    float InputPitchScale = 1.f;

    static FInputConfig Read(const FConfigFile& File);

    // What start-up loaded: the values every new UInputSettings and player
    // controller starts with.
    static const FInputConfig& GetLoaded();
    static void SetLoaded(FInputConfig Config);
    // Reads the project's Config/Input.ini into the loaded values; a missing
    // file is reported and leaves the defaults.
    static void LoadProjectConfig();
};
