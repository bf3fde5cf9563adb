/*
 * Turns a camera to its pawn's control rotation from the component tick, and exposes the switch
 * for this to reflection. The flag is read again on each tick, so changing it takes effect at the
 * next one.
 */
#include "gameplay/CameraComponent.h"

#include "gameplay/Pawn.h"
#include "object/EngineMembers.h"
#include "world/EnginePackage.h"

#include <cstddef>

UCameraComponent::UCameraComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.StepPhase = EWorldStepPhase::GameplayTicks;
}

void UCameraComponent::TickComponent(float)
{
    const APawn* const Pawn = Cast<APawn>(GetOwner());
    // Without the flag, a pawn owner or a controller, the rotation is left as it was.
    if (bUsePawnControlRotation && Pawn && Pawn->GetController())
    {
        SetWorldRotation(Pawn->GetControlRotation().Quaternion());
    }
}

namespace
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// This bool is described by a setter instantiated for its offset, so a renamed field needs both
// the name string and the offsetof changed.
constexpr FBoolPropertyDescriptor UsePawnControlRotationProperty =
    EngineBoolProperty("bUsePawnControlRotation", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
                       sizeof(UCameraComponent), &SetWholeBool<offsetof(UCameraComponent, bUsePawnControlRotation)>);
#pragma GCC diagnostic pop

constexpr const FPropertyDescriptor* CameraComponentProperties[] = {&UsePawnControlRotationProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(UCameraComponent, EngineClassPackage,
                          {.DescriptorFlags = EngineComponentDescriptorFlags, .Properties = CameraComponentProperties})
