/*
 * Sets up a first-person character, binds its input and carries out what the input asks for. The
 * constructor builds two sets of parts, arms with a gun below the camera and a gun on the right
 * motion controller; BeginPlay shows one set according to bUsingMotionControllers, and HandleFire
 * reads the same flag to choose the muzzle. SetupPlayerInputComponent connects named actions, axes
 * and touches to the handlers. A touch press can end in HandleFire just as the fire action does,
 * with TouchState remembering the touch between calls.
 */
#include "vuskCharacter.h"

#include "gameplay/AnimInstance.h"
#include "gameplay/AnimMontage.h"
#include "gameplay/CameraComponent.h"
#include "gameplay/GameplayStatics.h"
#include "gameplay/HeadMountedDisplayFunctionLibrary.h"
#include "gameplay/InputComponent.h"
#include "gameplay/InputSettings.h"
#include "gameplay/KismetMathLibrary.h"
#include "gameplay/MotionControllerComponent.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "gameplay/SoundBase.h"
#include "object/ObjectInitializer.h"
#include "vuskProjectile.h"
#include "world/CapsuleComponent.h"
#include "world/World.h"

#include <cmath>

AvuskCharacter::AvuskCharacter() : ACharacter(FObjectInitializer::Get())
{
    // No projectile by default: until a class is set, HandleFire spawns nothing.
    ProjectileClass = nullptr;
    TouchState.bTouchPressed = false;

    // The half height is measured from the centre, so the capsule stands 192 units tall and 110
    // wide.
    GetCapsuleComponent()->CapsuleRadius = 55.f;
    GetCapsuleComponent()->CapsuleHalfHeight = 96.f;

    BaseTurnRate = 45.f;
    BaseLookUpRate = 45.f;

    // Created before the arms because they attach to it; each parent in this constructor has to
    // exist before its children.
    FirstPersonCameraComponent = CreateDefaultSubobject<UCameraComponent>(TEXT("FirstPersonCamera"));
    FirstPersonCameraComponent->SetupAttachment(GetCapsuleComponent());
    FirstPersonCameraComponent->RelativeLocation = FVector(-39.56f, 1.75f, 64.f);
    // The camera takes the controller's rotation, the same one HandleFire aims along without
    // motion controllers.
    FirstPersonCameraComponent->bUsePawnControlRotation = true;

    // The arms, seen only by the player, hang below the camera.
    Mesh1P = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("CharacterMesh1P"));
    Mesh1P->SetOnlyOwnerSee(true);
    Mesh1P->SetupAttachment(FirstPersonCameraComponent);
    Mesh1P->bCastDynamicShadow = false;
    Mesh1P->CastShadow = false;
    Mesh1P->RelativeRotation = FRotator(1.9f, -19.19f, 5.2f);
    Mesh1P->RelativeLocation = FVector(-0.5f, -4.4f, -155.7f);

    // Begin play moves the gun into the arms' hand.
    FP_Gun = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("FP_Gun"));
    FP_Gun->SetOnlyOwnerSee(true);
    FP_Gun->bCastDynamicShadow = false;
    FP_Gun->CastShadow = false;
    FP_Gun->SetupAttachment(RootComponent);

    FP_MuzzleLocation = CreateDefaultSubobject<USceneComponent>(TEXT("MuzzleLocation"));
    FP_MuzzleLocation->SetupAttachment(FP_Gun);
    FP_MuzzleLocation->SetRelativeLocation(FVector(0.2f, 48.4f, -10.6f));

    // Forward, right and up in the frame of the aim, not of the world; HandleFire rotates it
    // before use.
    GunOffset = FVector(100.f, 0.f, 10.f);

    R_MotionController = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("R_MotionController"));
    // Only the right controller is given a source here; the left one keeps the default of its
    // class.
    R_MotionController->MotionSource = FXRMotionControllerBase::RightHandSourceId;
    R_MotionController->SetupAttachment(RootComponent);
    L_MotionController = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("L_MotionController"));
    L_MotionController->SetupAttachment(RootComponent);

    VR_Gun = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("VR_Gun"));
    VR_Gun->SetOnlyOwnerSee(true);
    VR_Gun->bCastDynamicShadow = false;
    VR_Gun->CastShadow = false;
    VR_Gun->SetupAttachment(R_MotionController);
    // The gun is turned by -90 degrees of yaw and its muzzle below by +90, so together the muzzle
    // faces the way the controller does. The muzzle's offset of about 54 along the gun's Y axis
    // ends up 54 units ahead of the controller.
    VR_Gun->SetRelativeRotation(FRotator(0.f, -90.f, 0.f));

    VR_MuzzleLocation = CreateDefaultSubobject<USceneComponent>(TEXT("VR_MuzzleLocation"));
    VR_MuzzleLocation->SetupAttachment(VR_Gun);
    VR_MuzzleLocation->SetRelativeLocation(FVector(0.000004f, 53.999992f, 10.f));
    VR_MuzzleLocation->SetRelativeRotation(FRotator(0.f, 90.f, 0.f));
}

