// The world's step: its phases in order, and the fixed-step accumulator
// that turns a frame's time into steps.
#include "core/Memory.h"
#include "object/GarbageCollection.h"
#include "world/Actor.h"
#include "world/PrimitiveComponent.h"
#include "world/World.h"
#include "world/physics/PhysicsScene.h"

#include <cmath>

bool UWorld::SetStepSeconds(float Seconds)
{
    if (!std::isfinite(Seconds) || Seconds <= 0.f)
    {
        return false;
    }
    StepSeconds = Seconds;
    return true;
}

void UWorld::Tick(float FrameDeltaSeconds)
{
    // A frame that took no time, or none that can be told (not a number),
    // adds none; a NaN kept would stop every later step.
    Accumulator += FrameDeltaSeconds > 0.f ? FrameDeltaSeconds : 0.f;
    int32 Steps = 0;
    while (Accumulator >= StepSeconds && Steps < MaxStepsPerFrame)
    {
        StepWorld();
        Accumulator -= StepSeconds;
        ++Steps;
    }
    if (Accumulator >= StepSeconds)
    {
        // Falling behind: the game slows down rather than piling up steps.
        Accumulator = 0.f;
    }
}

void UWorld::StepWorld()
{
    ++StepCount;
    DeltaTimeSeconds = StepSeconds;
    TimeSeconds += StepSeconds;
    for (int32 Phase = 0; Phase < NumWorldStepPhases; ++Phase)
    {
        RunPhase(static_cast<EWorldStepPhase>(Phase));
    }
    RemoveDestroyedActors();
    CollectWhenDue();
}

void UWorld::RunPhase(EWorldStepPhase Phase)
{
    RunOwnWork(Phase);
    RunTicks(PhaseTicks[static_cast<size_t>(Phase)]);
}

void UWorld::RunOwnWork(EWorldStepPhase Phase)
{
    switch (Phase)
    {
    case EWorldStepPhase::Physics: StepPhysics(); break;
    case EWorldStepPhase::Contacts: DispatchContacts(); break;
    case EWorldStepPhase::LifeSpans: EndLifeSpans(); break;
    case EWorldStepPhase::Input:
    case EWorldStepPhase::GameplayTicks:
    case EWorldStepPhase::Movement: break;
    }
}

namespace
{
// A component that will tick, as RunTicks decides.
bool WillTick(const UActorComponent* Component)
{
    return Component && Component->IsRegistered() && !Component->IsPendingKill();
}

// How many places apart the stages of fetching run: a component's own
// memory (PrefetchSpacing places ahead of its first stage), then each stage.
constexpr size_t PrefetchSpacing = 2;

void PrefetchAhead(const std::vector<UActorComponent*>& Components, size_t Index)
{
    constexpr size_t NumStages = UActorComponent::NumTickPrefetchStages;
    const size_t Num = Components.size();
    if (const size_t Own = Index + PrefetchSpacing * (NumStages + 1); Own < Num)
    {
        // The header and the state after it, as far as a small component goes.
        FMemory::Prefetch(Components[Own], 128);
    }
    // A listed component is read here as the tick test reads it, ticking or
    // not: the world reports its lists to the collector, which clears an
    // entry marked for destruction rather than free what it names.
    for (size_t Stage = 0; Stage < NumStages; ++Stage)
    {
        const size_t Ahead = Index + PrefetchSpacing * (NumStages - Stage);
        if (Ahead < Num && Components[Ahead])
        {
            Components[Ahead]->PrefetchForTick(static_cast<int32>(Stage));
        }
    }
}

// The entries in [Kept, Walked) of a list walked from the start are the
// ones it dropped; what joined during the walk follows the kept ones. A list
// that shrank meanwhile was emptied by the world's end and is left as it is.
template <class T>
void DropFromList(std::vector<T*>& List, size_t Kept, size_t Walked)
{
    if (List.size() >= Walked)
    {
        List.erase(List.begin() + static_cast<ptrdiff_t>(Kept), List.begin() + static_cast<ptrdiff_t>(Walked));
    }
}
} // namespace

