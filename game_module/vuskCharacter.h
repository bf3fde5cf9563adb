#pragma once

#include "core/Math.h"
#include "gameplay/Character.h"
#include "gameplay/InputCoreTypes.h"
#include "object/SubclassOf.h"

class AvuskProjectile;
class UAnimMontage;
class UCameraComponent;
class UMotionControllerComponent;
class USceneComponent;
class USkeletalMeshComponent;
class UInputComponent;
class USoundBase;

// The player's first-person character.
class AvuskCharacter : public ACharacter
{
    DECLARE_REFLECTED_CLASS(AvuskCharacter, ACharacter)
public:
    AvuskCharacter();
    ~AvuskCharacter() override;

protected:
    // Puts the gun into the arms' hand and shows the first-person or the VR
    // presentation.
    void BeginPlay() override;
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

    // Fires one projectile from the muzzle, then plays the fire sound and animation.
    void HandleFire();
    void HandleResetVR();
    // A touch press fires when no touch is held and it is the finger of the
    // last accepted press.
    void HandleTouchPressed(ETouchIndex::Type FingerIndex, FVector Location);
    void HandleTouchReleased(ETouchIndex::Type FingerIndex, FVector Location);
    void HandleMoveForward(float Value);
    void HandleMoveRight(float Value);
    // Rates are per second: a rate of 1 turns BaseTurnRate (or looks up
    // BaseLookUpRate) degrees of input per second of world time.
    void HandleTurnRate(float Rate);
    void HandleLookUpRate(float Rate);

private:
    USkeletalMeshComponent* Mesh1P;
    USkeletalMeshComponent* FP_Gun;
    USceneComponent* FP_MuzzleLocation;
    USkeletalMeshComponent* VR_Gun;
    USceneComponent* VR_MuzzleLocation;
    UCameraComponent* FirstPersonCameraComponent;
    UMotionControllerComponent* R_MotionController;
    UMotionControllerComponent* L_MotionController;

public:
    float BaseTurnRate;
    float BaseLookUpRate;
    FVector GunOffset;
    TSubclassOf<AvuskProjectile> ProjectileClass;
    USoundBase* FireSound;
    UAnimMontage* FireAnimation;
    uint32 bUsingMotionControllers : 1;

private:
    // The touch press in progress.
    struct FTouchRecord
    {
        bool bTouchPressed;
        ETouchIndex::Type FingerIndex;
    };
    FTouchRecord TouchState;

    static void SetUsingMotionControllersBit(void* Object);

    friend struct FvuskCharacterTestAccess;
};
