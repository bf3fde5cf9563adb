// How the character's capsule moves through the scene: along the floor,
// up low ledges, along walls, and out of whatever it was pushed into. A
// move that the character makes is a swept component move, whose blocking
// hit the capsule raises inside the move; trial sweeps (the step up) only
// look and commit at the end.
#include "gameplay/CharacterMovementComponent.h"
#include "gameplay/CharacterMovementDetail.h"
#include "world/PrimitiveComponent.h"
#include "world/physics/PhysicsScene.h"

#include <algorithm>
#include <optional>

using namespace Engine::Detail::CharacterMovement;

namespace
{
constexpr float SmallMove = 1e-3f;
// How far a capsule touching a surface backs away from it, in centimetres.
constexpr float TouchSeparation = 0.2f;

// The move on a floor with that normal that covers Delta across the ground:
// up or down the ramp, at the same speed across the ground.
FVector GroundMoveDelta(const FVector& Delta, const FVector& FloorNormal)
{
    if (FloorNormal.Z <= FMath::KindaSmallNumber || FloorNormal.Z >= 1.f - FMath::KindaSmallNumber)
    {
        return Delta;
    }
    return {Delta.X, Delta.Y, -(Delta.X * FloorNormal.X + Delta.Y * FloorNormal.Y) / FloorNormal.Z};
}

FVector ProjectOnPlane(const FVector& V, const FVector& Normal)
{
    return V - Normal * FVector::DotProduct(V, Normal);
}
} // namespace

void UCharacterMovementComponent::SafeMove(const FVector& Delta, FHitResult& OutHit)
{
    const FQuat Rotation = UpdatedComponent->GetComponentQuat();
    UpdatedComponent->MoveComponent(Delta, Rotation, true, &OutHit);
    if (OutHit.bStartPenetrating && CanMove() && MoveOutOf(OutHit))
    {
        UpdatedComponent->MoveComponent(Delta, Rotation, true, &OutHit);
    }
}

// A sweep starts "inside" whatever lies within about a millimetre of the
// capsule, which a move at a grazing angle leaves it at. A real overlap (a
// body pushed into the capsule, a capsule put inside something) is
// resolved; a mere touch is backed away from along the surface's normal,
// across the ground only while walking (or it would creep up the edge).
bool UCharacterMovementComponent::MoveOutOf(const FHitResult& Hit)
{
    if (ResolvePenetration())
    {
        return true;
    }
    const FVector Normal = IsMovingOnGround() ? HorizontalNormal(Hit.ImpactNormal) : Hit.ImpactNormal.GetSafeNormal();
    if (Normal.IsNearlyZero())
    {
        return false;
    }
    const FVector Location = UpdatedComponent->GetComponentLocation();
    FHitResult Back;
    UpdatedComponent->SweepComponent(Back, Location, Location + Normal * TouchSeparation,
                                     UpdatedComponent->GetComponentQuat());
    if (Back.bStartPenetrating)
    {
        return false;
    }
    UpdatedComponent->SetWorldLocation(Back.bBlockingHit ? Back.Location : Back.TraceEnd);
    return true;
}

// True when the capsule was moved out of what blocks it; false when it was
// free already or no free place lies within its own size.
bool UCharacterMovementComponent::ResolvePenetration()
{
    const Engine::Detail::FPhysicsBody* const Body = UpdatedComponent->BodyInstance.GetPhysicsBody();
    if (!Body || !Body->GetScene())
    {
        return false;
    }
    const FVector Location = UpdatedComponent->GetComponentLocation();
    const FCollisionShape& Shape = Body->GetShape();
    const std::optional<FVector> Free =
        Body->GetScene()->FindFreeLocation(Shape, UpdatedComponent->GetComponentQuat(), Location,
                                           Engine::Detail::FCollisionQuery::ForBody(*Body), Shape.GetBoundingRadius());
    if (!Free || Free->Equals(Location, SmallMove))
    {
        return false;
    }
    UpdatedComponent->SetWorldLocation(*Free);
    return true;
}

void UCharacterMovementComponent::MoveAlongFloor(const FVector& Delta)
{
    const FVector FloorNormal = CurrentFloor.IsWalkableFloor() ? CurrentFloor.FloorNormal : FVector::UpVector;
    FHitResult Hit;
    SafeMove(GroundMoveDelta(Delta, FloorNormal), Hit);
    float Left = 1.f - Hit.Time;
    if (Hit.bBlockingHit && CanMove() && IsRampHit(Hit))
    {
        // A ramp (or a low bump) begins: the rest of the move follows it.
        SafeMove(GroundMoveDelta(Delta * Left, Hit.ImpactNormal), Hit);
        Left *= 1.f - Hit.Time;
    }
    if (!Hit.bBlockingHit || !CanMove())
    {
        return;
    }
    PushBlockingBody(Hit);
    const FVector Rest = Delta * Left;
    if (!StepUp(Rest, Hit))
    {
        SlideAlongWall(Rest, Hit);
    }
}

