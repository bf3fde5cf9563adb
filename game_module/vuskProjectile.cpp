/*
 * Builds a bouncing projectile and pushes what it strikes. The collision sphere is both the root
 * and the component the movement updates, so the whole actor travels with it, and its hits arrive
 * at OnHit. A hit on a simulating body of another actor ends the projectile; otherwise it lasts
 * until its three-second life span runs out.
 */
#include "vuskProjectile.h"

#include "world/HitResult.h"
#include "world/PrimitiveComponent.h"
#include "world/ProjectileMovementComponent.h"
#include "world/SphereComponent.h"

AvuskProjectile::AvuskProjectile() : AActor()
{
    CollisionComp = CreateDefaultSubobject<USphereComponent>(TEXT("SphereComp"));
    CollisionComp->SphereRadius = 5.0f;
    CollisionComp->BodyInstance.SetCollisionProfileName(TEXT("Projectile"));
    CollisionComp->OnComponentHit.AddDynamic(this, &AvuskProjectile::OnHit);

    // Characters can neither walk on a projectile nor step up onto one.
    FWalkableSlopeOverride Unwalkable;
    Unwalkable.WalkableSlopeBehavior = WalkableSlope_Unwalkable;
    Unwalkable.WalkableSlopeAngle = 0.f;
    CollisionComp->SetWalkableSlopeOverride(Unwalkable);
    CollisionComp->CanCharacterStepUpOn = ECB_No;

    RootComponent = CollisionComp;

    ProjectileMovement = CreateDefaultSubobject<UProjectileMovementComponent>(TEXT("ProjectileComp"));
    ProjectileMovement->UpdatedComponent = CollisionComp;
    ProjectileMovement->InitialSpeed = 3000.f;
    ProjectileMovement->MaxSpeed = 3000.f;
    ProjectileMovement->bRotationFollowsVelocity = true;
    ProjectileMovement->bShouldBounce = true;

    InitialLifeSpan = 3.0f;
}

void AvuskProjectile::OnHit(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector,
                            const FHitResult&)
{
    // Only a body of another actor that simulates gets pushed; anything else
    // the projectile bounces off.
    if (OtherActor != nullptr && OtherActor != this && OtherComp != nullptr && OtherComp->IsSimulatingPhysics())
    {
        // The push scales with the velocity at the time of the call: 3000 units per second gives
        // an impulse of 300000. It comes before Destroy, while the projectile is still live.
        OtherComp->AddImpulseAtLocation(GetVelocity() * 100.0f, K2_GetActorLocation());
        Destroy();
    }
}
