/*
 * Moves a component along a ballistic path, bouncing it off what it hits or stopping it there.
 * InitializeComponent picks the component and settles the starting velocity. Each tick then sweeps
 * through the time left: a free move ends the tick, and a bounce spends part of the time and goes
 * round again. Velocity is the shared state, copied to the moved component so that others can read
 * it. Stopping clears UpdatedComponent, which makes later ticks return at once. Hit handlers run
 * inside the move, so the state is tested again right after it.
 */
#include "world/ProjectileMovementComponent.h"

#include "core/Memory.h"
#include "object/EngineMembers.h"
#include "world/Actor.h"
#include "world/CoreStructs.h"
#include "world/EnginePackage.h"
#include "world/HitResult.h"
#include "world/ImpactRecords.h"
#include "world/PrimitiveComponent.h"
#include "world/SceneComponent.h"
#include "world/World.h"

#include <cmath>
#include <cstddef>

namespace
{
// A move that bounces goes on for the rest of its step, a few times at most.
constexpr int32 MaxSimulationIterations = 8;
// Time left at or below this is dropped, so a tick of zero length moves nothing.
constexpr float MinTickTime = 1e-6f;

// The half angle of an angle whose cosine and sine are C and S (C² + S² = 1),
// as its cosine and sine, the cosine never negative; each from the formula
// that keeps its precision on that side of a right angle.
void HalfAngle(float C, float S, float& OutCos, float& OutSin)
{
    // The root is taken on the side where it is at least √0.5, so the division is never by zero.
    // For 90 degrees, C = 0 and S = 1 give 0.707 for both. For -120 degrees, C = -0.5 and S =
    // -0.866 give sine -0.866 and cosine 0.5, which is -60 degrees.
    if (C >= 0.f)
    {
        OutCos = std::sqrt(0.5f * (1.f + C));
        OutSin = S / (2.f * OutCos);
    }
    else
    {
        OutSin = std::copysign(std::sqrt(0.5f * (1.f - C)), S);
        OutCos = S / (2.f * OutSin);
    }
}

// The rotation that turns +X to face Direction with no roll: the same as
// Direction.Rotation().Quaternion(), without the angles in between.
FQuat FacingRotation(const FVector& Direction)
{
    const float Level = std::sqrt(Direction.X * Direction.X + Direction.Y * Direction.Y);
    const float Length = std::sqrt(Level * Level + Direction.Z * Direction.Z);
    // A zero vector faces nowhere, and dividing by its length would give NaN.
    if (Length <= 0.f)
    {
        return FQuat::Identity;
    }
    float CosYaw = 1.f, SinYaw = 0.f;
    // Straight up or down has no heading: yaw stays 0 and the division by Level is skipped.
    if (Level > 0.f)
    {
        HalfAngle(Direction.X / Level, Direction.Y / Level, CosYaw, SinYaw);
    }
    float CosPitch, SinPitch;
    HalfAngle(Level / Length, Direction.Z / Length, CosPitch, SinPitch);
    // Pitch first, then yaw, multiplied out with W last. Direction (0, 0, 1) has yaw 0 and both
    // pitch halves 0.707, giving (0, -0.707, 0, 0.707), which turns +X to +Z.
    return {SinPitch * SinYaw, -SinPitch * CosYaw, CosPitch * SinYaw, CosPitch * CosYaw};
}
} // namespace

UProjectileMovementComponent::UProjectileMovementComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.StepPhase = EWorldStepPhase::Movement;
}

void UProjectileMovementComponent::InitializeComponent()
{
    // A component chosen beforehand is kept; the owner's root is only the fallback.
    if (!UpdatedComponent)
    {
        if (const AActor* Owner = GetOwner())
        {
            UpdatedComponent = Owner->GetRootComponent();
        }
    }
    // With zero velocity there is no direction to scale, so InitialSpeed alone does not launch
    // anything.
    if (Velocity.SizeSquared() > 0.f)
    {
        if (InitialSpeed > 0.f)
        {
            // Velocity gives the direction and InitialSpeed the size: (1, 0, 0) with 3000 becomes
            // (3000, 0, 0), which a MaxSpeed of 2000 then cuts to (2000, 0, 0).
            Velocity = Velocity.GetSafeNormal() * InitialSpeed;
        }
        if (bInitialVelocityInLocalSpace && UpdatedComponent)
        {
            // Must come before the rotation is set below, since it reads the component's original
            // facing.
            Velocity = UpdatedComponent->GetComponentQuat().RotateVector(Velocity);
        }
        Velocity = LimitVelocity(Velocity);
        if (bRotationFollowsVelocity && UpdatedComponent)
        {
            UpdatedComponent->SetWorldRotation(FacingRotation(Velocity));
        }
    }
    UpdateComponentVelocity();
}

