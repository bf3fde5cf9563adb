// The floor below the character: found by a capsule sweep straight down,
// judged walkable by its slope, and kept at a small, steady distance.
#include "gameplay/CharacterMovementComponent.h"
#include "gameplay/CharacterMovementDetail.h"
#include "gameplay/Pawn.h"
#include "world/PrimitiveComponent.h"
#include "world/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

using namespace Engine::Detail::CharacterMovement;

namespace
{
// A floor normal's Z that nothing reaches: the surface is never walkable.
constexpr float UnwalkableFloorZ = 2.f;
// A floor straight below the centre this little beyond the hover band is
// the one the capsule stands on.
constexpr float CloseFloorSlack = 1.f;

float FloorZForAngle(float Degrees)
{
    return std::cos(FMath::DegreesToRadians(FMath::Clamp(Degrees, 0.f, 90.f)));
}
} // namespace

namespace Engine::Detail::CharacterMovement
{
FCapsuleSize CapsuleSizeOf(const UPrimitiveComponent& Component)
{
    FCollisionShape Shape;
    if (const FPhysicsBody* const Body = Component.BodyInstance.GetPhysicsBody())
    {
        Shape = Body->GetShape();
    }
    else if (Component.GetCollisionShape(Shape))
    {
        Shape = Shape.Scaled(Component.GetComponentScale());
    }
    switch (Shape.ShapeType)
    {
    case ECollisionShape::Capsule: return {Shape.Radius, Shape.HalfHeight};
    case ECollisionShape::Box: return {std::min(Shape.HalfExtent.X, Shape.HalfExtent.Y), Shape.HalfExtent.Z};
    case ECollisionShape::Sphere: break;
    }
    return {Shape.Radius, Shape.Radius};
}
} // namespace Engine::Detail::CharacterMovement

float UCharacterMovementComponent::GetWalkableFloorZ() const
{
    return FloorZForAngle(WalkableFloorAngle);
}

float UCharacterMovementComponent::WalkableFloorZFor(const UPrimitiveComponent* Component) const
{
    const float OwnFloorZ = GetWalkableFloorZ();
    if (!Component)
    {
        return OwnFloorZ;
    }
    const FWalkableSlopeOverride& Override = Component->GetWalkableSlopeOverride();
    switch (Override.WalkableSlopeBehavior)
    {
    case WalkableSlope_Increase: return std::min(OwnFloorZ, FloorZForAngle(Override.WalkableSlopeAngle));
    case WalkableSlope_Decrease: return std::max(OwnFloorZ, FloorZForAngle(Override.WalkableSlopeAngle));
    case WalkableSlope_Unwalkable: return UnwalkableFloorZ;
    case WalkableSlope_Default: break;
    }
    return OwnFloorZ;
}

bool UCharacterMovementComponent::IsWalkable(const FHitResult& Hit) const
{
    return Hit.bBlockingHit && Hit.ImpactNormal.Z >= WalkableFloorZFor(Hit.Component.Get());
}

// A hit on the capsule's rounded bottom, below where its straight side ends:
// only there can it stand on something.
bool UCharacterMovementComponent::IsOnLowerHemisphere(const FHitResult& Hit) const
{
    const FCapsuleSize Size = CapsuleSizeOf(*UpdatedComponent);
    return Hit.ImpactPoint.Z < Hit.Location.Z - (Size.HalfHeight - Size.Radius);
}

bool UCharacterMovementComponent::CanStepUpOn(const UPrimitiveComponent* Component) const
{
    if (!Component)
    {
        return true;
    }
    switch (Component->CanCharacterStepUpOn)
    {
    case ECB_No: return false;
    // The owner decides: a character does not step onto another pawn.
    case ECB_Owner: return !Cast<APawn>(Component->GetOwner());
    case ECB_Yes: break;
    }
    return true;
}

bool UCharacterMovementComponent::IsRampHit(const FHitResult& Hit) const
{
    return IsWalkable(Hit) && IsOnLowerHemisphere(Hit) && CanStepUpOn(Hit.Component.Get());
}

bool UCharacterMovementComponent::IsLandingHit(const FHitResult& Hit) const
{
    FHitResult Face;
    return Hit.bBlockingHit && Velocity.Z <= 0.f && IsOnLowerHemisphere(Hit) && FindWalkableFace(Hit, Face);
}

// A small probe swept straight down through the scene, meeting what the
// capsule would; false when it starts inside something or meets nothing.
bool UCharacterMovementComponent::ProbeDown(const FVector& Top, const FVector& Bottom, FHitResult& OutHit) const
{
    return UpdatedComponent->SweepComponent(OutHit, Top, Bottom, FQuat::Identity,
                                            FCollisionShape::MakeSphere(ProbeRadius)) &&
           !OutHit.bStartPenetrating;
}

