/*
 * Fills each new settings object from the loaded input configuration and registers its class, with
 * the mouse-for-touch flag as the one property listed for reflection.
 */
#include "gameplay/InputSettings.h"

#include "gameplay/InputConfig.h"
#include "object/EngineMembers.h"
#include "world/EnginePackage.h"

UInputSettings::UInputSettings()
{
    const FInputConfig& Loaded = FInputConfig::GetLoaded();
    bUseMouseForTouch = Loaded.bUseMouseForTouch;
    ActionMappings = Loaded.ActionMappings;
    AxisMappings = Loaded.AxisMappings;
}

UInputSettings* UInputSettings::GetInputSettings()
{
    // UPlayerInput takes its default mappings from this shared object, so a change made through
    // the pointer reaches key maps that are restored to defaults afterwards.
    return static_cast<UInputSettings*>(GetOrRegisterClass()->GetDefaultObject(true));
}

namespace
{
// The reflection finds the flag by setting it in zero-filled memory, which
// holds no object yet.
__attribute__((no_sanitize("vptr"))) void SetUseMouseForTouch(void* Object)
{
    static_cast<UInputSettings*>(Object)->bUseMouseForTouch = true;
}

constexpr FBoolPropertyDescriptor UseMouseForTouchProperty =
    EngineBoolProperty("bUseMouseForTouch", CPF_Edit | CPF_Config | CPF_NativeAccessSpecifierPublic,
                       sizeof(UInputSettings), &SetUseMouseForTouch);
// The two mapping arrays have no descriptor here; they get their values only from the copies in
// the constructor.
constexpr const FPropertyDescriptor* InputSettingsProperties[] = {&UseMouseForTouchProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(UInputSettings, EngineClassPackage,
                          {.ConfigName = TEXT("Input"),
                           .DescriptorFlags = CLASS_Native | CLASS_RequiredAPI | CLASS_Config,
                           .DescriptorConfigName = "Input",
                           .Properties = InputSettingsProperties})
