/*
 * Gives a component a box shape for its physics body and exposes the box's size to reflection as
 * an editable vector.
 */
#include "world/BoxComponent.h"

#include "object/EngineMembers.h"
#include "world/CoreStructs.h"
#include "world/EnginePackage.h"

#include <cstddef>

UBoxComponent::UBoxComponent() = default;

bool UBoxComponent::GetCollisionShape(FCollisionShape& OutShape) const
{
    // BoxExtent holds half sizes, so the default of 32 makes a box 64 across.
    OutShape = FCollisionShape::MakeBox(BoxExtent);
    return true;
}

namespace
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// The offset ties the property to the member; offsetof on a class with virtual functions is what
// the silenced warning is about.
constexpr FStructPropertyDescriptor BoxExtentProperty = EngineStructProperty(
    "BoxExtent", CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic,
    offsetof(UBoxComponent, BoxExtent), &TBaseStructure<FVector>::Get);
#pragma GCC diagnostic pop

constexpr const FPropertyDescriptor* BoxComponentProperties[] = {&BoxExtentProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(UBoxComponent, EngineClassPackage,
                          {.DescriptorFlags = EngineComponentDescriptorFlags, .Properties = BoxComponentProperties})
