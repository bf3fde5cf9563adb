/*
 * Registers the texture class and swaps in a decoded image once its size matches its texels.
 */
#include "gameplay/Texture2D.h"

#include "world/EnginePackage.h"

UTexture2D::UTexture2D() = default;

bool UTexture2D::SetDecodedTexels(int32 InSizeX, int32 InSizeY, std::vector<FColor> Texels)
{
    // Multiplied in 64 bits: in 32 bits, 65536 × 65536 would wrap to 0 and match an empty buffer.
    if (InSizeX <= 0 || InSizeY <= 0 ||
        static_cast<uint64>(InSizeX) * static_cast<uint64>(InSizeY) != static_cast<uint64>(Texels.size()))
    {
        return false;
    }
    Resource = std::make_unique<FTextureResource>(InSizeX, InSizeY, std::move(Texels));
    return true;
}

IMPLEMENT_REFLECTED_CLASS(UTexture2D, EngineClassPackage, {.DescriptorFlags = EngineAssetDescriptorFlags})
