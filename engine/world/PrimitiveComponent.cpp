/*
 * Connects a scene component to its physics body, its blocking hits and its hit event.
 * Registration makes the body from the subclass's shape, and unregistration takes it away.
 * Transform changes are pushed to the body, while a simulated body's result is pulled back by
 * SyncComponentToPhysics. A move sweeps that body, places the component at the end or at the hit,
 * and only then dispatches the hit, first to the journal and then to the bound handlers. Handlers
 * may destroy the owner, so a caller has to check again after a move.
 */
#include "world/PrimitiveComponent.h"

#include "core/Memory.h"
#include "object/EngineMembers.h"
#include "world/Actor.h"
#include "world/EnginePackage.h"
#include "world/ImpactRecords.h"
#include "world/World.h"
#include "world/physics/PhysicsScene.h"

#include <array>
#include <cstddef>

std::vector<FScriptDelegate> FComponentHitSignature::GetBindings() const
{
    return FSparseDelegateStorage::GetBindings(GetDelegateOwner(), GetDelegateName());
}

void FComponentHitSignature::Broadcast(UPrimitiveComponent* HitComponent, AActor* OtherActor,
                                       UPrimitiveComponent* OtherComp, const FVector& NormalImpulse,
                                       const FHitResult& Hit) const
{
    // Spares the storage lookup for a component that was never bound.
    if (!bIsBound)
    {
        return;
    }
    // The bindings as they are now, which a handler that binds or destroys
    // the component's actor leaves as they were.
    const FSparseDelegateStorage::FBindings Bindings =
        FSparseDelegateStorage::GetSharedBindings(GetDelegateOwner(), GetDelegateName());
    // The flag is raised by binding and not lowered again, so it can still be true after
    // BeginDestroy has cleared the storage.
    if (!Bindings)
    {
        return;
    }
    for (const FScriptDelegate& Binding : *Bindings)
    {
        // Built afresh for each binding, so a handler that writes to its parameters does not
        // change what the next one receives.
        FParms Parms{HitComponent, OtherActor, OtherComp, NormalImpulse, Hit};
        Binding.ProcessDelegate(&Parms);
    }
}

const UObject* FComponentHitSignature::GetDelegateOwner() const
{
    return Owner;
}

FName FComponentHitSignature::GetDelegateName()
{
    // Made once, on first use, from any thread.
    static const FName Name(TEXT("OnComponentHit"));
    return Name;
}

// The event keeps this pointer as its owner, the key its bindings are stored under.
UPrimitiveComponent::UPrimitiveComponent() : OnComponentHit(this)
{
    BodyInstance.OwnerComponent = this;
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
    BodyInstance.SetCollisionProfileName(InCollisionProfileName);
}

void UPrimitiveComponent::SetSimulatePhysics(bool bSimulate)
{
    // Set even without a world or before registration; OnRegister then enrols a component whose
    // bSimulatePhysics is on.
    BodyInstance.SetInstanceSimulatePhysics(bSimulate);
    if (UWorld* const World = GetWorld(); World && IsRegistered())
    {
        World->SetComponentSimulating(this, bSimulate);
    }
}

bool UPrimitiveComponent::IsSimulatingPhysics(FName) const
{
    return BodyInstance.IsInstanceSimulatingPhysics();
}

void UPrimitiveComponent::AddImpulseAtLocation(FVector Impulse, FVector Location, FName)
{
    // Without a body the impulse is dropped and not recorded, so the journal holds only impulses
    // that were handed to a body.
    if (Engine::Detail::FPhysicsBody* const Body = BodyInstance.GetPhysicsBody())
    {
        Body->AddImpulseAtLocation(Impulse, Location);
        UWorld* const World = GetWorld();
        FImpulseJournal::Record({World, World ? World->GetStepCount() : 0, this, Impulse, Location});
    }
}

void UPrimitiveComponent::SetWalkableSlopeOverride(const FWalkableSlopeOverride& NewOverride)
{
    WalkableSlopeOverride = NewOverride;
}

bool UPrimitiveComponent::GetCollisionShape(FCollisionShape&) const
{
    return false;
}

FVector UPrimitiveComponent::GetComponentVelocity() const
{
    // A simulating body knows its own speed. Otherwise the answer is what a mover last stored in
    // ComponentVelocity, as projectile movement does.
    if (const Engine::Detail::FPhysicsBody* Body = BodyInstance.GetPhysicsBody(); Body && Body->IsSimulatingPhysics())
    {
        return Body->GetLinearVelocity();
    }
    return ComponentVelocity;
}

