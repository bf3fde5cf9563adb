#include "world/World.h"

#include "object/GarbageCollection.h"
#include "object/UObjectGlobals.h"
#include "world/Actor.h"
#include "world/EnginePackage.h"
#include "world/PrimitiveComponent.h"
#include "world/physics/PhysicsScene.h"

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
    DestroyedActors.push_back(Actor);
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

void UWorld::BeginPlay()
{
    if (bBegunPlay)
    {
        return;
    }
    // Actors spawned from here on, also by a begin play below, begin play at
    // their spawn; only those already here wait for this.
    bBegunPlay = true;
    const std::vector<AActor*> Waiting = Actors;
    for (AActor* const Actor : Waiting)
    {
        if (Actor)
        {
            Actor->DispatchBeginPlay();
        }
    }
}

void UWorld::AddTickingComponent(UActorComponent* Component)
{
    PhaseTicks[static_cast<size_t>(Component->PrimaryComponentTick.StepPhase)].Components.push_back(Component);
}

void UWorld::ScheduleLifeSpanEnd(AActor* Actor)
{
    LifeSpanEnds.push({Actor->LifeSpanExpiry, NumLifeSpansSet++, Actor});
}

void UWorld::SetComponentSimulating(UPrimitiveComponent* Component, bool bSimulating)
{
    std::erase(SimulatingComponents, Component);
    if (bSimulating)
    {
        SimulatingComponents.push_back(Component);
    }
}

void UWorld::UnregisterComponentsOf(const AActor& Actor)
{
    for (UActorComponent* Component : Actor.GetComponents())
    {
        if (Component)
        {
            Component->UnregisterComponent();
        }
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
        UnregisterComponentsOf(*Actor);
        Actor->bActorIsBeingDestroyed = true;
        Actor->MarkPendingKill();
    }
    Actors.clear();
    DestroyedActors.clear();
    LifeSpanEnds = {};
    PhaseTicks = {};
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
    UWorld* const World = static_cast<UWorld*>(This);
    Collector.AddReferencedObjects(World->Actors, This);
    Collector.AddReferencedObjects(World->DestroyedActors, This);
    // What the step will tick or follow: the collector clears an entry
    // that is marked for destruction, so none is ever freed while listed.
    for (FPhaseTicks& Ticks : World->PhaseTicks)
    {
        Collector.AddReferencedObjects(Ticks.Actors, This);
        Collector.AddReferencedObjects(Ticks.Components, This);
    }
    Collector.AddReferencedObjects(World->SimulatingComponents, This);
}

IMPLEMENT_REFLECTED_CLASS(UWorld, EngineClassPackage, {.DescriptorFlags = EngineClassDescriptorFlags})
