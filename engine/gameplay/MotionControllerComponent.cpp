#include "gameplay/MotionControllerComponent.h"

#include "object/EngineClass.h"
#include "world/EnginePackage.h"

UMotionControllerComponent::UMotionControllerComponent() : MotionSource(TEXT("Left")) {}

namespace
{
constexpr FClassDescriptor MotionControllerComponentDescriptor =
    MakeEngineClassDescriptor<UMotionControllerComponent, &BuildEnginePackage>(EngineComponentDescriptorFlags);
constexpr FEngineClassParams MotionControllerComponentParams{
    &GetEnginePackageName, TEXT("UMotionControllerComponent"), CLASS_Intrinsic,
    TEXT("Engine"),        &UObject::AddReferencedObjects,     &UPrimitiveComponent::GetOrRegisterClass};
} // namespace

IMPLEMENT_ENGINE_CLASS(UMotionControllerComponent, MotionControllerComponentParams, MotionControllerComponentDescriptor)