// Actors and components that join during a phase take part from the next
// step; one destroyed earlier in the step is skipped. Each list drops what
// can no longer tick as it is walked, where every entry is read anyway, so
// that no other pass over the lists reads thousands of objects again.
void UWorld::RunTicks(FPhaseTicks& Ticks)
{
    const size_t NumActors = Ticks.Actors.size();
    size_t KeptActors = 0;
    // A tick may spawn, which adds to the list; bounded by its size as well,
    // in case a tick takes the whole world down.
    for (size_t Index = 0; Index < NumActors && Index < Ticks.Actors.size(); ++Index)
    {
        AActor* const Actor = Ticks.Actors[Index];
        if (Actor && !Actor->IsActorBeingDestroyed())
        {
            Ticks.Actors[KeptActors++] = Actor;
            Actor->Tick(DeltaTimeSeconds);
        }
    }
    DropFromList(Ticks.Actors, KeptActors, NumActors);
    const size_t NumComponents = Ticks.Components.size();
    size_t KeptComponents = 0;
    for (size_t Index = 0; Index < NumComponents && Index < Ticks.Components.size(); ++Index)
    {
        PrefetchAhead(Ticks.Components, Index);
        UActorComponent* const Component = Ticks.Components[Index];
        if (WillTick(Component))
        {
            Ticks.Components[KeptComponents++] = Component;
            Component->TickComponent(DeltaTimeSeconds);
        }
    }
    DropFromList(Ticks.Components, KeptComponents, NumComponents);
}

void UWorld::StepPhysics()
{
    GetPhysicsScene().Step(DeltaTimeSeconds);
    const size_t NumSimulating = SimulatingComponents.size();
    size_t Kept = 0;
    for (size_t Index = 0; Index < NumSimulating && Index < SimulatingComponents.size(); ++Index)
    {
        UPrimitiveComponent* const Component = SimulatingComponents[Index];
        if (Component && !Component->IsPendingKill())
        {
            SimulatingComponents[Kept++] = Component;
            Component->SyncComponentToPhysics();
        }
    }
    DropFromList(SimulatingComponents, Kept, NumSimulating);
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
    while (!LifeSpanEnds.empty() && LifeSpanEnds.top().Expiry <= TimeSeconds + 1e-6)
    {
        const FLifeSpanEnd End = LifeSpanEnds.top();
        LifeSpanEnds.pop();
        AActor* const Actor = End.Actor.Get();
        if (Actor && Actor->LifeSpanExpiry == End.Expiry)
        {
            Actor->Destroy();
        }
    }
}

void UWorld::RemoveDestroyedActors()
{
    if (DestroyedActors.empty())
    {
        return;
    }
    for (const AActor* Actor : DestroyedActors)
    {
        // None: the collector has reclaimed it since, and cleared its entry
        // in Actors as well.
        if (Actor)
        {
            UnregisterComponentsOf(*Actor);
        }
    }
    DestroyedActors.clear();
    // The tick lists drop theirs as they are walked; the list of actors is
    // walked only here, each actor fetched a few places ahead.
    constexpr size_t FetchAhead = 8;
    const size_t NumActors = Actors.size();
    size_t Kept = 0;
    for (size_t Index = 0; Index < NumActors; ++Index)
    {
        if (Index + FetchAhead < NumActors)
        {
            FMemory::Prefetch(Actors[Index + FetchAhead], sizeof(AActor));
        }
        AActor* const Actor = Actors[Index];
        if (Actor && !Actor->IsActorBeingDestroyed())
        {
            Actors[Kept++] = Actor;
        }
    }
    Actors.resize(Kept);
}

void UWorld::CollectWhenDue()
{
    if (TimeSeconds - LastCollectionSeconds >= SecondsBetweenCollections)
    {
        LastCollectionSeconds = TimeSeconds;
        // What it finds unreachable is destroyed over the steps that follow.
        CollectGarbage(false);
        return;
    }
    GarbageCollectionSafePoint();
}
