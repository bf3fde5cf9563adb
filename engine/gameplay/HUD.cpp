#include "gameplay/HUD.h"

#include "world/EnginePackage.h"

AHUD::AHUD() : AHUD(FObjectInitializer::Get()) {}

AHUD::AHUD(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}

void AHUD::PostRender()
{
    if (Canvas && bShowHUD && !bShowDebugInfo)
    {
        DrawHUD();
    }
}

void AHUD::DrawHUD() {}

namespace
{
// A HUD is made per player, never saved or placed, and reads configuration.
constexpr EClassFlags HUDRegistrationFlags = CLASS_Intrinsic | CLASS_Transient | CLASS_Config;
constexpr EClassFlags HUDDescriptorFlags =
    EngineClassDescriptorFlags | CLASS_NotPlaceable | CLASS_Transient | CLASS_Config;
static_assert(HUDRegistrationFlags == 0x1000000C && HUDDescriptorFlags == 0x009002AC);

} // namespace

IMPLEMENT_REFLECTED_CLASS(AHUD, EngineClassPackage,
                          {.RegistrationFlags = HUDRegistrationFlags,
                           .ConfigName = TEXT("Game"),
                           .DescriptorFlags = HUDDescriptorFlags})
