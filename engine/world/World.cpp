#include "world/World.h"

#include "object/GarbageCollection.h"
#include "object/UObjectGlobals.h"
#include "world/Actor.h"
#include "world/EnginePackage.h"
#include "world/PrimitiveComponent.h"
#include "world/physics/PhysicsScene.h"

#include <algorithm>

UWorld::UWorld() = default;

UWorld::~UWorld()
{
    DestroyWorld();
}

Engine::Detail::FPhysicsScene& UWorld::GetPhysicsScene()
{
    if (!PhysicsScene)
    {
        PhysicsScene = std::make_unique<Engine::Detail::FPhysicsScene>();
    }
    return *PhysicsScene;
}

float UWorld::GetGravityZ() const
{
    return PhysicsScene ? PhysicsScene->GetGravityZ() : -980.f;
}

void UWorld::Tick(float FrameDeltaSeconds)
{
    Accumulator += std::max(FrameDeltaSeconds, 0.f);
    int32 Steps = 0;
    while (Accumulator >= FixedStepSeconds && Steps < MaxStepsPerFrame)
    {
        StepWorld();
        Accumulator -= FixedStepSeconds;
        ++Steps;
    }
    if (Accumulator >= FixedStepSeconds)
    {
        // Falling behind: the game slows down rather than piling up steps.
        Accumulator = 0.f;
    }
}

void UWorld::StepWorld()
{
    DeltaTimeSeconds = FixedStepSeconds;
    TimeSeconds += FixedStepSeconds;
    TickActors();
    TickComponents();
    GetPhysicsScene().Step(FixedStepSeconds);
    SyncSimulatedComponents();
    DispatchContacts();
    EndLifeSpans();
    RemoveDestroyedActors();
    CollectWhenDue();
}

void UWorld::CollectWhenDue()
{
    if (TimeSeconds - LastCollectionSeconds >= SecondsBetweenCollections)
    {
        LastCollectionSeconds = TimeSeconds;
        CollectGarbage();
        return;
    }
    GarbageCollectionSafePoint();
}

// Actors and components that join during a phase take part from the next step.
void UWorld::TickActors()
{
    const size_t Count = TickingActors.size();
    for (size_t Index = 0; Index < Count; ++Index)
    {
        AActor* const Actor = TickingActors[Index];
        if (Actor && !Actor->IsActorBeingDestroyed())
        {
            Actor->Tick(DeltaTimeSeconds);
        }
    }
}

void UWorld::TickComponents()
{
    const size_t Count = TickingComponents.size();
    for (size_t Index = 0; Index < Count; ++Index)
    {
        UActorComponent* const Component = TickingComponents[Index];
        if (Component && Component->IsRegistered() && !Component->IsPendingKill())
        {
            Component->TickComponent(DeltaTimeSeconds);
        }
    }
}

void UWorld::SyncSimulatedComponents()
{
    for (UPrimitiveComponent* Component : SimulatingComponents)
    {
        if (Component && !Component->IsPendingKill())
        {
            Component->SyncComponentToPhysics();
        }
    }
}

// The scene's contacts are copied to weak references first: a handler may
// destroy either side, or any other actor.
void UWorld::DispatchContacts()
{
    struct FPendingHit
    {
        TWeakObjectPtr<UPrimitiveComponent> Self;
        TWeakObjectPtr<UPrimitiveComponent> Other;
        FVector Location;
        FVector Normal;
        FVector NormalImpulse;
    };
    std::vector<FPendingHit> Hits;
    for (const Engine::Detail::FPhysicsContact& Contact : PhysicsScene->GetContacts())
    {
        auto* const A = static_cast<UPrimitiveComponent*>(Contact.BodyA->GetUserData());
        auto* const B = static_cast<UPrimitiveComponent*>(Contact.BodyB->GetUserData());
        if (Contact.BodyA->GetNotifyContacts())
        {
            Hits.push_back({A, B, Contact.Location, Contact.Normal, Contact.NormalImpulse});
        }
        if (Contact.BodyB->GetNotifyContacts())
        {
            Hits.push_back({B, A, Contact.Location, -Contact.Normal, -Contact.NormalImpulse});
        }
    }
    for (const FPendingHit& Pending : Hits)
    {
        UPrimitiveComponent* const Self = Pending.Self.Get();
        UPrimitiveComponent* const Other = Pending.Other.Get();
        if (!Self)
        {
            continue;
        }
        FHitResult Hit;
        Hit.bBlockingHit = true;
        Hit.Time = 0.f;
        Hit.Location = Pending.Location;
        Hit.ImpactPoint = Pending.Location;
        Hit.Normal = Pending.Normal;
        Hit.ImpactNormal = Pending.Normal;
        Hit.Component = Other;
        Hit.Actor = Other ? Other->GetOwner() : nullptr;
        Self->DispatchBlockingHit(Hit, Pending.NormalImpulse);
    }
}