void UPrimitiveComponent::OnRegister()
{
    UWorld* const World = GetWorld();
    FCollisionShape Shape;
    // Sizes are read here: constructors only store them.
    if (!World || !GetCollisionShape(Shape))
    {
        // No body is made, so sweeps of this component report no hit and its moves go straight
        // through to their end.
        return;
    }
    const FTransform& Transform = GetComponentTransform();
    // The ID is widened to 64 bits before 1 is added, so ID 0 is passed as 1 and no owner is
    // passed as 0.
    BodyInstance.InitBody(World->GetPhysicsScene(), Shape, Transform,
                          static_cast<uint64>(GetOwner()->GetUniqueID()) + 1);
    if (BodyInstance.bSimulatePhysics)
    {
        World->SetComponentSimulating(this, true);
    }
}

void UPrimitiveComponent::OnUnregister()
{
    // The world stops treating the component as simulating while its body still exists; the body
    // goes afterwards.
    if (UWorld* const World = GetWorld(); World && BodyInstance.bSimulatePhysics)
    {
        World->SetComponentSimulating(this, false);
    }
    BodyInstance.TermBody();
}

void UPrimitiveComponent::OnUpdateTransform()
{
    if (Engine::Detail::FPhysicsBody* const Body = BodyInstance.GetPhysicsBody())
    {
        Body->SetTransform(GetComponentTransform());
    }
}

void UPrimitiveComponent::SyncComponentToPhysics()
{
    const Engine::Detail::FPhysicsBody* const Body = BodyInstance.GetPhysicsBody();
    // A body at rest has nothing new to report, so the component keeps its transform.
    if (!Body || !Body->IsAwake())
    {
        return;
    }
    const FTransform Simulated = Body->GetTransform();
    // Only rotation and location come from the simulation; the scale stays the component's own.
    SetComponentToWorld(FTransform(Simulated.GetRotation(), Simulated.GetLocation(), GetComponentScale()), false);
}

namespace
{
// The component's body when it is in a scene and answers queries.
const Engine::Detail::FPhysicsBody* QueryingBody(const FBodyInstance& BodyInstance)
{
    const Engine::Detail::FPhysicsBody* const Body = BodyInstance.GetPhysicsBody();
    // The scene is checked here because both sweeps call through GetScene() without testing it
    // again.
    return Body && Body->GetScene() && CollisionEnabledHasQuery(BodyInstance.CollisionEnabled) ? Body : nullptr;
}

bool ToBlockingHit(const Engine::Detail::FPhysicsHit& PhysicsHit, FHitResult& OutHit)
{
    // The body's user data must be a primitive component or null, as the cast does not check. Null
    // leaves both Component and Actor empty. The trace's start and end are not touched, since
    // NoHit has already written them.
    UPrimitiveComponent* const Other = static_cast<UPrimitiveComponent*>(PhysicsHit.Body->GetUserData());
    OutHit.bBlockingHit = true;
    OutHit.bStartPenetrating = PhysicsHit.bStartPenetrating;
    OutHit.Time = PhysicsHit.Time;
    OutHit.Distance = PhysicsHit.Distance;
    OutHit.Location = PhysicsHit.Location;
    OutHit.ImpactPoint = PhysicsHit.ImpactPoint;
    OutHit.Normal = PhysicsHit.Normal;
    OutHit.ImpactNormal = PhysicsHit.ImpactNormal;
    OutHit.Component = Other;
    OutHit.Actor = Other ? Other->GetOwner() : nullptr;
    return true;
}

FHitResult NoHit(const FVector& Start, const FVector& End)
{
    FHitResult Hit;
    Hit.TraceStart = Start;
    Hit.TraceEnd = End;
    return Hit;
}
} // namespace

bool UPrimitiveComponent::SweepComponent(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                         const FQuat& Rotation) const
{
    // Reset first, so a record the caller reuses carries nothing over from an earlier hit, even
    // when there is no body to sweep.
    OutHit = NoHit(Start, End);
    const Engine::Detail::FPhysicsBody* const Body = QueryingBody(BodyInstance);
    Engine::Detail::FPhysicsHit PhysicsHit;
    // Stops at the first failure: with no body or no hit, the record keeps Time 1 and bBlockingHit
    // false.
    return Body && Body->GetScene()->SweepSingle(*Body, Start, End, Rotation, PhysicsHit) &&
           ToBlockingHit(PhysicsHit, OutHit);
}