// Up by MaxStepHeight (as far as a ceiling allows), across by the rest of
// the move, then down onto the top of what blocked the walk. Taken only
// when the obstacle and the top allow a character to step onto them, the
// top is a walkable floor and it lies no higher than MaxStepHeight;
// otherwise nothing has moved.
bool UCharacterMovementComponent::StepUp(const FVector& Delta, const FHitResult& WallHit)
{
    if (MaxStepHeight <= 0.f || Delta.IsNearlyZero(SmallMove) || !CurrentFloor.IsWalkableFloor() ||
        !CanStepUpOn(WallHit.Component.Get()))
    {
        return false;
    }
    const FCapsuleSize Size = CapsuleSizeOf(*UpdatedComponent);
    const FVector Start = UpdatedComponent->GetComponentLocation();
    const float FloorZ = Start.Z - Size.HalfHeight - CurrentFloor.FloorDist;
    if (WallHit.ImpactPoint.Z - FloorZ > MaxStepHeight)
    {
        return false;
    }
    const FQuat Rotation = UpdatedComponent->GetComponentQuat();
    FHitResult Hit;
    UpdatedComponent->SweepComponent(Hit, Start, Start + FVector::UpVector * MaxStepHeight, Rotation);
    if (Hit.bStartPenetrating)
    {
        return false;
    }
    const FVector Raised = Hit.bBlockingHit ? Hit.Location : Hit.TraceEnd;
    UpdatedComponent->SweepComponent(Hit, Raised, Raised + Delta, Rotation);
    const FVector Across = Hit.bBlockingHit ? Hit.Location : Hit.TraceEnd;
    if (Hit.bStartPenetrating || Horizontal(Across - Raised).Size() < SmallMove)
    {
        return false;
    }
    const float Drop = Raised.Z - Start.Z + CurrentFloor.FloorDist + MaxFloorDistance;
    UpdatedComponent->SweepComponent(Hit, Across, Across - FVector::UpVector * Drop, Rotation);
    FHitResult Top;
    if (!Hit.bBlockingHit || Hit.bStartPenetrating || !IsOnLowerHemisphere(Hit) || !CanStepUpOn(Hit.Component.Get()) ||
        !FindWalkableFace(Hit, Top) || Top.ImpactPoint.Z - FloorZ > MaxStepHeight)
    {
        return false;
    }
    const float Hover = std::clamp(Raised.Z - Hit.Location.Z, 0.f, TargetFloorDistance);
    UpdatedComponent->SetWorldLocation(Hit.Location + FVector::UpVector * Hover);
    CurrentFloor.bBlockingHit = true;
    CurrentFloor.bWalkableFloor = true;
    CurrentFloor.FloorDist = Hover;
    CurrentFloor.FloorNormal = Top.ImpactNormal;
    CurrentFloor.HitResult = Hit;
    return true;
}

// While walking every wall counts as upright, however it leans: the
// character slides along it, never up it. A second wall that turns the
// slide back into the first is a corner, where the move ends.
void UCharacterMovementComponent::SlideAlongWall(const FVector& Delta, const FHitResult& Hit)
{
    const FVector Normal = HorizontalNormal(Hit.Normal);
    if (Normal.IsNearlyZero())
    {
        return;
    }
    ClipVelocity(Normal, Hit);
    const FVector FloorNormal = CurrentFloor.IsWalkableFloor() ? CurrentFloor.FloorNormal : FVector::UpVector;
    FVector Slide = ProjectOnPlane(Delta, Normal);
    for (int32 Attempt = 0; Attempt < 2 && !Slide.IsNearlyZero(SmallMove); ++Attempt)
    {
        FHitResult Next;
        SafeMove(GroundMoveDelta(Slide, FloorNormal), Next);
        if (!Next.bBlockingHit || !CanMove())
        {
            return;
        }
        PushBlockingBody(Next);
        const FVector NextNormal = HorizontalNormal(Next.Normal);
        ClipVelocity(NextNormal, Next);
        Slide = ProjectOnPlane(Slide * (1.f - Next.Time), NextNormal);
        if (FVector::DotProduct(Slide, Normal) < 0.f)
        {
            return;
        }
    }
}

// In the air the surface's own plane guides the rest of the move, so a
// slope too steep to stand on is slid down; a floor met on the way is
// landed on.
void UCharacterMovementComponent::SlideInAir(const FVector& Delta, const FHitResult& Hit, float TimeLeft,
                                             float& OutTimeLeft)
{
    OutTimeLeft = 0.f;
    ClipVelocity(Hit.Normal, Hit);
    const FVector Slide = ProjectOnPlane(Delta, Hit.Normal);
    if (Slide.IsNearlyZero(SmallMove))
    {
        return;
    }
    FHitResult Next;
    SafeMove(Slide, Next);
    if (!Next.bBlockingHit || !CanMove())
    {
        return;
    }
    if (IsLandingHit(Next))
    {
        ProcessLanded(Next);
        OutTimeLeft = TimeLeft * (1.f - Next.Time);
        return;
    }
    PushBlockingBody(Next);
    ClipVelocity(Next.Normal, Next);
}

// A modest push: PushForce for the step, across the ground into the body,
// through its centre so that it slides rather than tips or spins, and never
// beyond moving it away as fast as the character walks.
void UCharacterMovementComponent::PushBlockingBody(const FHitResult& Hit)
{
    UPrimitiveComponent* const Other = Hit.Component.Get();
    if (!Other || PushForce <= 0.f || !Other->IsSimulatingPhysics() ||
        std::find(PushedThisStep.begin(), PushedThisStep.end(), Other) != PushedThisStep.end())
    {
        return;
    }
    const FVector Direction = HorizontalNormal(-Hit.ImpactNormal);
    const float SpeedLeft = MaxWalkSpeed - FVector::DotProduct(Other->GetComponentVelocity(), Direction);
    if (Direction.IsNearlyZero() || SpeedLeft <= 0.f)
    {
        return;
    }
    PushedThisStep.push_back(Other);
    const float Impulse = std::min(PushForce * StepDeltaTime, Other->GetMass() * SpeedLeft);
    Other->AddImpulseAtLocation(Direction * Impulse, Other->GetComponentLocation());
}
