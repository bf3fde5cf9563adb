#include "gameplay/Texture2D.h"

#include "world/EnginePackage.h"

UTexture2D::UTexture2D() = default;

IMPLEMENT_REFLECTED_CLASS(UTexture2D, EngineClassPackage, {.DescriptorFlags = EngineAssetDescriptorFlags})