// The walkable face the hit touched: the contact itself when its normal is
// walkable, or, where the capsule rests on an edge, the face just inside
// the edge.
bool UCharacterMovementComponent::FindWalkableFace(const FHitResult& Hit, FHitResult& OutFace) const
{
    if (IsWalkable(Hit))
    {
        OutFace = Hit;
        return true;
    }
    const FVector Inward = HorizontalNormal(-Hit.ImpactNormal);
    if (Hit.ImpactNormal.Z <= 0.f || Inward.IsNearlyZero())
    {
        return false;
    }
    const FVector Probe = Hit.ImpactPoint + Inward * EdgeProbeInset;
    return ProbeDown(Probe + FVector::UpVector * EdgeProbeHeight, Probe - FVector::UpVector * EdgeProbeHeight,
                     OutFace) &&
           OutFace.Component == Hit.Component && IsWalkable(OutFace);
}

// The capsule's sweep meets the nearest thing below any part of it: a
// plain floor is stood on. Anything else (an edge, the foot of a slope too
// steep to walk, what characters may not step onto) leaves it to the floor
// straight below the centre where that lies close; otherwise the capsule
// may rest on the edge it touches, or stand over a floor further down.
FFindFloorResult UCharacterMovementComponent::FindFloor(const FVector& Location, float Reach) const
{
    FFindFloorResult Floor;
    FHitResult Hit;
    if (!UpdatedComponent->SweepComponent(Hit, Location, Location - FVector::UpVector * Reach,
                                          UpdatedComponent->GetComponentQuat()))
    {
        return Floor;
    }
    // A start inside is a touch here (the distance is nought); a real
    // overlap is for the caller to resolve.
    Floor.bBlockingHit = true;
    Floor.FloorDist = Location.Z - Hit.Location.Z;
    Floor.HitResult = Hit;
    const bool bUnderneath = IsOnLowerHemisphere(Hit);
    if (bUnderneath && IsWalkable(Hit) && CanStepUpOn(Hit.Component.Get()))
    {
        Floor.bWalkableFloor = true;
        Floor.FloorNormal = Hit.ImpactNormal;
        return Floor;
    }
    const float BottomZ = Location.Z - CapsuleSizeOf(*UpdatedComponent).HalfHeight;
    FHitResult Below;
    const bool bFloorBelow = ProbeDown(Location, {Location.X, Location.Y, BottomZ - Reach}, Below) && IsWalkable(Below);
    const float BelowDist = bFloorBelow ? std::max(BottomZ - Below.ImpactPoint.Z, 0.f) : 0.f;
    const bool bCloseBelow = bFloorBelow && BelowDist <= MaxFloorDistance + CloseFloorSlack;
    if (FHitResult Face; !bCloseBelow && bUnderneath && FindWalkableFace(Hit, Face))
    {
        Floor.bWalkableFloor = true;
        Floor.FloorNormal = Face.ImpactNormal;
    }
    else if (bFloorBelow)
    {
        Floor.bWalkableFloor = true;
        Floor.FloorDist = BelowDist;
        Floor.FloorNormal = Below.ImpactNormal;
        Floor.HitResult = Below;
    }
    return Floor;
}

// Looks for the floor within a step's height below, which also takes the
// character down low steps, and keeps the capsule hovering over it.
void UCharacterMovementComponent::UpdateFloor()
{
    const float Reach = std::max(MaxStepHeight, 0.f) + MaxFloorDistance;
    CurrentFloor = FindFloor(UpdatedComponent->GetComponentLocation(), Reach);
    if (CurrentFloor.HitResult.bStartPenetrating && ResolvePenetration())
    {
        CurrentFloor = FindFloor(UpdatedComponent->GetComponentLocation(), Reach);
    }
    if (CurrentFloor.IsWalkableFloor())
    {
        KeepFloorDistance();
    }
}

// Within the band nothing moves; outside it the capsule is swept back to
// the middle of the band, as far as the way is free.
void UCharacterMovementComponent::KeepFloorDistance()
{
    const float Distance = CurrentFloor.FloorDist;
    if (Distance >= MinFloorDistance && Distance <= MaxFloorDistance)
    {
        return;
    }
    const FVector Location = UpdatedComponent->GetComponentLocation();
    FHitResult Hit;
    UpdatedComponent->SweepComponent(Hit, Location, Location + FVector::UpVector * (TargetFloorDistance - Distance),
                                     UpdatedComponent->GetComponentQuat());
    if (Hit.bStartPenetrating)
    {
        return;
    }
    const FVector Moved = Hit.bBlockingHit ? Hit.Location : Hit.TraceEnd;
    UpdatedComponent->SetWorldLocation(Moved);
    CurrentFloor.FloorDist += Moved.Z - Location.Z;
}
