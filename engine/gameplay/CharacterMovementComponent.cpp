// The character movement's step: input, the mode's velocity rule and the
// mode changes (jumping, landing, starting to fall). How the capsule then
// moves through the scene is in CharacterMovementMoves.cpp, the floor below
// it in CharacterMovementFloor.cpp.
#include "gameplay/CharacterMovementComponent.h"

#include "gameplay/Character.h"
#include "gameplay/CharacterMovementDetail.h"
#include "object/EngineMembers.h"
#include "world/CoreStructs.h"
#include "world/EnginePackage.h"
#include "world/PrimitiveComponent.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

using namespace Engine::Detail::CharacterMovement;

namespace
{
// A step is split where the mode changes (a landing part-way through), a
// few times at most.
constexpr int32 MaxSimulationIterations = 4;
constexpr float MinTickTime = 1e-6f;
// Below this speed, in cm/s, braking has stopped the character.
constexpr float StopSpeed = 0.1f;

bool IsFiniteVector(const FVector& V)
{
    return std::isfinite(V.X) && std::isfinite(V.Y) && std::isfinite(V.Z);
}
} // namespace

UCharacterMovementComponent::UCharacterMovementComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.StepPhase = EWorldStepPhase::Movement;
}

APawn* UCharacterMovementComponent::GetPawnOwner() const
{
    return Cast<APawn>(GetOwner());
}

ACharacter* UCharacterMovementComponent::GetCharacterOwner() const
{
    return Cast<ACharacter>(GetOwner());
}

void UCharacterMovementComponent::InitializeComponent()
{
    // Only a component of its own actor: one copied from elsewhere (a class
    // default's) is not this character's to move.
    const AActor* const Owner = GetOwner();
    if (!UpdatedComponent || UpdatedComponent->GetOwner() != Owner)
    {
        UpdatedComponent = Owner ? Cast<UPrimitiveComponent>(Owner->GetRootComponent()) : nullptr;
    }
    if (!UpdatedComponent)
    {
        SetMovementMode(MOVE_None);
        return;
    }
    // A character placed touching the floor or a wall starts free of it.
    ResolvePenetration();
    SetMovementMode(MOVE_Walking);
    UpdateFloor();
    if (!CurrentFloor.IsWalkableFloor())
    {
        StartFalling();
    }
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMode)
{
    MovementMode = NewMode;
    if (NewMode == MOVE_Walking)
    {
        Velocity.Z = 0.f;
    }
    else
    {
        CurrentFloor = FFindFloorResult();
    }
}

float UCharacterMovementComponent::GetGravityZ() const
{
    const UWorld* const World = GetWorld();
    return (World ? World->GetGravityZ() : 0.f) * GravityScale;
}

bool UCharacterMovementComponent::CanMove() const
{
    const AActor* const Owner = GetOwner();
    return UpdatedComponent && Owner && !Owner->IsActorBeingDestroyed() && !IsPendingKill() && IsRegistered() &&
           MovementMode != MOVE_None;
}

FVector UCharacterMovementComponent::TakeMovementInput()
{
    APawn* const Pawn = GetPawnOwner();
    if (!Pawn)
    {
        return FVector::ZeroVector;
    }
    // Walking and falling both move along the ground's plane; a full push
    // is length 1, more adds nothing.
    const FVector Input = Horizontal(Pawn->ConsumeMovementInputVector());
    if (!IsFiniteVector(Input))
    {
        return FVector::ZeroVector;
    }
    const float Size = Input.Size();
    return Size > 1.f ? Input / Size : Input;
}

bool UCharacterMovementComponent::DoJump()
{
    if (!IsMovingOnGround())
    {
        return false;
    }
    SetMovementMode(MOVE_Falling);
    Velocity.Z = JumpZVelocity;
    return true;
}

