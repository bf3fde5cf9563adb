#pragma once

#include "core/Math.h"
#include "object/Object.h"
#include "world/EngineTypes.h"
#include "world/WorldStepPhase.h"

#include <vector>

class UActorComponent;
class USceneComponent;
class UWorld;

struct FActorTickFunction
{
    // The world calls Tick every step, in StepPhase; both are read when the
    // actor is spawned.
    bool bCanEverTick = false;
    EWorldStepPhase StepPhase = EWorldStepPhase::GameplayTicks;
};

// Something placed or spawned in a world, made of components.
class AActor : public UObject
{
    DECLARE_REFLECTED_CLASS(AActor, UObject)
public:
    // Constructs the actor with the current object initializer.
    AActor();
    explicit AActor(const FObjectInitializer& ObjectInitializer);

    // Components made in this actor register here; the collector keeps them
    // as long as the actor.
    void AddOwnedComponent(UActorComponent* Component);
    const std::vector<UActorComponent*>& GetComponents() const { return OwnedComponents; }

    // The world the actor was spawned in; none for a class default object.
    virtual UWorld* GetWorld() const;

    USceneComponent* GetRootComponent() const { return RootComponent; }
    void SetRootComponent(USceneComponent* NewRootComponent) { RootComponent = NewRootComponent; }
    // The root component's world location, or zero without a root.
    FVector K2_GetActorLocation() const;
    FVector GetActorLocation() const { return K2_GetActorLocation(); }
    FRotator GetActorRotation() const;
    // The root component's unit X and Y axes in the world, or the world's own without a root.
    FVector GetActorForwardVector() const;
    FVector GetActorRightVector() const;
    // Places the actor there at once, without a sweep.
    bool SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
    // The root component's velocity.
    virtual FVector GetVelocity() const;

    AActor* GetOwner() const { return Owner; }
    void SetOwner(AActor* NewOwner) { Owner = NewOwner; }
    // The pawn responsible for the actor, as the spawn named it.
    AActor* GetInstigator() const { return Instigator; }

    // Marks the actor at once (weak pointers to it read null from here on)
    // and takes its bodies out of the physics scene; the world removes it at
    // the end of the step and the collector reclaims it. True once it is
    // being destroyed, also when it already was.
    bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
    void K2_DestroyActor();
    bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

    // Seconds of world time from now until the world destroys the actor; 0 lives forever.
    void SetLifeSpan(float InLifespan);
    float GetLifeSpan() const;

    // Play begins for the actor. The base raises the script event
    // ReceiveBeginPlay; an override runs the base first, so that a content
    // class's event comes before the rest of the override.
    virtual void BeginPlay();
    // Play begins for the actor, once: the world calls it at the spawn or,
    // in a world that holds play back, when the world begins play. An actor
    // destroyed before then never begins play.
    void DispatchBeginPlay();
    bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
    virtual void Tick(float DeltaSeconds) { (void)DeltaSeconds; }

    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);
    static UFunction* BuildReceiveBeginPlayFunction();

    USceneComponent* RootComponent = nullptr;
    // Seconds until the engine destroys the actor; 0 lives forever.
    float InitialLifeSpan = 0.f;
    ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    FActorTickFunction PrimaryActorTick;

protected:
    // Calls the event through ProcessEvent when the object's class gives it
    // a body; a native class without one skips the call.
    void ReceiveBeginPlay();

private:
    friend class UWorld;

    std::vector<UActorComponent*> OwnedComponents;
    AActor* Owner = nullptr;
    AActor* Instigator = nullptr;
    // World time at which the life span runs out; 0 for none.
    double LifeSpanExpiry = 0.0;
    bool bActorIsBeingDestroyed = false;
    bool bActorHasBegunPlay = false;
};
