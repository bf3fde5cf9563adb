#include "gameplay/PlayerController.h"

#include "core/Math.h"
#include "gameplay/HUD.h"
#include "gameplay/Pawn.h"
#include "object/EngineMembers.h"
#include "world/EnginePackage.h"
#include "world/WorldStepPhase.h"

#include <cstddef>

APlayerController::APlayerController() : APlayerController(FObjectInitializer::Get()) {}

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : AController(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.StepPhase = EWorldStepPhase::Input;
}

void APlayerController::AddYawInput(float Val)
{
    RotationInput.Yaw += Val * InputYawScale;
}

void APlayerController::AddPitchInput(float Val)
{
    RotationInput.Pitch += Val * InputPitchScale;
}

void APlayerController::Tick(float DeltaSeconds)
{
    ProcessPlayerInput(DeltaSeconds);
    UpdateRotation(DeltaSeconds);
}

void APlayerController::ProcessPlayerInput(float DeltaSeconds)
{
    (void)DeltaSeconds;
}

void APlayerController::UpdateRotation(float DeltaSeconds)
{
    (void)DeltaSeconds;
    FRotator View = ControlRotation;
    View.Yaw = FRotator::NormalizeAxis(View.Yaw + RotationInput.Yaw);
    View.Pitch = FMath::Clamp(FRotator::NormalizeAxis(View.Pitch + RotationInput.Pitch), -MaxViewPitch, MaxViewPitch);
    View.Roll = FRotator::NormalizeAxis(View.Roll + RotationInput.Roll);
    RotationInput = FRotator::ZeroRotator;
    SetControlRotation(View);
    if (APawn* const Controlled = GetPawn())
    {
        Controlled->FaceRotation(View);
    }
}

void APlayerController::ClientSetHUD(TSubclassOf<AHUD> NewHUDClass)
{
    (void)NewHUDClass;
}

namespace
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FFloatPropertyDescriptor InputYawScaleProperty = EngineFloatProperty(
    "InputYawScale", CPF_Config | CPF_NativeAccessSpecifierPublic, offsetof(APlayerController, InputYawScale));
constexpr FFloatPropertyDescriptor InputPitchScaleProperty = EngineFloatProperty(
    "InputPitchScale", CPF_Config | CPF_NativeAccessSpecifierPublic, offsetof(APlayerController, InputPitchScale));
constexpr FObjectPropertyDescriptor MyHUDProperty = EngineObjectProperty(
    "MyHUD", CPF_NativeAccessSpecifierPublic, offsetof(APlayerController, MyHUD), &AHUD::GetOrRegisterClass);
#pragma GCC diagnostic pop
// Last-declared first.
constexpr const FPropertyDescriptor* PlayerControllerProperties[] = {&MyHUDProperty, &InputPitchScaleProperty,
                                                                     &InputYawScaleProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(APlayerController, EngineClassPackage,
                          {.ConfigName = TEXT("Game"),
                           .DescriptorFlags = EngineClassDescriptorFlags,
                           .Properties = PlayerControllerProperties})