void UCharacterMovementComponent::TickComponent(float DeltaTime)
{
    // Taken every step, moving or not, so that input never piles up.
    const FVector Input = TakeMovementInput();
    if (!CanMove() || !(DeltaTime > 0.f))
    {
        return;
    }
    if (!IsFiniteVector(Velocity))
    {
        Velocity = FVector::ZeroVector;
    }
    // A jump asked for is taken on this step, or not at all: holding the
    // button does not jump again on landing.
    if (ACharacter* const Character = GetCharacterOwner(); Character && Character->bPressedJump)
    {
        if (Character->CanJump())
        {
            DoJump();
        }
        Character->bPressedJump = false;
    }
    StepDeltaTime = DeltaTime;
    PushedThisStep.clear();
    PerformMovement(DeltaTime, Input);
    if (CanMove())
    {
        UpdatedComponent->ComponentVelocity = Velocity;
    }
}

void UCharacterMovementComponent::PerformMovement(float DeltaTime, const FVector& Input)
{
    float Remaining = DeltaTime;
    for (int32 Iteration = 0; Iteration < MaxSimulationIterations && Remaining > MinTickTime && CanMove(); ++Iteration)
    {
        switch (MovementMode)
        {
        case MOVE_Walking: Remaining = PhysWalking(Remaining, Input); break;
        case MOVE_Falling: Remaining = PhysFalling(Remaining, Input); break;
        case MOVE_None: Remaining = 0.f; break;
        }
    }
}

float UCharacterMovementComponent::PhysWalking(float DeltaTime, const FVector& Input)
{
    if (!CurrentFloor.IsWalkableFloor())
    {
        // Walking with nothing below (put there, or the floor went): the
        // whole step falls.
        StartFalling();
        return DeltaTime;
    }
    FVector Delta;
    Velocity = CalcWalkingVelocity(Horizontal(Velocity), Input, DeltaTime, Delta);
    if (!Delta.IsNearlyZero(FMath::KindaSmallNumber))
    {
        MoveAlongFloor(Delta);
    }
    if (!CanMove() || !IsMovingOnGround())
    {
        return 0.f;
    }
    UpdateFloor();
    if (!CurrentFloor.IsWalkableFloor())
    {
        StartFalling();
    }
    return 0.f;
}

float UCharacterMovementComponent::PhysFalling(float DeltaTime, const FVector& Input)
{
    const FVector StartVelocity = Velocity;
    const FVector EndVelocity = CalcFallingVelocity(StartVelocity, Input, DeltaTime);
    // The mean velocity: exact for the constant pull of gravity.
    const FVector Delta = (StartVelocity + EndVelocity) * (0.5f * DeltaTime);
    Velocity = EndVelocity;
    FHitResult Hit;
    SafeMove(Delta, Hit);
    if (!Hit.bBlockingHit || !CanMove())
    {
        return 0.f;
    }
    // Landing keeps the rest of the step for the walk, at the velocity of
    // the moment of touching down; a slide goes on at the step's end velocity.
    Velocity = StartVelocity + (EndVelocity - StartVelocity) * Hit.Time;
    const float TimeLeft = DeltaTime * (1.f - Hit.Time);
    if (IsLandingHit(Hit))
    {
        ProcessLanded(Hit);
        return TimeLeft;
    }
    Velocity = EndVelocity;
    PushBlockingBody(Hit);
    float LeftAfterSlide = 0.f;
    SlideInAir(Delta * (1.f - Hit.Time), Hit, TimeLeft, LeftAfterSlide);
    return LeftAfterSlide;
}

