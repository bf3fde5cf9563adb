#include "gameplay/SoundBase.h"

#include "object/EngineClass.h"
#include "world/EnginePackage.h"

USoundBase::USoundBase() = default;

namespace
{
constexpr FClassDescriptor SoundBaseDescriptor =
    MakeEngineClassDescriptor<USoundBase, &BuildEnginePackage>(EngineAssetDescriptorFlags);
constexpr FEngineClassParams SoundBaseParams{
    &GetEnginePackageName,          TEXT("USoundBase"),          CLASS_Intrinsic, TEXT("Engine"),
    &UObject::AddReferencedObjects, &UObject::GetOrRegisterClass};
} // namespace

IMPLEMENT_ENGINE_CLASS(USoundBase, SoundBaseParams, SoundBaseDescriptor)
