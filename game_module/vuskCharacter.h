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
class USoundBase;

// The player's first-person character.
class AvuskCharacter : public ACharacter
{
    DECLARE_REFLECTED_CLASS(AvuskCharacter, ACharacter)
public:
    AvuskCharacter();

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
};
