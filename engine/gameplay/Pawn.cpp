/*
 * Links a pawn to its controller and carries input between them. Movement input piles up in the
 * pawn until it is consumed, while yaw and pitch input goes on to a local player's controller,
 * which later hands its view back through FaceRotation. PawnClientRestart makes the input
 * component that APlayerController puts on its input stack at each step.
 */
#include "gameplay/Pawn.h"

#include "gameplay/InputComponent.h"
#include "gameplay/InputDelegateBinding.h"
#include "gameplay/PlayerController.h"
#include "object/EngineMembers.h"
#include "object/UObjectGlobals.h"
#include "world/EnginePackage.h"
#include "world/SceneComponent.h"

#include <cstddef>

APawn::APawn() : APawn(FObjectInitializer::Get()) {}

APawn::APawn(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}

bool APawn::IsLocallyControlled() const
{
    return Controller && Controller->IsLocalController();
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
    (void)bForce;
    // Calls add up with no cap on the length: direction (1, 0, 0) at scale 1 and again at scale
    // 0.5 leaves (1.5, 0, 0).
    ControlInputVector += WorldDirection * ScaleValue;
}

FVector APawn::ConsumeMovementInputVector()
{
    const FVector Consumed = ControlInputVector;
    // Reset along with the read, so that the same input cannot move the pawn twice.
    ControlInputVector = FVector::ZeroVector;
    return Consumed;
}

void APawn::AddControllerYawInput(float Val)
{
    // Axis handlers run at each step even when the device is at rest, so a zero leaves before the
    // cast.
    if (Val == 0.f)
    {
        return;
    }
    if (APlayerController* const PlayerController = Cast<APlayerController>(Controller);
        PlayerController && PlayerController->IsLocalController())
    {
        PlayerController->AddYawInput(Val);
    }
}

void APawn::AddControllerPitchInput(float Val)
{
    if (Val == 0.f)
    {
        return;
    }
    if (APlayerController* const PlayerController = Cast<APlayerController>(Controller);
        PlayerController && PlayerController->IsLocalController())
    {
        PlayerController->AddPitchInput(Val);
    }
}

FRotator APawn::GetControlRotation() const
{
    return Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

void APawn::FaceRotation(const FRotator& NewControlRotation)
{
    // Without a root there is nothing to turn, and with all three flags off the actor's rotation
    // would only be written back unchanged.
    if (!RootComponent || !(bUseControllerRotationPitch || bUseControllerRotationYaw || bUseControllerRotationRoll))
    {
        return;
    }
    // Starts from the actor's own rotation, so an axis whose flag is off keeps its value. With the
    // default flags, an actor at pitch 0, yaw 10 and a view at pitch 30, yaw 90 give pitch 0, yaw
    // 90.
    FRotator Facing = GetActorRotation();
    if (bUseControllerRotationPitch)
    {
        Facing.Pitch = NewControlRotation.Pitch;
    }
    if (bUseControllerRotationYaw)
    {
        Facing.Yaw = NewControlRotation.Yaw;
    }
    if (bUseControllerRotationRoll)
    {
        Facing.Roll = NewControlRotation.Roll;
    }
    RootComponent->SetWorldRotation(Facing.Quaternion());
}

void APawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
    (void)PlayerInputComponent;
}

void APawn::PawnClientRestart()
{
    // Taking the same pawn again ends here; otherwise the hook and the declared events would bind
    // a second time on a new component.
    if (InputComponent)
    {
        return;
    }
    // The name is taken only by a component that someone let go of by hand;
    // making another under it would be fatal, so that one gets a name of its own.
    const FName ComponentName(TEXT("PawnInputComponent0"));
    const bool bNameTaken = StaticFindObject(nullptr, this, ComponentName) != nullptr;
    InputComponent = NewObject<UInputComponent>(this, bNameTaken ? NAME_None : ComponentName);
    InputComponent->RegisterComponent();
    SetupPlayerInputComponent(InputComponent);
    // The hook is virtual and may have cleared or replaced the member, so it is tested again
    // before it is dereferenced.
    if (InputComponent)
    {
        BindDeclaredInputActions(*InputComponent, *this, UBlueprintGeneratedClass::GetInputActionEventsOf(GetClass()));
    }
}

void APawn::PossessedBy(AController* NewController)
{
    Controller = NewController;
}

void APawn::UnPossessed()
{
    Controller = nullptr;
}

namespace
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FObjectPropertyDescriptor InputComponentProperty =
    EngineObjectProperty("InputComponent", CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic,
                         offsetof(APawn, InputComponent), &UInputComponent::GetOrRegisterClass);
constexpr FObjectPropertyDescriptor ControllerProperty = EngineObjectProperty(
    "Controller", CPF_NativeAccessSpecifierPublic, offsetof(APawn, Controller), &AController::GetOrRegisterClass);
#pragma GCC diagnostic pop
// Last-declared first.
constexpr const FPropertyDescriptor* PawnProperties[] = {&ControllerProperty, &InputComponentProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(APawn, EngineClassPackage,
                          {.ConfigName = TEXT("Game"),
                           .DescriptorFlags = EngineClassDescriptorFlags,
                           .Properties = PawnProperties})
