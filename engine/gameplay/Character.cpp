#include "gameplay/Character.h"

#include "object/EngineMembers.h"
#include "world/CapsuleComponent.h"
#include "world/EnginePackage.h"

#include <cstddef>

ACharacter::ACharacter() : ACharacter(FObjectInitializer::Get()) {}

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer)
{
    CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CollisionCylinder"));
    CapsuleComponent->CapsuleRadius = 34.f;
    CapsuleComponent->CapsuleHalfHeight = 88.f;
    RootComponent = CapsuleComponent;
}

namespace
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FObjectPropertyDescriptor CapsuleComponentProperty =
    EngineObjectProperty("CapsuleComponent",
                         CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject | CPF_BlueprintReadOnly | CPF_EditConst |
                             CPF_InstancedReference | CPF_NativeAccessSpecifierPublic,
                         offsetof(ACharacter, CapsuleComponent), &UCapsuleComponent::GetOrRegisterClass);
#pragma GCC diagnostic pop

constexpr const FPropertyDescriptor* CharacterProperties[] = {&CapsuleComponentProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(ACharacter, EngineClassPackage,
                          {.ConfigName = TEXT("Game"),
                           .DescriptorFlags = EngineClassDescriptorFlags,
                           .Properties = CharacterProperties})