// Speeds up along the input, turning toward it under friction, up to the
// input's share of MaxWalkSpeed; without input it brakes to a stop.
FVector UCharacterMovementComponent::CalcWalkingVelocity(const FVector& StartVelocity, const FVector& Input,
                                                         float DeltaTime, FVector& OutDelta) const
{
    const float Strength = Input.Size();
    const float StartSpeed = StartVelocity.Size();
    if (Strength <= FMath::KindaSmallNumber)
    {
        float Distance = 0.f;
        const float Speed = BrakeSpeed(StartSpeed, DeltaTime, Distance);
        const FVector Direction = StartVelocity.GetSafeNormal();
        OutDelta = Direction * Distance;
        return Direction * Speed;
    }
    const FVector Direction = Input / Strength;
    const float MaxSpeed = MaxWalkSpeed * Strength;
    const float TurnShare = 1.f - std::exp(-std::max(GroundFriction, 0.f) * DeltaTime);
    FVector NewVelocity = StartVelocity - (StartVelocity - Direction * StartSpeed) * TurnShare;
    const float TurnedSpeed = NewVelocity.Size();
    NewVelocity += Direction * (MaxAcceleration * Strength * DeltaTime);
    const float NewSpeed = NewVelocity.Size();
    if (NewSpeed > MaxSpeed)
    {
        // Already faster than the input asks for (a stick let back): brake
        // down to it rather than drop to it at once.
        float Unused = 0.f;
        const float Allowed =
            TurnedSpeed > MaxSpeed ? std::max(MaxSpeed, BrakeSpeed(TurnedSpeed, DeltaTime, Unused)) : MaxSpeed;
        NewVelocity = NewVelocity * (Allowed / NewSpeed);
    }
    OutDelta = (StartVelocity + NewVelocity) * (0.5f * DeltaTime);
    return NewVelocity;
}

// Gravity, and the input's small share of acceleration, which cannot make
// the character faster across the ground than it walks (or already moved).
FVector UCharacterMovementComponent::CalcFallingVelocity(const FVector& StartVelocity, const FVector& Input,
                                                         float DeltaTime) const
{
    const FVector StartAcross = Horizontal(StartVelocity);
    FVector Across = StartAcross + Input * (MaxAcceleration * FMath::Clamp(AirControl, 0.f, 1.f) * DeltaTime);
    const float Limit = std::max(MaxWalkSpeed, StartAcross.Size());
    if (const float Speed = Across.Size(); Speed > Limit)
    {
        Across = Across * (Limit / Speed);
    }
    return {Across.X, Across.Y, StartVelocity.Z + GetGravityZ() * DeltaTime};
}

// Speed after braking for DeltaTime: friction takes its share of the
// speed, BrakingDecelerationWalking a constant amount, solved in closed
// form (dv/dt = -f v - b), with the distance covered meanwhile.
float UCharacterMovementComponent::BrakeSpeed(float Speed, float DeltaTime, float& OutDistance) const
{
    const float Friction = std::max(GroundFriction, 0.f);
    const float Deceleration = std::max(BrakingDecelerationWalking, 0.f);
    OutDistance = 0.f;
    if (Speed <= StopSpeed)
    {
        return 0.f;
    }
    if (Friction <= FMath::KindaSmallNumber)
    {
        const float StopTime = Deceleration > 0.f ? Speed / Deceleration : DeltaTime;
        const float Time = std::min(DeltaTime, StopTime);
        OutDistance = Speed * Time - 0.5f * Deceleration * Time * Time;
        const float NewSpeed = Speed - Deceleration * Time;
        return NewSpeed > StopSpeed ? NewSpeed : 0.f;
    }
    // With K = b / f the speed is (v0 + K) e^(-f t) - K until it reaches 0.
    const float K = Deceleration / Friction;
    const float StopTime = K > 0.f ? std::log((Speed + K) / K) / Friction : DeltaTime;
    const float Time = std::min(DeltaTime, StopTime);
    const float Decay = std::exp(-Friction * Time);
    OutDistance = (Speed + K) / Friction * (1.f - Decay) - K * Time;
    const float NewSpeed = (Speed + K) * Decay - K;
    return NewSpeed > StopSpeed ? NewSpeed : 0.f;
}

void UCharacterMovementComponent::StartFalling()
{
    SetMovementMode(MOVE_Falling);
}

