#include "gameplay/Texture2D.h"

#include "object/EngineClass.h"
#include "world/EnginePackage.h"

UTexture2D::UTexture2D() = default;

namespace
{
constexpr FClassDescriptor Texture2DDescriptor =
    MakeEngineClassDescriptor<UTexture2D, &BuildEnginePackage>(EngineAssetDescriptorFlags);
constexpr FEngineClassParams Texture2DParams{
    &GetEnginePackageName,          TEXT("UTexture2D"),          CLASS_Intrinsic, TEXT("Engine"),
    &UObject::AddReferencedObjects, &UObject::GetOrRegisterClass};
} // namespace

IMPLEMENT_ENGINE_CLASS(UTexture2D, Texture2DParams, Texture2DDescriptor)
