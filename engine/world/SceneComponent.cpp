/*
 * Holds a tree of components and keeps each one's cached world transform in step with its relative
 * location, rotation and scale. Relative setters write those parts and rebuild the world transform
 * from the parent's; world setters and moves go the other way through SetComponentToWorld, which
 * derives the relative parts. Both paths then walk down the children, a parent before its
 * children, since a child reads its parent's finished transform. The rotation is held as a rotator
 * and as a quaternion, and a remembered copy of the rotator tells which one counts.
 */
#include "world/SceneComponent.h"

#include "object/EngineMembers.h"
#include "object/GarbageCollection.h"
#include "world/CoreStructs.h"
#include "world/EnginePackage.h"
#include "world/HitResult.h"

#include <algorithm>
#include <cstddef>

USceneComponent::USceneComponent() = default;

FTransform USceneComponent::ParentToWorld() const
{
    return AttachParent ? AttachParent->GetSocketTransform(AttachSocketName) : FTransform::Identity;
}

FTransform USceneComponent::GetSocketTransform(FName) const
{
    return ComponentToWorld;
}

bool USceneComponent::DoesSocketExist(FName) const
{
    return false;
}

// Refuses only the component itself as parent; the search for longer loops is in
// AttachToComponent. A null Parent leaves it detached, with its relative values read as world
// values.
void USceneComponent::SetupAttachment(USceneComponent* Parent, FName SocketName)
{
    if (Parent == this)
    {
        return;
    }
    DetachFromParent();
    AttachParent = Parent;
    AttachSocketName = SocketName;
    if (Parent)
    {
        Parent->AttachChildren.push_back(this);
    }
    UpdateComponentToWorld();
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& Rules,
                                        FName SocketName)
{
    // Attaching below itself or one of its own children would make a loop.
    for (const USceneComponent* Ancestor = Parent; Ancestor; Ancestor = Ancestor->AttachParent)
    {
        if (Ancestor == this)
        {
            return false;
        }
    }
    // Taken before SetupAttachment, which recomputes ComponentToWorld under the new parent. With
    // this component at world X 110 and the new parent at X 100, unrotated and unscaled, KeepWorld
    // stores 10 and SnapToTarget 0; any other rule leaves the relative value alone.
    const FTransform World = ComponentToWorld;
    SetupAttachment(Parent, SocketName);
    const FTransform KeptWorld = World.GetRelativeTransform(ParentToWorld());
    if (Rules.LocationRule == EAttachmentRule::SnapToTarget)
    {
        RelativeLocation = FVector::ZeroVector;
    }
    else if (Rules.LocationRule == EAttachmentRule::KeepWorld)
    {
        RelativeLocation = KeptWorld.GetLocation();
    }
    if (Rules.RotationRule == EAttachmentRule::SnapToTarget)
    {
        SetRelativeRotationValue(FRotator::ZeroRotator);
    }
    else if (Rules.RotationRule == EAttachmentRule::KeepWorld)
    {
        SetRelativeRotationValue(KeptWorld.Rotator());
    }
    if (Rules.ScaleRule == EAttachmentRule::SnapToTarget)
    {
        RelativeScale3D = FVector::OneVector;
    }
    else if (Rules.ScaleRule == EAttachmentRule::KeepWorld)
    {
        RelativeScale3D = KeptWorld.GetScale3D();
    }
    UpdateComponentToWorld();
    return true;
}

void USceneComponent::DetachFromParent()
{
    if (AttachParent)
    {
        std::erase(AttachParent->AttachChildren, this);
        AttachParent = nullptr;
        AttachSocketName = NAME_None;
    }
}

// A rotator written after the move wins, as it then differs from the remembered copy. After a move
// from yaw 0 to yaw 90 the field still says 0 and this answers 90; write 45 into the field and it
// answers 45.
FRotator USceneComponent::GetRelativeRotation() const
{
    return bRelativeRotatorStale && RelativeRotation == RelativeRotationAtQuat ? RelativeQuat.Rotator()
                                                                               : RelativeRotation;
}

void USceneComponent::SetRelativeRotationValue(const FRotator& NewRotation)
{
    RelativeRotation = NewRotation;
    RelativeQuat = NewRotation.Quaternion();
    RelativeRotationAtQuat = NewRotation;
    bRelativeRotatorStale = false;
}

FQuat USceneComponent::GetRelativeQuat()
{
    // Picks up a rotator written straight into the field; without such a write the quaternion is
    // used as it stands.
    if (RelativeRotation != RelativeRotationAtQuat)
    {
        SetRelativeRotationValue(RelativeRotation);
    }
    return RelativeQuat;
}

void USceneComponent::UpdateComponentToWorld()
{
    const FTransform Relative(GetRelativeQuat(), RelativeLocation, RelativeScale3D);
    // The relative transform applies first, then the parent's: relative X 10 under an unrotated,
    // unscaled parent at X 100 gives 110.
    ComponentToWorld = AttachParent ? Relative * ParentToWorld() : Relative;
    OnUpdateTransform();
    UpdateChildTransforms();
}

