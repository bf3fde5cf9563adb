#pragma once

#include "world/BodyInstance.h"
#include "world/EngineTypes.h"
#include "world/HitResult.h"
#include "world/SceneComponent.h"
#include "world/SparseDelegate.h"

class UPrimitiveComponent;

// The component-hit event, a sparse event: its bindings live in the sparse
// delegate storage and the component keeps only whether it has any. Its
// parameters are those of ComponentHitSignature__DelegateSignature, in this
// order: HitComponent, OtherActor, OtherComp, NormalImpulse, Hit.
class FComponentHitSignature
{
public:
    struct FParms
    {
        UPrimitiveComponent* HitComponent;
        AActor* OtherActor;
        UPrimitiveComponent* OtherComp;
        FVector NormalImpulse;
        FHitResult Hit;
    };

    explicit FComponentHitSignature(UPrimitiveComponent* InOwner) : Owner(InOwner) {}

    template <class UserClass>
    void Internal_AddDynamic(UserClass* UserObject,
                             void (UserClass::*)(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, FVector,
                                                 const FHitResult&),
                             FName FunctionName)
    {
        FScriptDelegate Delegate;
        Delegate.BindUFunction(UserObject, FunctionName);
        bIsBound |= FSparseDelegateStorage::Add(GetDelegateOwner(), GetDelegateName(), Delegate);
    }

    bool IsBound() const { return bIsBound; }
    std::vector<FScriptDelegate> GetBindings() const;
    // Calls each bound function by name, with these parameters unchanged.
    void Broadcast(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                   const FVector& NormalImpulse, const FHitResult& Hit) const;

    const UObject* GetDelegateOwner() const;
    static FName GetDelegateName();

private:
    UPrimitiveComponent* Owner;
    bool bIsBound = false;
};

// A scene component with geometry: it collides, simulates and renders.
class UPrimitiveComponent : public USceneComponent
{
    DECLARE_REFLECTED_CLASS(UPrimitiveComponent, USceneComponent)
public:
    UPrimitiveComponent();

    // Rendered only in the view of the actor that owns it.
    void SetOnlyOwnerSee(bool bNewOnlyOwnerSee) { bOnlyOwnerSee = bNewOnlyOwnerSee; }

    // The body instance's profile setter, for the component.
    void SetCollisionProfileName(FName InCollisionProfileName);
    FName GetCollisionProfileName() const { return BodyInstance.GetCollisionProfileName(); }
    void SetCollisionEnabled(ECollisionEnabled::Type NewType) { BodyInstance.SetCollisionEnabled(NewType); }
    ECollisionEnabled::Type GetCollisionEnabled() const { return BodyInstance.CollisionEnabled; }
    void SetCollisionObjectType(ECollisionChannel Channel) { BodyInstance.SetObjectType(Channel); }
    ECollisionChannel GetCollisionObjectType() const { return BodyInstance.ObjectType; }
    void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
    {
        BodyInstance.SetResponseToChannel(Channel, NewResponse);
    }
    void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
    {
        BodyInstance.SetResponseToAllChannels(NewResponse);
    }
    ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const
    {
        return BodyInstance.GetResponseToChannel(Channel);
    }

    virtual void SetSimulatePhysics(bool bSimulate);
    // The whole component when BoneName is None; true only in a world.
    virtual bool IsSimulatingPhysics(FName BoneName = NAME_None) const;
    // Kilogram-centimetres per second at a world location; wakes the body.
    virtual void AddImpulseAtLocation(FVector Impulse, FVector Location, FName BoneName = NAME_None);
    float GetMass() const { return BodyInstance.GetBodyMass(); }

    virtual void SetWalkableSlopeOverride(const FWalkableSlopeOverride& NewOverride);
    const FWalkableSlopeOverride& GetWalkableSlopeOverride() const { return WalkableSlopeOverride; }

    // The shape the body is made of, unscaled; false for a primitive without one.
    virtual bool GetCollisionShape(FCollisionShape& OutShape) const;

    FVector GetComponentVelocity() const override;

    // Sweeps the component's own body from Start to End without moving it:
    // the first blocking hit, stopped just short of it, as a move would meet it.
    bool SweepComponent(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rotation) const;
    // The same for another shape, which meets what the body would meet.
    bool SweepComponent(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rotation,
                        const FCollisionShape& Shape) const;

    // For a mover's tick prefetch (see UActorComponent::PrefetchForTick),
    // once this component's own memory has been asked for: its body at
    // stage 0, what the body reads at stage 1.
    void PrefetchBodyForMove(int32 Stage) const;

    // Raises the hit event for a blocking hit of this component.
    void DispatchBlockingHit(const FHitResult& Hit, const FVector& NormalImpulse = FVector::ZeroVector);
    // Takes the simulated body's transform after a physics step.
    void SyncComponentToPhysics();

    void BeginDestroy() override;

    FBodyInstance BodyInstance;
    FWalkableSlopeOverride WalkableSlopeOverride;
    ECanBeCharacterBase CanCharacterStepUpOn = ECB_Yes;
    FComponentHitSignature OnComponentHit;
    bool bCastDynamicShadow = true;
    bool CastShadow = true;
    bool bOnlyOwnerSee = false;

protected:
    void OnRegister() override;
    void OnUnregister() override;
    void OnUpdateTransform() override;
    bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit) override;
};
