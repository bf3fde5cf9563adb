/*
 * Builds a character from a capsule and a movement component, and passes jump requests between
 * callers and that movement. Jump and StopJumping only set a flag; the movement's tick reads it,
 * asks CanJump, then clears it whether or not the jump was taken. The descriptors at the end
 * expose both component pointers to reflection.
 */
#include "gameplay/Character.h"

#include "gameplay/CharacterMovementComponent.h"
#include "object/EngineMembers.h"
#include "world/CapsuleComponent.h"
#include "world/EnginePackage.h"

#include <cstddef>

ACharacter::ACharacter() : ACharacter(FObjectInitializer::Get()) {}

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer)
{
    CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CollisionCylinder"));
    CapsuleComponent->CapsuleRadius = 34.f;
    // Half the full height, rounded ends included: 88 - 34 leaves 54 of straight side above and
    // below the centre, and the movement counts only contacts lower than that as underfoot.
    CapsuleComponent->CapsuleHalfHeight = 88.f;
    CapsuleComponent->SetCollisionProfileName(FName(TEXT("Pawn")));
    RootComponent = CapsuleComponent;
    CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(TEXT("CharMoveComp"));
    // InitializeComponent keeps this pointer only while its owner is this character, and otherwise
    // falls back to the root.
    CharacterMovement->UpdatedComponent = CapsuleComponent;
}

void ACharacter::Jump()
{
    // A flag, not a count: two calls before the next tick give one jump.
    bPressedJump = true;
}

void ACharacter::StopJumping()
{
    bPressedJump = false;
}

bool ACharacter::CanJump() const
{
    return CharacterMovement && CharacterMovement->IsMovingOnGround();
}

// Runs after the tick has cleared bPressedJump, so an override that calls Jump here gets its jump
// on the next tick.
void ACharacter::Landed(const FHitResult& Hit)
{
    (void)Hit;
}

namespace
{
constexpr EPropertyFlags ComponentFlags = CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject | CPF_BlueprintReadOnly |
                                          CPF_EditConst | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FObjectPropertyDescriptor CharacterMovementProperty =
    EngineObjectProperty("CharacterMovement", ComponentFlags, offsetof(ACharacter, CharacterMovement),
                         &UCharacterMovementComponent::GetOrRegisterClass);
constexpr FObjectPropertyDescriptor CapsuleComponentProperty = EngineObjectProperty(
    "CapsuleComponent", ComponentFlags, offsetof(ACharacter, CapsuleComponent), &UCapsuleComponent::GetOrRegisterClass);
#pragma GCC diagnostic pop

// Last-declared first.
constexpr const FPropertyDescriptor* CharacterProperties[] = {&CharacterMovementProperty, &CapsuleComponentProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(ACharacter, EngineClassPackage,
                          {.ConfigName = TEXT("Game"),
                           .DescriptorFlags = EngineClassDescriptorFlags,
                           .Properties = CharacterProperties})
