#pragma once

#include "core/Math.h"
#include "world/Actor.h"

class AController;
class UInputComponent;

// An actor a player or an AI can control.
class APawn : public AActor
{
    DECLARE_REFLECTED_CLASS(APawn, AActor)
public:
    APawn();
    explicit APawn(const FObjectInitializer& ObjectInitializer);

    AController* GetController() const { return Controller; }
    bool IsLocallyControlled() const;

    // Movement input of this step, summed until the pawn's movement takes it.
    virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.f, bool bForce = false);
    FVector GetPendingMovementInputVector() const { return ControlInputVector; }
    FVector ConsumeMovementInputVector();

    // Rotation input for the controller (degrees before the controller's
    // scale); only a local player's controller takes it.
    virtual void AddControllerYawInput(float Val);
    virtual void AddControllerPitchInput(float Val);
    // The controller's rotation, or zero without a controller.
    virtual FRotator GetControlRotation() const;
    // Turns the pawn to face the controller's rotation, as far as it follows it.
    virtual void FaceRotation(const FRotator& NewControlRotation);

    // The input-setup hook: the pawn binds its input on the component the
    // engine made for it. The base binds nothing.
    virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);
    // The pawn-restart step, run when a local player's controller takes the
    // pawn: a pawn without an input component gets one, named
    // "PawnInputComponent0", filled first by the input-setup hook, then with
    // the input events its class declares. A pawn that has one keeps it as
    // it is.
    virtual void PawnClientRestart();

    virtual void PossessedBy(AController* NewController);
    virtual void UnPossessed();

    UInputComponent* InputComponent = nullptr;
    AController* Controller = nullptr;
    // The pawn's yaw follows its controller's; pitch and roll stay the view's.
    bool bUseControllerRotationPitch = false;
    bool bUseControllerRotationYaw = true;
    bool bUseControllerRotationRoll = false;

private:
    FVector ControlInputVector;
};
