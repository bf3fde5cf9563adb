#include "world/SphereComponent.h"

#include "object/EngineClass.h"
#include "world/EnginePackage.h"

#include <cstddef>
#include <iterator>

USphereComponent::USphereComponent() = default;

bool USphereComponent::GetCollisionShape(FCollisionShape& OutShape) const
{
    OutShape = FCollisionShape::MakeSphere(SphereRadius);
    return true;
}

namespace
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FFloatPropertyDescriptor SphereRadiusProperty = EngineFloatProperty(
    "SphereRadius", CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic,
    offsetof(USphereComponent, SphereRadius));
#pragma GCC diagnostic pop

constexpr const FPropertyDescriptor* SphereComponentProperties[] = {&SphereRadiusProperty};
constexpr FClassDescriptor SphereComponentDescriptor = MakeEngineClassDescriptor<USphereComponent, &BuildEnginePackage>(
    EngineComponentDescriptorFlags, SphereComponentProperties, std::size(SphereComponentProperties));
constexpr FEngineClassParams SphereComponentParams{&GetEnginePackageName,
                                                   TEXT("USphereComponent"),
                                                   CLASS_Intrinsic,
                                                   TEXT("Engine"),
                                                   &USceneComponent::AddReferencedObjects,
                                                   &UPrimitiveComponent::GetOrRegisterClass};
} // namespace

IMPLEMENT_ENGINE_CLASS(USphereComponent, SphereComponentParams, SphereComponentDescriptor)
