/*
 * Gives a component a capsule shape built from its radius and half height, and exposes those two
 * numbers to reflection.
 */
#include "world/CapsuleComponent.h"

#include "object/EngineMembers.h"
#include "world/EnginePackage.h"

#include <cstddef>

UCapsuleComponent::UCapsuleComponent() = default;

bool UCapsuleComponent::GetCollisionShape(FCollisionShape& OutShape) const
{
    // Radius goes first, although the members are declared the other way round; both are floats,
    // so a swap would still compile. The defaults 22 and 44 leave a cylinder reaching 44 - 22 = 22
    // from the centre each way.
    OutShape = FCollisionShape::MakeCapsule(CapsuleRadius, CapsuleHalfHeight);
    return true;
}

namespace
{
constexpr EPropertyFlags ShapeFlags =
    CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// The offset must belong to the member named in the string, or an edit would land in the other
// float.
constexpr FFloatPropertyDescriptor CapsuleRadiusProperty =
    EngineFloatProperty("CapsuleRadius", ShapeFlags, offsetof(UCapsuleComponent, CapsuleRadius));
constexpr FFloatPropertyDescriptor CapsuleHalfHeightProperty =
    EngineFloatProperty("CapsuleHalfHeight", ShapeFlags, offsetof(UCapsuleComponent, CapsuleHalfHeight));
#pragma GCC diagnostic pop

constexpr const FPropertyDescriptor* CapsuleComponentProperties[] = {&CapsuleRadiusProperty,
                                                                     &CapsuleHalfHeightProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(UCapsuleComponent, EngineClassPackage,
                          {.DescriptorFlags = EngineComponentDescriptorFlags, .Properties = CapsuleComponentProperties})
