#pragma once

#include "core/Color.h"

#include <vector>

// The pixels a canvas draws into: RGBA8, row by row from the top, each row
// left to right, with nothing between rows.
class FCanvasImage
{
public:
    FCanvasImage() = default;
    FCanvasImage(int32 InSizeX, int32 InSizeY, FColor Fill = {}) { Reset(InSizeX, InSizeY, Fill); }

    // Resizes the image (a negative size counts as 0) and fills every pixel.
    void Reset(int32 InSizeX, int32 InSizeY, FColor Fill = {})
    {
        SizeX = InSizeX > 0 ? InSizeX : 0;
        SizeY = InSizeY > 0 ? InSizeY : 0;
        Pixels.assign(static_cast<size_t>(SizeX) * static_cast<size_t>(SizeY), Fill);
    }
    void Fill(FColor Colour) { Pixels.assign(Pixels.size(), Colour); }

    int32 GetSizeX() const { return SizeX; }
    int32 GetSizeY() const { return SizeY; }
    FColor* GetRow(int32 Y) { return Pixels.data() + static_cast<size_t>(Y) * static_cast<size_t>(SizeX); }
    const FColor* GetRow(int32 Y) const { return Pixels.data() + static_cast<size_t>(Y) * static_cast<size_t>(SizeX); }
    FColor& GetPixel(int32 X, int32 Y) { return GetRow(Y)[X]; }
    const FColor& GetPixel(int32 X, int32 Y) const { return GetRow(Y)[X]; }
    // The RGBA8 bytes of every pixel, in order.
    const uint8* GetBytes() const { return reinterpret_cast<const uint8*>(Pixels.data()); }

private:
    int32 SizeX = 0;
    int32 SizeY = 0;
    std::vector<FColor> Pixels;
};