bool UPrimitiveComponent::SweepComponent(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                         const FQuat& Rotation, const FCollisionShape& Shape) const
{
    OutHit = NoHit(Start, End);
    const Engine::Detail::FPhysicsBody* const Body = QueryingBody(BodyInstance);
    Engine::Detail::FPhysicsHit PhysicsHit;
    // The query is taken from the component's own body, so even a sweep with another shape finds
    // nothing when that body is absent or does not answer queries.
    return Body &&
           Body->GetScene()->SweepSingle(Shape, Rotation, Start, End, Engine::Detail::FCollisionQuery::ForBody(*Body),
                                         PhysicsHit) &&
           ToBlockingHit(PhysicsHit, OutHit);
}

bool UPrimitiveComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                            FHitResult* OutHit)
{
    const FVector Start = GetComponentLocation();
    const FVector End = Start + Delta;
    // The caller's record is filled in place: a projectile moves thousands
    // of times a step, and each copy of a record is a hundred bytes.
    FHitResult OwnHit;
    FHitResult& Hit = OutHit ? *OutHit : OwnHit;
    bool bBlocked = false;
    if (bSweep)
    {
        bBlocked = SweepComponent(Hit, Start, End, NewRotation);
    }
    else
    {
        Hit = NoHit(Start, End);
    }
    // A move from X 0 to 100 that is blocked with Location at 40 leaves the component at 40. The
    // new rotation is applied in full either way.
    SetWorldLocationAndRotation(bBlocked ? Hit.Location : End, NewRotation);
    // Raised before the mover reacts; a handler may destroy the owner here.
    if (Hit.bBlockingHit)
    {
        DispatchBlockingHit(Hit);
    }
    // True for a blocked move too; a caller learns of the block from the hit record.
    return true;
}

void UPrimitiveComponent::PrefetchBodyForMove(int32 Stage) const
{
    const Engine::Detail::FPhysicsBody* const Body = BodyInstance.GetPhysicsBody();
    if (Stage == 0)
    {
        // Uses only the body's address. Calling into the body now would wait for the very memory
        // being requested, so that is left to the next stage.
        FMemory::Prefetch(Body, sizeof(Engine::Detail::FPhysicsBody));
    }
    else if (Body)
    {
        Body->PrefetchForMove();
    }
}

void UPrimitiveComponent::DispatchBlockingHit(const FHitResult& Hit, const FVector& NormalImpulse)
{
    const AActor* const Owner = GetOwner();
    // Once a handler has begun destroying the owner, further hits are neither recorded nor raised.
    if (!Owner || Owner->IsActorBeingDestroyed())
    {
        return;
    }
    UWorld* const World = GetWorld();
    FComponentHitJournal::Record(
        {World, World ? World->GetStepCount() : 0, this, Hit.Actor, Hit.Component, Hit.ImpactPoint, Hit.ImpactNormal});
    // The weak pointers are resolved now, so handlers get null for an actor or component that no
    // longer exists.
    OnComponentHit.Broadcast(this, Hit.Actor.Get(), Hit.Component.Get(), NormalImpulse, Hit);
}

void UPrimitiveComponent::BeginDestroy()
{
    // Also covers a component destroyed while it still has a body. The bindings live outside the
    // component and would stay in the storage if they were not cleared here.
    BodyInstance.TermBody();
    FSparseDelegateStorage::Clear(this);
    USceneComponent::BeginDestroy();
}

namespace
{
constexpr EPropertyFlags RenderFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// A bool is described by a setter function and the size of its class, where the float and struct
// properties give a member offset.
constexpr FBoolPropertyDescriptor OnlyOwnerSeeProperty =
    EngineBoolProperty("bOnlyOwnerSee", RenderFlags, sizeof(UPrimitiveComponent),
                       &SetWholeBool<offsetof(UPrimitiveComponent, bOnlyOwnerSee)>);
constexpr FBoolPropertyDescriptor CastShadowProperty = EngineBoolProperty(
    "CastShadow", RenderFlags, sizeof(UPrimitiveComponent), &SetWholeBool<offsetof(UPrimitiveComponent, CastShadow)>);
constexpr FBoolPropertyDescriptor CastDynamicShadowProperty =
    EngineBoolProperty("bCastDynamicShadow", RenderFlags, sizeof(UPrimitiveComponent),
                       &SetWholeBool<offsetof(UPrimitiveComponent, bCastDynamicShadow)>);
#pragma GCC diagnostic pop

constexpr const FPropertyDescriptor* PrimitiveComponentProperties[] = {&OnlyOwnerSeeProperty, &CastShadowProperty,
                                                                       &CastDynamicShadowProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(UPrimitiveComponent, EngineClassPackage,
                          {.DescriptorFlags = EngineComponentDescriptorFlags,
                           .Properties = PrimitiveComponentProperties})
