/*
 * Draws the crosshair: the constructor copies the texture from a finder that looks it up once per
 * process, and DrawHUD draws it after the base's own drawing, or skips it when the texture or its
 * resource is null.
 */
#include "vuskHUD.h"

#include "gameplay/Canvas.h"
#include "gameplay/CanvasItem.h"
#include "gameplay/Texture2D.h"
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

    if (!CrosshairTexture || !CrosshairTexture->GetResource())
    {
        return;
    }

    // On a 1280 x 720 canvas the centre is (640, 360), so the tile starts at (640, 380).
    const FVector2D Center{Canvas->ClipX * 0.5f, Canvas->ClipY * 0.5f};
    // The crosshair's top-left corner, not its middle, sits at the centre.
    const FVector2D CrosshairDrawPosition{Center.X, Center.Y + 20.0f};

    FCanvasTileItem TileItem(CrosshairDrawPosition, CrosshairTexture->GetResource(),
                             FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
    TileItem.BlendMode = SE_BLEND_TRANSLUCENT;
    Canvas->DrawItem(TileItem);
}
