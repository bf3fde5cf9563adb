/*
 * Runs a player's step from device input to view. The device layer's calls are passed to
 * PlayerInput, which holds them until Tick dispatches them to the input components; handlers may
 * then add yaw and pitch, and UpdateRotation turns the sum into the control rotation and the
 * pawn's facing. The controller has to be made local before it possesses a pawn, since OnPossess
 * runs the pawn's restart step only for a local one.
 */
#include "gameplay/PlayerController.h"

#include "core/Math.h"
#include "gameplay/HUD.h"
#include "gameplay/InputComponent.h"
#include "gameplay/InputConfig.h"
#include "gameplay/Pawn.h"
#include "gameplay/PlayerInput.h"
#include "object/EngineMembers.h"
#include "object/UObjectGlobals.h"
#include "world/EnginePackage.h"
#include "world/World.h"
#include "world/WorldStepPhase.h"

#include <cstddef>
#include <span>

APlayerController::APlayerController() : APlayerController(FObjectInitializer::Get()) {}

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : AController(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.StepPhase = EWorldStepPhase::Input;
    const FInputConfig& Config = FInputConfig::GetLoaded();
    // Copied once at construction, so a controller keeps these scales until someone sets the
    // members.
    InputYawScale = Config.InputYawScale;
    InputPitchScale = Config.InputPitchScale;
}

void APlayerController::SetLocalPlayerController(bool bLocal)
{
    bIsLocalPlayerController = bLocal;
    // Only the switch to local makes the input object; switching back leaves an existing one in
    // place.
    if (bLocal)
    {
        InitInputSystem();
    }
}

void APlayerController::InitInputSystem()
{
    // An existing object is kept, and with it the held keys and the events still waiting for
    // dispatch.
    if (!PlayerInput)
    {
        PlayerInput = NewObject<UPlayerInput>(this);
    }
}

void APlayerController::OnPossess(APawn* InPawn)
{
    AController::OnPossess(InPawn);
    if (IsLocalController())
    {
        // Comes after the base class has handled the possession. A local controller must be given
        // a pawn here, as the pointer is used without a test.
        InPawn->PawnClientRestart();
    }
}

bool APlayerController::InputKey(const FKey& Key, EInputEvent Event)
{
    return PlayerInput && PlayerInput->InputKey(Key, Event);
}

bool APlayerController::InputAxis(const FKey& Key, float Value)
{
    return PlayerInput && PlayerInput->InputAxis(Key, Value);
}

bool APlayerController::InputTouch(ETouchIndex::Type FingerIndex, ETouchType::Type Type, const FVector2D& Location)
{
    if (!PlayerInput)
    {
        return false;
    }
    PlayerInput->InputTouch(FingerIndex, Type, Location);
    // True means only that there is a PlayerInput: a Stationary touch also returns true, though it
    // queues no event.
    return true;
}

void APlayerController::AddYawInput(float Val)
{
    // Adds up until UpdateRotation clears it: at a scale of 2.5, inputs of 1 and 3 in one step
    // make 10 degrees.
    RotationInput.Yaw += Val * InputYawScale;
}

void APlayerController::AddPitchInput(float Val)
{
    RotationInput.Pitch += Val * InputPitchScale;
}

void APlayerController::Tick(float DeltaSeconds)
{
    // Dispatch comes first because its handlers add to RotationInput; the other way round, the
    // view would lag the input by a step.
    ProcessPlayerInput(DeltaSeconds);
    UpdateRotation(DeltaSeconds);
}

void APlayerController::ProcessPlayerInput(float DeltaSeconds)
{
    (void)DeltaSeconds;
    if (!PlayerInput)
    {
        return;
    }
    // Room for the two possible components. Index 0 is the top of the stack and is offered each
    // event first.
    UInputComponent* Stack[2];
    size_t Depth = 0;
    if (InputComponent)
    {
        Stack[Depth++] = InputComponent;
    }
    if (const APawn* const Controlled = GetPawn(); Controlled && Controlled->InputComponent)
    {
        Stack[Depth++] = Controlled->InputComponent;
    }
    // Called even when the stack is empty, so that queued events are used up in this step and do
    // not reach a component that appears later.
    PlayerInput->ProcessInputStack(std::span<UInputComponent* const>(Stack, Depth));
}

void APlayerController::UpdateRotation(float DeltaSeconds)
{
    (void)DeltaSeconds;
    FRotator View = ControlRotation;
    View.Yaw = FRotator::NormalizeAxis(View.Yaw + RotationInput.Yaw);
    // Normalized before the clamp, so a stored pitch of 350 counts as -10 and is not cut to 89. A
    // pitch of 80 with 20 added stops at 89.
    View.Pitch = FMath::Clamp(FRotator::NormalizeAxis(View.Pitch + RotationInput.Pitch), -MaxViewPitch, MaxViewPitch);
    View.Roll = FRotator::NormalizeAxis(View.Roll + RotationInput.Roll);
    // Cleared once it is used; otherwise the same input would turn the view again at each step.
    RotationInput = FRotator::ZeroRotator;
    // Set before the pawn is turned, so that an override of FaceRotation can already read the new
    // view from the controller.
    SetControlRotation(View);
    if (APawn* const Controlled = GetPawn())
    {
        Controlled->FaceRotation(View);
    }
}

void APlayerController::ClientSetHUD(TSubclassOf<AHUD> NewHUDClass)
{
    // The old HUD goes first in any case: when there is no world to spawn in, the player is left
    // with none and MyHUD stays null.
    if (MyHUD)
    {
        MyHUD->Destroy();
        MyHUD = nullptr;
    }
    UWorld* const World = GetWorld();
    if (!World)
    {
        return;
    }
    FActorSpawnParameters SpawnInfo;
    SpawnInfo.Owner = this;
    SpawnInfo.Instigator = GetInstigator();
    UClass* const Class = NewHUDClass ? NewHUDClass.Get() : AHUD::GetOrRegisterClass();
    MyHUD = World->SpawnActor<AHUD>(Class, FVector::ZeroVector, FRotator::ZeroRotator, SpawnInfo);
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
// Marked transient, as held keys and queued events belong to the running game and not to saved
// data.
constexpr FObjectPropertyDescriptor PlayerInputProperty =
    EngineObjectProperty("PlayerInput", CPF_Transient | CPF_NativeAccessSpecifierPublic,
                         offsetof(APlayerController, PlayerInput), &UPlayerInput::GetOrRegisterClass);
constexpr FObjectPropertyDescriptor InputComponentProperty =
    EngineObjectProperty("InputComponent", CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic,
                         offsetof(APlayerController, InputComponent), &UInputComponent::GetOrRegisterClass);
#pragma GCC diagnostic pop
// Last-declared first.
constexpr const FPropertyDescriptor* PlayerControllerProperties[] = {
    &InputComponentProperty, &PlayerInputProperty, &MyHUDProperty, &InputPitchScaleProperty, &InputYawScaleProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(APlayerController, EngineClassPackage,
                          {.ConfigName = TEXT("Game"),
                           .DescriptorFlags = EngineClassDescriptorFlags,
                           .Properties = PlayerControllerProperties})
