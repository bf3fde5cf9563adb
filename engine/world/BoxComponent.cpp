#include "world/BoxComponent.h"

#include "object/EngineClass.h"
#include "world/CoreStructs.h"
#include "world/EnginePackage.h"

#include <cstddef>
#include <iterator>

UBoxComponent::UBoxComponent() = default;

bool UBoxComponent::GetCollisionShape(FCollisionShape& OutShape) const
{
    OutShape = FCollisionShape::MakeBox(BoxExtent);
    return true;
}

namespace
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FStructPropertyDescriptor BoxExtentProperty = EngineStructProperty(
    "BoxExtent", CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic,
    offsetof(UBoxComponent, BoxExtent), &TBaseStructure<FVector>::Get);
#pragma GCC diagnostic pop

constexpr const FPropertyDescriptor* BoxComponentProperties[] = {&BoxExtentProperty};
constexpr FClassDescriptor BoxComponentDescriptor = MakeEngineClassDescriptor<UBoxComponent, &BuildEnginePackage>(
    EngineComponentDescriptorFlags, BoxComponentProperties, std::size(BoxComponentProperties));
constexpr FEngineClassParams BoxComponentParams{&GetEnginePackageName,
                                                TEXT("UBoxComponent"),
                                                CLASS_Intrinsic,
                                                TEXT("Engine"),
                                                &USceneComponent::AddReferencedObjects,
                                                &UPrimitiveComponent::GetOrRegisterClass};
} // namespace

IMPLEMENT_ENGINE_CLASS(UBoxComponent, BoxComponentParams, BoxComponentDescriptor)
