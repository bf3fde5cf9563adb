#pragma once

#include "core/Math.h"
#include "world/ActorComponent.h"

class USceneComponent;
struct FHitResult;

// Flies the component it updates: launched at InitialSpeed along Velocity,
// under gravity, bouncing off what blocks it, no faster than MaxSpeed.
class UProjectileMovementComponent : public UActorComponent
{
    DECLARE_REFLECTED_CLASS(UProjectileMovementComponent, UActorComponent)
public:
    UProjectileMovementComponent();

    // On spawn: the start velocity, turned into world space when it is local.
    void InitializeComponent() override;
    // Sweeps the updated component along its path; a blocking hit is raised
    // inside the move, then the movement stops or bounces.
    void TickComponent(float DeltaTime) override;
    // The owner and the updated component, then its body.
    void PrefetchForTick(int32 Stage) const override;

    // Stops the movement for good: no velocity, nothing updated.
    void StopSimulating();
    // The velocity after a bounce off a surface with that normal.
    FVector ComputeBounceVelocity(const FVector& InVelocity, const FVector& Normal) const;

    USceneComponent* UpdatedComponent = nullptr;
    float InitialSpeed = 0.f;
    // 0 sets no limit.
    float MaxSpeed = 0.f;
    bool bRotationFollowsVelocity = false;
    bool bShouldBounce = false;
    // Before launch, the direction of the launch.
    FVector Velocity = FVector::ForwardVector;
    bool bInitialVelocityInLocalSpace = true;
    // Share of the world's gravity that pulls the projectile.
    float ProjectileGravityScale = 1.f;
    // Share of the speed along the surface normal that a bounce keeps.
    float Bounciness = 0.6f;
    // Share of the speed along the surface that a bounce loses.
    float Friction = 0.2f;
    // A bounce that leaves less speed than this stops the movement.
    float BounceVelocityStopSimulatingThreshold = 5.f;

private:
    FVector LimitVelocity(const FVector& InVelocity) const;
    bool ShouldStop() const;
    void UpdateComponentVelocity();
};