void UWorld::EndLifeSpans()
{
    for (size_t Index = 0; Index < Actors.size(); ++Index)
    {
        AActor* const Actor = Actors[Index];
        if (Actor && Actor->LifeSpanExpiry > 0.0 && Actor->LifeSpanExpiry <= TimeSeconds + 1e-6)
        {
            Actor->Destroy();
        }
    }
}

void UWorld::RemoveDestroyedActors()
{
    if (!bHasDestroyedActors)
    {
        return;
    }
    bHasDestroyedActors = false;
    const auto Gone = [](const UObject* Object) { return !Object || Object->IsPendingKill(); };
    for (AActor* Actor : Actors)
    {
        if (Actor && Actor->IsActorBeingDestroyed())
        {
            for (UActorComponent* Component : Actor->GetComponents())
            {
                if (Component)
                {
                    Component->UnregisterComponent();
                }
            }
        }
    }
    std::erase_if(Actors, [](const AActor* Actor) { return !Actor || Actor->IsActorBeingDestroyed(); });
    std::erase_if(TickingActors, [](const AActor* Actor) { return !Actor || Actor->IsActorBeingDestroyed(); });
    std::erase_if(TickingComponents, Gone);
    std::erase_if(SimulatingComponents, Gone);
}

bool UWorld::DestroyActor(AActor* Actor, bool, bool)
{
    if (!Actor || Actor->GetWorld() != this)
    {
        return false;
    }
    if (Actor->bActorIsBeingDestroyed)
    {
        return true;
    }
    Actor->bActorIsBeingDestroyed = true;
    bHasDestroyedActors = true;
    // Out of the scene at once, so that nothing later in this step meets it;
    // the objects stay until the collector reclaims them.
    for (UActorComponent* Component : Actor->GetComponents())
    {
        if (auto* const Primitive = Cast<UPrimitiveComponent>(Component))
        {
            Primitive->BodyInstance.TermBody();
        }
        if (Component)
        {
            Component->MarkPendingKill();
        }
    }
    Actor->MarkPendingKill();
    return true;
}

void UWorld::AddTickingComponent(UActorComponent* Component)
{
    TickingComponents.push_back(Component);
}

void UWorld::SetComponentSimulating(UPrimitiveComponent* Component, bool bSimulating)
{
    std::erase(SimulatingComponents, Component);
    if (bSimulating)
    {
        SimulatingComponents.push_back(Component);
    }
}

void UWorld::DestroyWorld()
{
    for (AActor* Actor : Actors)
    {
        if (!Actor)
        {
            continue;
        }
        for (UActorComponent* Component : Actor->GetComponents())
        {
            if (Component)
            {
                Component->UnregisterComponent();
            }
        }
        Actor->bActorIsBeingDestroyed = true;
        Actor->MarkPendingKill();
    }
    Actors.clear();
    TickingActors.clear();
    TickingComponents.clear();
    SimulatingComponents.clear();
    PhysicsScene.reset();
}

void UWorld::BeginDestroy()
{
    DestroyWorld();
    UObject::BeginDestroy();
}

void UWorld::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    Collector.AddReferencedObjects(static_cast<UWorld*>(This)->Actors, This);
}

IMPLEMENT_REFLECTED_CLASS(UWorld, EngineClassPackage, {.DescriptorFlags = EngineClassDescriptorFlags})
