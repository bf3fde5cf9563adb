/*
 * Gives a HUD its drawing surface: Init sizes the image, BeginFrame readies it for a frame, and
 * items then draw themselves into it.
 */
#include "gameplay/Canvas.h"

#include "gameplay/CanvasItem.h"
#include "world/EnginePackage.h"

UCanvas::UCanvas() = default;

void UCanvas::Init(int32 InSizeX, int32 InSizeY)
{
    Image.Reset(InSizeX, InSizeY, ClearColor);
    // Read back from the image, which turns negative sizes into 0. This must precede BeginFrame,
    // which sets the clip area from these sizes.
    SizeX = Image.GetSizeX();
    SizeY = Image.GetSizeY();
    BeginFrame();
}

void UCanvas::BeginFrame()
{
    Image.Fill(ClearColor);
    ClipX = static_cast<float>(SizeX);
    ClipY = static_cast<float>(SizeY);
}

void UCanvas::DrawItem(FCanvasItem& Item)
{
    Item.Draw(Image);
}

namespace
{
// A canvas belongs to the frame that draws on it and is never saved.
constexpr EClassFlags CanvasRegistrationFlags = CLASS_Intrinsic | CLASS_Transient;
constexpr EClassFlags CanvasDescriptorFlags = EngineAssetDescriptorFlags | CLASS_Transient;
} // namespace

IMPLEMENT_REFLECTED_CLASS(UCanvas, EngineClassPackage,
                          {.RegistrationFlags = CanvasRegistrationFlags, .DescriptorFlags = CanvasDescriptorFlags})
