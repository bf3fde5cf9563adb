#include "gameplay/SkeletalMeshComponent.h"

#include "object/EngineClass.h"
#include "world/EnginePackage.h"

USkeletalMeshComponent::USkeletalMeshComponent() = default;

namespace
{
constexpr FClassDescriptor SkeletalMeshComponentDescriptor =
    MakeEngineClassDescriptor<USkeletalMeshComponent, &BuildEnginePackage>(EngineComponentDescriptorFlags);
constexpr FEngineClassParams SkeletalMeshComponentParams{
    &GetEnginePackageName, TEXT("USkeletalMeshComponent"), CLASS_Intrinsic,
    TEXT("Engine"),        &UObject::AddReferencedObjects, &UPrimitiveComponent::GetOrRegisterClass};
} // namespace

IMPLEMENT_ENGINE_CLASS(USkeletalMeshComponent, SkeletalMeshComponentParams, SkeletalMeshComponentDescriptor)