void USceneComponent::UpdateChildTransforms()
{
    for (USceneComponent* Child : AttachChildren)
    {
        // An entry can be null, since the collector clears references to objects marked for
        // destruction.
        if (Child)
        {
            Child->UpdateComponentToWorld();
        }
    }
}

// With bMoveBody false only this component's OnUpdateTransform is skipped; the children still get
// theirs through UpdateComponentToWorld.
void USceneComponent::SetComponentToWorld(const FTransform& NewTransform, bool bMoveBody)
{
    const FTransform Relative = AttachParent ? NewTransform.GetRelativeTransform(ParentToWorld()) : NewTransform;
    RelativeLocation = Relative.GetLocation();
    // The rotator is made only when asked for.
    RelativeQuat = Relative.GetRotation();
    // Remembering the untouched field lets a later write of a different value show up.
    RelativeRotationAtQuat = RelativeRotation;
    bRelativeRotatorStale = true;
    RelativeScale3D = Relative.GetScale3D();
    ComponentToWorld = NewTransform;
    if (bMoveBody)
    {
        OnUpdateTransform();
    }
    UpdateChildTransforms();
}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation)
{
    RelativeLocation = NewLocation;
    UpdateComponentToWorld();
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation)
{
    SetRelativeRotationValue(NewRotation);
    UpdateComponentToWorld();
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
    RelativeLocation = NewLocation;
    SetRelativeRotationValue(NewRotation);
    UpdateComponentToWorld();
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale)
{
    RelativeScale3D = NewScale;
    UpdateComponentToWorld();
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
    SetWorldLocationAndRotation(NewLocation, GetComponentQuat());
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation)
{
    SetWorldLocationAndRotation(GetComponentLocation(), NewRotation);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation)
{
    // Normalised because the rotation has to be a unit quaternion; the current world scale is
    // carried over.
    SetComponentToWorld(FTransform(NewRotation.GetNormalized(), NewLocation, ComponentToWorld.GetScale3D()), true);
}

// Fixed entry point; subclasses change how a move works by overriding MoveComponentImpl.
bool USceneComponent::MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit)
{
    return MoveComponentImpl(Delta, NewRotation, bSweep, OutHit);
}

bool USceneComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool, FHitResult* OutHit)
{
    if (OutHit)
    {
        *OutHit = FHitResult();
        // Read before the move below, which changes the location. From X 50 with a Delta of 10
        // along X, the trace runs from 50 to 60; the rest of the hit keeps its defaults.
        OutHit->TraceStart = GetComponentLocation();
        OutHit->TraceEnd = OutHit->TraceStart + Delta;
    }
    SetWorldLocationAndRotation(GetComponentLocation() + Delta, NewRotation);
    return true;
}

// IsVisible reads only the component's own flags, so hiding a parent does not change what its
// children answer unless the change is propagated.
void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
    bVisible = bNewVisibility;
    if (bPropagateToChildren)
    {
        for (USceneComponent* Child : AttachChildren)
        {
            if (Child)
            {
                Child->SetVisibility(bNewVisibility, true);
            }
        }
    }
}

void USceneComponent::SetHiddenInGame(bool NewHidden, bool bPropagateToChildren)
{
    bHiddenInGame = NewHidden;
    if (bPropagateToChildren)
    {
        for (USceneComponent* Child : AttachChildren)
        {
            if (Child)
            {
                Child->SetHiddenInGame(NewHidden, true);
            }
        }
    }
}

void USceneComponent::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    // AttachChildren is not among the reflected properties below, so the collector learns of it
    // here.
    Collector.AddReferencedObjects(static_cast<USceneComponent*>(This)->AttachChildren, This);
}

namespace
{
constexpr EPropertyFlags TransformFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FObjectPropertyDescriptor AttachParentProperty =
    EngineObjectProperty("AttachParent", CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic,
                         offsetof(USceneComponent, AttachParent), &USceneComponent::GetOrRegisterClass);
constexpr FStructPropertyDescriptor RelativeScale3DProperty = EngineStructProperty(
    "RelativeScale3D", TransformFlags, offsetof(USceneComponent, RelativeScale3D), &TBaseStructure<FVector>::Get);
constexpr FStructPropertyDescriptor RelativeLocationProperty = EngineStructProperty(
    "RelativeLocation", TransformFlags, offsetof(USceneComponent, RelativeLocation), &TBaseStructure<FVector>::Get);
#pragma GCC diagnostic pop

constexpr const FPropertyDescriptor* SceneComponentProperties[] = {&AttachParentProperty, &RelativeScale3DProperty,
                                                                   &RelativeLocationProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(USceneComponent, EngineClassPackage,
                          {.DescriptorFlags = EngineComponentDescriptorFlags, .Properties = SceneComponentProperties})