void UCharacterMovementComponent::ProcessLanded(const FHitResult& Hit)
{
    SetMovementMode(MOVE_Walking);
    UpdateFloor();
    if (ACharacter* const Character = GetCharacterOwner())
    {
        Character->Landed(Hit);
    }
}

void UCharacterMovementComponent::ClipVelocity(const FVector& Normal, const FHitResult& Hit)
{
    // Only the closing speed goes: a body that moves away takes the
    // character along at its own speed.
    const UPrimitiveComponent* const Other = Hit.Component.Get();
    const FVector OtherVelocity = Other ? Other->GetComponentVelocity() : FVector::ZeroVector;
    const float Into = FVector::DotProduct(Velocity - OtherVelocity, Normal);
    if (Into < 0.f)
    {
        Velocity -= Normal * Into;
    }
}

namespace
{
using UThis = UCharacterMovementComponent;
constexpr EPropertyFlags SettingFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FFloatPropertyDescriptor PushForceProperty =
    EngineFloatProperty("PushForce", SettingFlags, offsetof(UThis, PushForce));
constexpr FFloatPropertyDescriptor WalkableFloorAngleProperty =
    EngineFloatProperty("WalkableFloorAngle", SettingFlags, offsetof(UThis, WalkableFloorAngle));
constexpr FFloatPropertyDescriptor MaxStepHeightProperty =
    EngineFloatProperty("MaxStepHeight", SettingFlags, offsetof(UThis, MaxStepHeight));
constexpr FFloatPropertyDescriptor GravityScaleProperty =
    EngineFloatProperty("GravityScale", SettingFlags, offsetof(UThis, GravityScale));
constexpr FFloatPropertyDescriptor AirControlProperty =
    EngineFloatProperty("AirControl", SettingFlags, offsetof(UThis, AirControl));
constexpr FFloatPropertyDescriptor JumpZVelocityProperty =
    EngineFloatProperty("JumpZVelocity", SettingFlags, offsetof(UThis, JumpZVelocity));
constexpr FFloatPropertyDescriptor GroundFrictionProperty =
    EngineFloatProperty("GroundFriction", SettingFlags, offsetof(UThis, GroundFriction));
constexpr FFloatPropertyDescriptor BrakingDecelerationWalkingProperty =
    EngineFloatProperty("BrakingDecelerationWalking", SettingFlags, offsetof(UThis, BrakingDecelerationWalking));
constexpr FFloatPropertyDescriptor MaxAccelerationProperty =
    EngineFloatProperty("MaxAcceleration", SettingFlags, offsetof(UThis, MaxAcceleration));
constexpr FFloatPropertyDescriptor MaxWalkSpeedProperty =
    EngineFloatProperty("MaxWalkSpeed", SettingFlags, offsetof(UThis, MaxWalkSpeed));
constexpr FStructPropertyDescriptor VelocityProperty =
    EngineStructProperty("Velocity", SettingFlags, offsetof(UThis, Velocity), &TBaseStructure<FVector>::Get);
constexpr FObjectPropertyDescriptor UpdatedComponentProperty =
    EngineObjectProperty("UpdatedComponent", CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
                         offsetof(UThis, UpdatedComponent), &UPrimitiveComponent::GetOrRegisterClass);
#pragma GCC diagnostic pop

// Last-declared first.
constexpr const FPropertyDescriptor* CharacterMovementProperties[] = {
    &PushForceProperty,       &WalkableFloorAngleProperty, &MaxStepHeightProperty,  &GravityScaleProperty,
    &AirControlProperty,      &JumpZVelocityProperty,      &GroundFrictionProperty, &BrakingDecelerationWalkingProperty,
    &MaxAccelerationProperty, &MaxWalkSpeedProperty,       &VelocityProperty,       &UpdatedComponentProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(UCharacterMovementComponent, EngineClassPackage,
                          {.DescriptorFlags = EngineComponentDescriptorFlags,
                           .Properties = CharacterMovementProperties})
