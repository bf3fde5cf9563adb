#include "gameplay/AnimMontage.h"

#include "object/EngineClass.h"
#include "world/EnginePackage.h"

UAnimMontage::UAnimMontage() = default;

namespace
{
constexpr FClassDescriptor AnimMontageDescriptor =
    MakeEngineClassDescriptor<UAnimMontage, &BuildEnginePackage>(EngineAssetDescriptorFlags);
constexpr FEngineClassParams AnimMontageParams{
    &GetEnginePackageName, TEXT("UAnimMontage"),           CLASS_Intrinsic,
    TEXT("Engine"),        &UObject::AddReferencedObjects, &UObject::GetOrRegisterClass};
} // namespace

IMPLEMENT_ENGINE_CLASS(UAnimMontage, AnimMontageParams, AnimMontageDescriptor)
