/*
 * Gives a sphere component its collision shape, built from SphereRadius, and registers that radius
 * as a reflected property.
 */
#include "world/SphereComponent.h"

#include "object/EngineMembers.h"
#include "world/EnginePackage.h"

#include <cstddef>

USphereComponent::USphereComponent() = default;

bool USphereComponent::GetCollisionShape(FCollisionShape& OutShape) const
{
    // Built from the field at each call, so a changed radius shows at the next query; true tells
    // the caller that OutShape was filled.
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
} // namespace

IMPLEMENT_REFLECTED_CLASS(USphereComponent, EngineClassPackage,
                          {.DescriptorFlags = EngineComponentDescriptorFlags, .Properties = SphereComponentProperties})