void UProjectileMovementComponent::PrefetchForTick(int32 Stage) const
{
    if (Stage == 0)
    {
        // Stage 0 uses addresses only. The cast has to read the component, so it waits for stage
        // 1, which is stage 0 for the body.
        FMemory::Prefetch(GetOwner(), sizeof(AActor));
        FMemory::Prefetch(UpdatedComponent, sizeof(UPrimitiveComponent));
    }
    else if (const auto* const Primitive = Cast<UPrimitiveComponent>(UpdatedComponent))
    {
        Primitive->PrefetchBodyForMove(Stage - 1);
    }
}

bool UProjectileMovementComponent::ShouldStop() const
{
    const AActor* const Owner = GetOwner();
    return !UpdatedComponent || !Owner || Owner->IsActorBeingDestroyed() || IsPendingKill();
}

void UProjectileMovementComponent::TickComponent(float DeltaTime)
{
    UWorld* const World = GetWorld();
    if (ShouldStop() || !World)
    {
        return;
    }
    const FVector Gravity(0.f, 0.f, World->GetGravityZ() * ProjectileGravityScale);
    float Remaining = DeltaTime;
    for (int32 Iteration = 0; Iteration < MaxSimulationIterations && Remaining > MinTickTime; ++Iteration)
    {
        const FVector StartVelocity = Velocity;
        // Distance under constant acceleration. With velocity (1000, 0, 0), gravity -980 and 0.1
        // s, the move is (100, 0, -4.9) and the end velocity (1000, 0, -98). MaxSpeed limits the
        // velocity, not this move.
        const FVector MoveDelta = StartVelocity * Remaining + Gravity * (0.5f * Remaining * Remaining);
        const FVector EndVelocity = LimitVelocity(StartVelocity + Gravity * Remaining);
        const FQuat NewRotation =
            bRotationFollowsVelocity ? FacingRotation(EndVelocity) : UpdatedComponent->GetComponentQuat();
        FHitResult Hit;
        // The hit is raised inside the move, while the velocity is still the
        // one the projectile met the surface with.
        UpdatedComponent->MoveComponent(MoveDelta, NewRotation, true, &Hit);
        // A hit handler may have destroyed the actor or cleared UpdatedComponent, which the code
        // below would go on using.
        if (ShouldStop())
        {
            return;
        }
        if (!Hit.bBlockingHit)
        {
            Velocity = EndVelocity;
            break;
        }
        // Time is a fraction of this move, not of the tick: with 0.1 s remaining and a hit at
        // 0.25, 0.025 s is used and 0.075 s is left. A hit at 0 uses no time, and then the
        // iteration limit ends the loop.
        const float Used = Remaining * Hit.Time;
        Remaining -= Used;
        // Gravity counts only up to the contact, so the bounce starts from the speed at impact and
        // not from EndVelocity.
        Velocity = LimitVelocity(StartVelocity + Gravity * Used);
        if (!bShouldBounce)
        {
            StopSimulating();
            return;
        }
        Velocity = ComputeBounceVelocity(Velocity, Hit.ImpactNormal);
        // Recorded before the threshold test, so the bounce that ends the flight is in the journal
        // too.
        FBounceJournal::Record(
            {World, World->GetStepCount(), GetOwner(), Hit.Actor, Hit.Location, Hit.ImpactNormal, Velocity});
        if (Velocity.Size() < BounceVelocityStopSimulatingThreshold)
        {
            StopSimulating();
            return;
        }
        // The next pass may raise another hit, and its handlers should read the velocity after
        // this bounce.
        UpdateComponentVelocity();
    }
    // Also reached when the iterations run out; the time still left is then discarded.
    UpdateComponentVelocity();
}

