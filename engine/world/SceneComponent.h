#pragma once

#include "core/Math.h"
#include "world/ActorComponent.h"
#include "world/EngineTypes.h"

#include <vector>

struct FHitResult;

// A component with a transform relative to the component it is attached to.
class USceneComponent : public UActorComponent
{
    DECLARE_REFLECTED_CLASS(USceneComponent, UActorComponent)
public:
    USceneComponent();

    // In a constructor: attaches below Parent without moving anything yet.
    void SetupAttachment(USceneComponent* Parent, FName SocketName = NAME_None);
    bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& Rules,
                           FName SocketName = NAME_None);
    void DetachFromParent();
    const std::vector<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }

    // A socket's world transform; a plain scene component has none and
    // answers with its own.
    virtual FTransform GetSocketTransform(FName SocketName) const;
    virtual bool DoesSocketExist(FName SocketName) const;

    const FTransform& GetComponentTransform() const { return ComponentToWorld; }
    FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
    FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
    FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
    FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
    FVector K2_GetComponentLocation() const { return GetComponentLocation(); }
    FRotator K2_GetComponentRotation() const { return GetComponentRotation(); }
    FVector GetForwardVector() const { return ComponentToWorld.GetRotation().GetForwardVector(); }
    FVector GetRightVector() const { return ComponentToWorld.GetRotation().GetRightVector(); }
    FVector GetUpVector() const { return ComponentToWorld.GetRotation().GetUpVector(); }

    // The relative rotation as a rotator, made on request after a move.
    FRotator GetRelativeRotation() const;
    void SetRelativeLocation(const FVector& NewLocation);
    void SetRelativeRotation(const FRotator& NewRotation);
    void SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
    void SetRelativeScale3D(const FVector& NewScale);
    void SetWorldLocation(const FVector& NewLocation);
    void SetWorldRotation(const FQuat& NewRotation);
    void SetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation);

    // Moves by Delta and turns to NewRotation. With bSweep a colliding
    // component stops at the first blocking hit and raises it before
    // returning; a plain scene component just moves.
    bool MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr);

    virtual FVector GetComponentVelocity() const { return ComponentVelocity; }

    void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
    void SetHiddenInGame(bool NewHidden, bool bPropagateToChildren = false);
    bool IsVisible() const { return bVisible && !bHiddenInGame; }

    // Works the world transform out again from the parent's, and passes it on.
    void UpdateComponentToWorld();

    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

    FVector RelativeLocation;
    // Written directly, as constructors do, it sets the relative rotation.
    // A move keeps the rotation as a quaternion and leaves this as it was:
    // read it through GetRelativeRotation.
    FRotator RelativeRotation;
    FVector RelativeScale3D = FVector::OneVector;
    USceneComponent* AttachParent = nullptr;
    FName AttachSocketName;
    // Kept equal to the velocity of whatever moves the component.
    FVector ComponentVelocity;
    bool bVisible = true;
    bool bHiddenInGame = false;

protected:
    virtual bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit);
    // The world transform changed; primitives move their bodies.
    virtual void OnUpdateTransform() {}
    // Sets the world transform directly (the parent's frame works out the
    // relative one) and passes it to the children.
    void SetComponentToWorld(const FTransform& NewTransform, bool bMoveBody);

private:
    FTransform ParentToWorld() const;
    void UpdateChildTransforms();
    void SetRelativeRotationValue(const FRotator& NewRotation);
    FQuat GetRelativeQuat();

    std::vector<USceneComponent*> AttachChildren;
    FTransform ComponentToWorld;
    // The relative rotation as a move left it or as made from the rotator,
    // and the value RelativeRotation held then: while it still holds that
    // value nobody has written it, and the quaternion is the rotation.
    FQuat RelativeQuat = FQuat::Identity;
    FRotator RelativeRotationAtQuat;
    // A move changed the rotation since RelativeRotation last showed it.
    bool bRelativeRotatorStale = false;
};