AvuskCharacter::~AvuskCharacter() = default;

void AvuskCharacter::BeginPlay()
{
    Super::BeginPlay();

    // Snapping drops the gun's own relative placement and puts it at the GripPoint of the arms.
    // This must come before the visibility calls below.
    FP_Gun->AttachToComponent(Mesh1P, FAttachmentTransformRules(EAttachmentRule::SnapToTarget, true),
                              TEXT("GripPoint"));

    // The flag is read once here, so changing it later does not switch the visible set. Hiding
    // passes on to attached children: hiding Mesh1P also hides FP_Gun, which works only because
    // the gun has just been attached to it.
    const bool bShowVR = bUsingMotionControllers;
    VR_Gun->SetHiddenInGame(!bShowVR, true);
    Mesh1P->SetHiddenInGame(bShowVR, true);
}

void AvuskCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
    // Actions and axes are bound by name, so these names must match those of the input
    // configuration.
    PlayerInputComponent->BindAction("Jump", IE_Pressed, this, &ACharacter::Jump);
    PlayerInputComponent->BindAction("Jump", IE_Released, this, &ACharacter::StopJumping);
    PlayerInputComponent->BindAction("Fire", IE_Pressed, this, &AvuskCharacter::HandleFire);

    UClass* const SettingsClass = UInputSettings::GetOrRegisterClass();
    // The settings are read from the class's default object; no instance is made for them.
    const auto* const Settings = static_cast<const UInputSettings*>(SettingsClass->GetDefaultObject(true));
    // Tested only while binding: a later change of the setting neither adds nor removes the touch
    // handlers.
    if (Settings->bUseMouseForTouch)
    {
        PlayerInputComponent->BindTouch(IE_Pressed, this, &AvuskCharacter::HandleTouchPressed);
        PlayerInputComponent->BindTouch(IE_Released, this, &AvuskCharacter::HandleTouchReleased);
    }

    PlayerInputComponent->BindAction("ResetVR", IE_Pressed, this, &AvuskCharacter::HandleResetVR);

    PlayerInputComponent->BindAxis("MoveForward", this, &AvuskCharacter::HandleMoveForward);
    PlayerInputComponent->BindAxis("MoveRight", this, &AvuskCharacter::HandleMoveRight);
    // Turn and LookUp hand over an amount as it is, fitting a mouse that reports how far it moved.
    // TurnRate and LookUpRate go through handlers that scale by time, fitting a stick that is
    // held.
    PlayerInputComponent->BindAxis("Turn", this, &APawn::AddControllerYawInput);
    PlayerInputComponent->BindAxis("TurnRate", this, &AvuskCharacter::HandleTurnRate);
    PlayerInputComponent->BindAxis("LookUp", this, &APawn::AddControllerPitchInput);
    PlayerInputComponent->BindAxis("LookUpRate", this, &AvuskCharacter::HandleLookUpRate);
}

