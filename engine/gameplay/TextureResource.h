#pragma once

#include "core/Color.h"

#include <vector>

// A decoded image as drawing reads it: its size in pixels and its texels,
// row by row from the top, each row left to right.
class FTextureResource
{
public:
    // Texels must hold SizeX × SizeY colours; both sizes are positive.
    FTextureResource(int32 InSizeX, int32 InSizeY, std::vector<FColor> InTexels)
        : SizeX(InSizeX), SizeY(InSizeY), Texels(std::move(InTexels))
    {}

    int32 GetSizeX() const { return SizeX; }
    int32 GetSizeY() const { return SizeY; }
    const FColor* GetRow(int32 Y) const { return Texels.data() + static_cast<size_t>(Y) * static_cast<size_t>(SizeX); }
    const FColor& GetTexel(int32 X, int32 Y) const { return GetRow(Y)[X]; }

private:
    int32 SizeX;
    int32 SizeY;
    std::vector<FColor> Texels;
};
