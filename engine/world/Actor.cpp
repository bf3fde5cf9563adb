/*
 * Gives an actor its placement, life span, start of play and reflection data. Placement is not
 * stored here: reads and moves go through the root component, and reads fall back to neutral
 * values without one. The world is found through the actor's outer and takes over destruction and
 * the end of life spans. Start of play passes from a once-only dispatch through the virtual
 * BeginPlay to the script event. The tables at the end describe the class for reflection.
 */
#include "world/Actor.h"

#include "object/EngineMembers.h"
#include "object/Function.h"
#include "object/GarbageCollection.h"
#include "world/ActorComponent.h"
#include "world/EnginePackage.h"
#include "world/SceneComponent.h"
#include "world/World.h"

#include <cstddef>

AActor::AActor() : AActor(FObjectInitializer::Get()) {}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
    OwnedComponents.push_back(Component);
}

UWorld* AActor::GetWorld() const
{
    // The cast gives null when the outer is not a world; the destruction and life span code below
    // tests for that.
    return Cast<UWorld>(GetOuter());
}

FVector AActor::K2_GetActorLocation() const
{
    return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
    return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FVector AActor::GetActorForwardVector() const
{
    return RootComponent ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
    return RootComponent ? RootComponent->GetRightVector() : FVector::RightVector;
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
    if (!RootComponent)
    {
        return false;
    }
    RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation.Quaternion());
    return true;
}

FVector AActor::GetVelocity() const
{
    return RootComponent ? RootComponent->GetComponentVelocity() : FVector::ZeroVector;
}

bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
    if (bActorIsBeingDestroyed)
    {
        return true;
    }
    if (UWorld* const World = GetWorld())
    {
        return World->DestroyActor(this, bNetForce, bShouldModifyLevel);
    }
    // Outside a world there is nothing to take it out of.
    bActorIsBeingDestroyed = true;
    MarkPendingKill();
    return true;
}

void AActor::K2_DestroyActor()
{
    Destroy();
}

void AActor::SetLifeSpan(float InLifespan)
{
    UWorld* const World = GetWorld();
    // At world time 10, a span of 3 gives an expiry of 13. A zero or negative span, or no world,
    // stores 0, which means no expiry, and nothing is scheduled.
    LifeSpanExpiry = (World && InLifespan > 0.f) ? World->GetTimeSeconds() + InLifespan : 0.0;
    if (LifeSpanExpiry > 0.0)
    {
        World->ScheduleLifeSpanEnd(this);
    }
}

float AActor::GetLifeSpan() const
{
    const UWorld* const World = GetWorld();
    if (!World || LifeSpanExpiry <= 0.0)
    {
        return 0.f;
    }
    // An actor past its expiry but not yet destroyed must not read 0, which means living forever:
    // expiry 13 at time 13.5 gives 0.0001, not -0.5.
    return static_cast<float>(std::max(LifeSpanExpiry - World->GetTimeSeconds(), 0.0001));
}

void AActor::BeginPlay()
{
    ReceiveBeginPlay();
}

void AActor::DispatchBeginPlay()
{
    if (bActorHasBegunPlay || bActorIsBeingDestroyed)
    {
        return;
    }
    // Set before the call, so that BeginPlay already sees play as begun and a nested dispatch
    // returns above.
    bActorHasBegunPlay = true;
    BeginPlay();
}

void AActor::ReceiveBeginPlay()
{
    static const FName EventName(TEXT("ReceiveBeginPlay"));
    if (UFunction* const Event = FindFunction(EventName); Event && Event->HasCode())
    {
        ProcessEvent(Event, nullptr);
    }
}

void AActor::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    AActor* const Actor = static_cast<AActor*>(This);
    // These members have no entry in ActorProperties, so they are reported by hand; RootComponent
    // has one and is not reported here.
    Collector.AddReferencedObjects(Actor->OwnedComponents, This);
    Collector.AddReferencedObject(Actor->Owner, This);
    Collector.AddReferencedObject(Actor->Instigator, This);
}

namespace
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FFloatPropertyDescriptor InitialLifeSpanProperty =
    EngineFloatProperty("InitialLifeSpan", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
                        offsetof(AActor, InitialLifeSpan));
constexpr FObjectPropertyDescriptor RootComponentProperty =
    EngineObjectProperty("RootComponent", CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic,
                         offsetof(AActor, RootComponent), &USceneComponent::GetOrRegisterClass);
#pragma GCC diagnostic pop

constexpr const FPropertyDescriptor* ActorProperties[] = {&InitialLifeSpanProperty, &RootComponentProperty};

constexpr FFunctionDescriptor ReceiveBeginPlayDescriptor =
    EngineEventFunction(&AsDependency<&AActor::BuildReflectedClass>, "ReceiveBeginPlay", FUNC_Protected);
UFunction* ReceiveBeginPlayFunction = nullptr;
constexpr FClassFunctionLink ActorFunctions[] = {{&AActor::BuildReceiveBeginPlayFunction, "ReceiveBeginPlay"}};
} // namespace

UFunction* AActor::BuildReceiveBeginPlayFunction()
{
    // The function is built on the first call and kept; later calls return the same object.
    if (!ReceiveBeginPlayFunction)
    {
        BuildFunctionFromDescriptor(ReceiveBeginPlayFunction, ReceiveBeginPlayDescriptor);
    }
    return ReceiveBeginPlayFunction;
}

IMPLEMENT_REFLECTED_CLASS(AActor, EngineClassPackage,
                          {.DescriptorFlags = EngineClassDescriptorFlags,
                           .Properties = ActorProperties,
                           .FunctionLinks = ActorFunctions})
