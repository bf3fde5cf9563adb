#pragma once

#include "gameplay/CanvasImage.h"
#include "object/Object.h"

class FCanvasItem;

// What a HUD draws on: a software RGBA8 image of the canvas's size.
class UCanvas : public UObject
{
    DECLARE_REFLECTED_CLASS(UCanvas, UObject)
public:
    UCanvas();

    // What every pixel is at the start of a frame: opaque black.
    static constexpr FColor ClearColor{0, 0, 0, 255};

    // Sizes the canvas (a size below 0 counts as 0) and begins a frame on it.
    void Init(int32 InSizeX, int32 InSizeY);
    // Clears every pixel, and makes the whole canvas the drawable area again.
    void BeginFrame();

    void DrawItem(FCanvasItem& Item);

    const FCanvasImage& GetImage() const { return Image; }

    // The drawable area's width and height in pixels.
    float ClipX = 0.f;
    float ClipY = 0.f;
    // The canvas's width and height in pixels.
    int32 SizeX = 0;
    int32 SizeY = 0;

private:
    FCanvasImage Image;
};
