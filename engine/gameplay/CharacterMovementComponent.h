#pragma once

#include "core/Math.h"
#include "world/ActorComponent.h"
#include "world/HitResult.h"

#include <vector>

class ACharacter;
class APawn;
class UPrimitiveComponent;

enum EMovementMode : uint8
{
    // Nothing moves: there is no component to move.
    MOVE_None,
    // On a walkable floor, following it, under acceleration and braking.
    MOVE_Walking,
    // In the air under gravity: after a jump or off an edge.
    MOVE_Falling,
};

// What lies below the capsule, as the last floor check found it.
struct FFindFloorResult
{
    // Something blocks the capsule within reach below it.
    bool bBlockingHit = false;
    // The character may stand on it.
    bool bWalkableFloor = false;
    // How far the capsule could go straight down before it touched the floor, in centimetres.
    float FloorDist = 0.f;
    // The surface a walk follows: the floor's own face, also where the capsule
    // rests on the floor's edge and the contact there is tilted.
    FVector FloorNormal = FVector::UpVector;
    FHitResult HitResult;

    bool IsWalkableFloor() const { return bBlockingHit && bWalkableFloor; }
};

// Moves its pawn's collision capsule by sweeps through the world's physics
// scene, once a step in the world's movement phase: walking on floors
// (following ramps, stepping up low ledges and down low drops, sliding along
// walls), falling under gravity and jumping. It takes the pawn's pending
// movement input each step, and leaves the velocity in the capsule, where
// the actor's GetVelocity reads it.
//
// The motion is worked out per step so that one path comes out whatever
// the step length: velocities change by closed-form rules for the step's
// time and a move covers the mean of the step's start and end velocities.
class UCharacterMovementComponent : public UActorComponent
{
    DECLARE_REFLECTED_CLASS(UCharacterMovementComponent, UActorComponent)
public:
    UCharacterMovementComponent();

    // On spawn: takes the owner's root as the component to move, frees it
    // from anything it was placed in, and starts walking.
    void InitializeComponent() override;
    void TickComponent(float DeltaTime) override;

    bool IsMovingOnGround() const { return MovementMode == MOVE_Walking; }
    bool IsFalling() const { return MovementMode == MOVE_Falling; }
    void SetMovementMode(EMovementMode NewMode);

    // Launches the character upward at JumpZVelocity; false, and nothing
    // changed, when it is not on the ground.
    bool DoJump();

    // The world's gravity times GravityScale, in cm/s² along Z.
    float GetGravityZ() const;
    // The least Z a floor's normal may have for WalkableFloorAngle.
    float GetWalkableFloorZ() const;
    // Whether the hit surface is a floor one may stand on, by its normal,
    // WalkableFloorAngle and the component's walkable slope override.
    bool IsWalkable(const FHitResult& Hit) const;
    const FFindFloorResult& GetCurrentFloor() const { return CurrentFloor; }

    APawn* GetPawnOwner() const;
    ACharacter* GetCharacterOwner() const;

    // The component moved: the owner's root, a capsule, unless set otherwise.
    UPrimitiveComponent* UpdatedComponent = nullptr;
    EMovementMode MovementMode = MOVE_None;
    // Centimetres per second, in the world.
    FVector Velocity;

    // Top walking speed, centimetres per second, at full input; partial
    // input (a stick half over) walks as much slower.
    float MaxWalkSpeed = 600.f;
    // Rate of speeding up at full input, centimetres per second squared.
    float MaxAcceleration = 2048.f;
    // Constant slowing down while walking without input, cm/s², on top of friction.
    float BrakingDecelerationWalking = 2048.f;
    // Friction of the ground, per second: without input the speed loses this
    // share of itself each second (as a rate); with input it turns the
    // velocity toward the input's direction at the same rate.
    float GroundFriction = 8.f;
    // Upward speed a jump starts with, centimetres per second; the jump
    // rises JumpZVelocity² / (2 g) centimetres.
    float JumpZVelocity = 420.f;
    // Share of MaxAcceleration that input has while falling, 0 to 1.
    float AirControl = 0.05f;
    // Multiple of the world's gravity that pulls the character.
    float GravityScale = 1.f;
    // Height of the highest ledge the character steps up onto while
    // walking, centimetres above the floor it stands on.
    float MaxStepHeight = 45.f;
    // Steepest floor the character walks on, degrees from level.
    float WalkableFloorAngle = 44.765f;
    // Force with which the character pushes a simulating body that blocks
    // it, in kg·cm/s² (200000 is 2000 N: a crate of 100 kg slides, a cube
    // of water a metre across does not), across the ground through the
    // body's centre, never so hard that it moves away faster than MaxWalkSpeed.
    float PushForce = 200000.f;

private:
    bool CanMove() const;
    FVector TakeMovementInput();
    void PerformMovement(float DeltaTime, const FVector& Input);

    // Modes: each returns the time it leaves to the mode it changed to (a
    // walk with no floor below falls, a fall that lands walks).
    float PhysWalking(float DeltaTime, const FVector& Input);
    float PhysFalling(float DeltaTime, const FVector& Input);
    FVector CalcWalkingVelocity(const FVector& StartVelocity, const FVector& Input, float DeltaTime,
                                FVector& OutDelta) const;
    FVector CalcFallingVelocity(const FVector& StartVelocity, const FVector& Input, float DeltaTime) const;
    float BrakeSpeed(float Speed, float DeltaTime, float& OutDistance) const;
    void ProcessLanded(const FHitResult& Hit);
    void StartFalling();

    // Moves through the scene (CharacterMovementMoves.cpp).
    void MoveAlongFloor(const FVector& Delta);
    bool StepUp(const FVector& Delta, const FHitResult& WallHit);
    void SlideAlongWall(const FVector& Delta, const FHitResult& Hit);
    void SlideInAir(const FVector& Delta, const FHitResult& Hit, float TimeLeft, float& OutTimeLeft);
    void SafeMove(const FVector& Delta, FHitResult& OutHit);
    bool MoveOutOf(const FHitResult& Hit);
    bool ResolvePenetration();
    void ClipVelocity(const FVector& Normal, const FHitResult& Hit);
    void PushBlockingBody(const FHitResult& Hit);

    // Floors (CharacterMovementFloor.cpp).
    FFindFloorResult FindFloor(const FVector& Location, float Reach) const;
    void UpdateFloor();
    void KeepFloorDistance();
    float WalkableFloorZFor(const UPrimitiveComponent* Component) const;
    bool FindWalkableFace(const FHitResult& Hit, FHitResult& OutFace) const;
    bool ProbeDown(const FVector& Top, const FVector& Bottom, FHitResult& OutHit) const;
    bool IsOnLowerHemisphere(const FHitResult& Hit) const;
    // A floor-like hit that the walk may follow up, as onto a ramp.
    bool IsRampHit(const FHitResult& Hit) const;
    bool IsLandingHit(const FHitResult& Hit) const;
    bool CanStepUpOn(const UPrimitiveComponent* Component) const;

    FFindFloorResult CurrentFloor;
    // The step under way, for forces applied during it.
    float StepDeltaTime = 0.f;
    // Bodies pushed in the step under way: each is pushed once a step.
    std::vector<const UPrimitiveComponent*> PushedThisStep;
};
