#include "vuskHUD.h"

#include "object/ObjectInitializer.h"
#include "vuskFinders.h"

AvuskHUD::AvuskHUD() : AHUD(FObjectInitializer::Get())
{
    static FObjectFinder<UTexture2D> CrosshairTextureFinder(
        TEXT("/Game/Human/FirstPerson/Textures/FirstPersonCrosshair.FirstPersonCrosshair"));
    CrosshairTexture = CrosshairTextureFinder.FoundObject;
}

void AvuskHUD::DrawHUD()
{
    Super::DrawHUD();
}
