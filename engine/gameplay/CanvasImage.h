#pragma once

#include "core/Color.h"

#include <algorithm>
#include <cstddef>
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
        MarkClean(Fill);
    }
    // Every pixel takes the colour. Only the rows handed out for writing
    // since the last fill of the same colour are written again: a HUD that
    // draws a crosshair on a clear canvas every frame clears a few rows, not
    // the whole image.
    void Fill(FColor Colour)
    {
        if (bFilled && Colour == FilledWith)
        {
            if (DirtyBegin >= DirtyEnd)
            {
                return;
            }
            const size_t Width = static_cast<size_t>(SizeX);
            std::fill(Pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(DirtyBegin) * Width),
                      Pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(DirtyEnd) * Width), Colour);
        }
        else
        {
            std::fill(Pixels.begin(), Pixels.end(), Colour);
        }
        MarkClean(Colour);
    }

    int32 GetSizeX() const { return SizeX; }
    int32 GetSizeY() const { return SizeY; }
    // The row, to write: until the next fill it counts as drawn on.
    FColor* GetRow(int32 Y)
    {
        DirtyBegin = std::min(DirtyBegin, Y);
        DirtyEnd = std::max(DirtyEnd, Y + 1);
        return Pixels.data() + static_cast<size_t>(Y) * static_cast<size_t>(SizeX);
    }
    const FColor* GetRow(int32 Y) const { return Pixels.data() + static_cast<size_t>(Y) * static_cast<size_t>(SizeX); }
    FColor& GetPixel(int32 X, int32 Y) { return GetRow(Y)[X]; }
    const FColor& GetPixel(int32 X, int32 Y) const { return GetRow(Y)[X]; }
    // The RGBA8 bytes of every pixel, in order.
    const uint8* GetBytes() const { return reinterpret_cast<const uint8*>(Pixels.data()); }

private:
    void MarkClean(FColor Colour)
    {
        bFilled = true;
        FilledWith = Colour;
        DirtyBegin = SizeY;
        DirtyEnd = 0;
    }

    int32 SizeX = 0;
    int32 SizeY = 0;
    std::vector<FColor> Pixels;
    // Every pixel outside the rows [DirtyBegin, DirtyEnd) is FilledWith.
    FColor FilledWith;
    bool bFilled = false;
    int32 DirtyBegin = 0;
    int32 DirtyEnd = 0;
};