// Projectile, sound and animation are independent: a missing projectile class or a blocked spawn
// does not keep the other two from playing.
void AvuskCharacter::HandleFire()
{
    if (UClass* const Projectile = ProjectileClass.Get())
    {
        if (UWorld* const World = GetWorld())
        {
            if (bUsingMotionControllers)
            {
                // The muzzle's own transform decides place and direction, so GunOffset is not
                // applied in this branch.
                const FRotator SpawnRotation = VR_MuzzleLocation->K2_GetComponentRotation();
                const FVector SpawnLocation = VR_MuzzleLocation->K2_GetComponentLocation();
                World->SpawnActor<AvuskProjectile>(Projectile, SpawnLocation, SpawnRotation);
            }
            else
            {
                // The shot follows the view, not the direction of the gun's mesh.
                const FRotator SpawnRotation = GetControlRotation();
                const FVector MuzzleBase =
                    FP_MuzzleLocation ? FP_MuzzleLocation->K2_GetComponentLocation() : K2_GetActorLocation();
                // Turns GunOffset into world space before adding it. At a yaw of 90 degrees, (100,
                // 0, 10) becomes (0, 100, 10).
                const FVector SpawnLocation =
                    MuzzleBase + UKismetMathLibrary::GreaterGreater_VectorRotator(GunOffset, SpawnRotation);

                FActorSpawnParameters SpawnParameters;
                // Near a wall the spawn point may be shifted to fit; if no free place is found,
                // nothing spawns. The result is not used, so that case needs no handling.
                SpawnParameters.SpawnCollisionHandlingOverride =
                    ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding;
                World->SpawnActor<AvuskProjectile>(Projectile, SpawnLocation, SpawnRotation, SpawnParameters);
            }
        }
    }

    if (FireSound)
    {
        UGameplayStatics::PlaySoundAtLocation(this, FireSound, K2_GetActorLocation(), FRotator::ZeroRotator, 1.f, 1.f,
                                              0.f, nullptr, nullptr, nullptr);
    }

    if (FireAnimation)
    {
        // Without an animation instance on the arms there is nothing to play the montage on, and
        // it is skipped.
        if (UAnimInstance* const AnimInstance = Mesh1P->GetAnimInstance())
        {
            AnimInstance->Montage_Play(FireAnimation, 1.f, EMontagePlayReturnType::MontageLength, 0.f, true);
        }
    }
}

void AvuskCharacter::HandleResetVR()
{
    UHeadMountedDisplayFunctionLibrary::ResetOrientationAndPosition(0.f,
                                                                    EOrientPositionSelector::OrientationAndPosition);
}

void AvuskCharacter::HandleTouchPressed(ETouchIndex::Type FingerIndex, FVector Location)
{
    (void)Location;
    // While a touch is down, a further press changes nothing: it neither fires nor replaces the
    // stored finger.
    if (TouchState.bTouchPressed)
    {
        return;
    }
    if (FingerIndex == TouchState.FingerIndex)
    {
        HandleFire();
    }
    TouchState.bTouchPressed = true;
    TouchState.FingerIndex = FingerIndex;
}

void AvuskCharacter::HandleTouchReleased(ETouchIndex::Type FingerIndex, FVector Location)
{
    (void)FingerIndex;
    (void)Location;
    if (TouchState.bTouchPressed)
    {
        TouchState.bTouchPressed = false;
    }
}

void AvuskCharacter::HandleMoveForward(float Value)
{
    // NaN compares unequal to zero, so the first test alone would let it through into the movement
    // input.
    if (Value != 0.f && !std::isnan(Value))
    {
        AddMovementInput(GetActorForwardVector(), Value, false);
    }
}

void AvuskCharacter::HandleMoveRight(float Value)
{
    // The same filter as for forward movement: zero adds nothing and NaN is kept out.
    if (Value != 0.f && !std::isnan(Value))
    {
        AddMovementInput(GetActorRightVector(), Value, false);
    }
}

void AvuskCharacter::HandleTurnRate(float Rate)
{
    if (GetWorld())
    {
        // Multiplying by the frame time makes the turn independent of the frame rate. A rate of 1
        // at 0.02 seconds per frame adds 45 * 0.02 = 0.9, and 50 such frames add 45.
        AddControllerYawInput(Rate * BaseTurnRate * UGameplayStatics::GetWorldDeltaSeconds(this));
    }
}

void AvuskCharacter::HandleLookUpRate(float Rate)
{
    // The frame time comes from the world, so without one no input is added.
    if (GetWorld())
    {
        AddControllerPitchInput(Rate * BaseLookUpRate * UGameplayStatics::GetWorldDeltaSeconds(this));
    }
}
