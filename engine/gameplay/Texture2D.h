#pragma once

#include "gameplay/TextureResource.h"
#include "object/Object.h"

#include <memory>

// An image. It has a render resource, which drawing reads, once its image
// has decoded; until then it has none and its size is 0 × 0.
class UTexture2D : public UObject
{
    DECLARE_REFLECTED_CLASS(UTexture2D, UObject)
public:
    UTexture2D();

    // Null until the image has decoded.
    const FTextureResource* GetResource() const { return Resource.get(); }
    int32 GetSizeX() const { return Resource ? Resource->GetSizeX() : 0; }
    int32 GetSizeY() const { return Resource ? Resource->GetSizeY() : 0; }

    // Gives the texture its decoded image, replacing the resource it had.
    // Texels are RGBA8, row by row from the top. False, and the texture
    // unchanged, when a size is not positive or Texels does not hold
    // SizeX × SizeY of them.
    bool SetDecodedTexels(int32 InSizeX, int32 InSizeY, std::vector<FColor> Texels);

private:
    std::unique_ptr<FTextureResource> Resource;
};