FVector UProjectileMovementComponent::ComputeBounceVelocity(const FVector& InVelocity, const FVector& Normal) const
{
    // Negative when moving against the normal, which must have unit length for the split below to
    // hold.
    const float Into = FVector::DotProduct(InVelocity, Normal);
    const FVector AlongNormal = Normal * Into;
    const FVector AlongSurface = InVelocity - AlongNormal;
    if (Into >= 0.f)
    {
        // Already leaving the surface, yet blocked by it: gravity pressed a
        // projectile that rests or slides on it into it. Nothing to reflect,
        // but the contact still rubs; without that a resting projectile
        // would keep its speed, held in place, until its life span ends.
        return AlongSurface * (1.f - Friction) + AlongNormal;
    }
    // Friction slows the sliding part and Bounciness scales the reversed part. Velocity (100, 0,
    // -200) on normal (0, 0, 1) with Friction 0.2 and Bounciness 0.6 leaves at (80, 0, 120).
    return AlongSurface * (1.f - Friction) - AlongNormal * Bounciness;
}

void UProjectileMovementComponent::StopSimulating()
{
    // The zero has to reach the component before the pointer is cleared, or the component would go
    // on reporting its last speed.
    Velocity = FVector::ZeroVector;
    UpdateComponentVelocity();
    UpdatedComponent = nullptr;
}

FVector UProjectileMovementComponent::LimitVelocity(const FVector& InVelocity) const
{
    // A MaxSpeed of 0 or less means no limit. Comparing squares saves a root for velocities within
    // it.
    if (MaxSpeed > 0.f && InVelocity.SizeSquared() > MaxSpeed * MaxSpeed)
    {
        return InVelocity.GetSafeNormal() * MaxSpeed;
    }
    return InVelocity;
}

void UProjectileMovementComponent::UpdateComponentVelocity()
{
    if (UpdatedComponent)
    {
        UpdatedComponent->ComponentVelocity = Velocity;
    }
}

namespace
{
using UThis = UProjectileMovementComponent;
constexpr EPropertyFlags SettingFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FBoolPropertyDescriptor InitialVelocityInLocalSpaceProperty =
    EngineBoolProperty("bInitialVelocityInLocalSpace", SettingFlags, sizeof(UThis),
                       &SetWholeBool<offsetof(UThis, bInitialVelocityInLocalSpace)>);
constexpr FStructPropertyDescriptor VelocityProperty =
    EngineStructProperty("Velocity", SettingFlags, offsetof(UThis, Velocity), &TBaseStructure<FVector>::Get);
constexpr FBoolPropertyDescriptor ShouldBounceProperty =
    EngineBoolProperty("bShouldBounce", SettingFlags, sizeof(UThis), &SetWholeBool<offsetof(UThis, bShouldBounce)>);
constexpr FBoolPropertyDescriptor RotationFollowsVelocityProperty = EngineBoolProperty(
    "bRotationFollowsVelocity", SettingFlags, sizeof(UThis), &SetWholeBool<offsetof(UThis, bRotationFollowsVelocity)>);
constexpr FFloatPropertyDescriptor MaxSpeedProperty =
    EngineFloatProperty("MaxSpeed", SettingFlags, offsetof(UThis, MaxSpeed));
constexpr FFloatPropertyDescriptor InitialSpeedProperty =
    EngineFloatProperty("InitialSpeed", SettingFlags, offsetof(UThis, InitialSpeed));
// Lacks the edit flag the settings above carry. The class is given as a function, so it can be
// looked up when needed.
constexpr FObjectPropertyDescriptor UpdatedComponentProperty =
    EngineObjectProperty("UpdatedComponent", CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
                         offsetof(UThis, UpdatedComponent), &USceneComponent::GetOrRegisterClass);
#pragma GCC diagnostic pop

constexpr const FPropertyDescriptor* ProjectileMovementProperties[] = {&InitialVelocityInLocalSpaceProperty,
                                                                       &VelocityProperty,
                                                                       &ShouldBounceProperty,
                                                                       &RotationFollowsVelocityProperty,
                                                                       &MaxSpeedProperty,
                                                                       &InitialSpeedProperty,
                                                                       &UpdatedComponentProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(UProjectileMovementComponent, EngineClassPackage,
                          {.DescriptorFlags = EngineComponentDescriptorFlags,
                           .Properties = ProjectileMovementProperties})
