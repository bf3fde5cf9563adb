// The object model's hot operations: the cached class lookup against a plain
// pointer load, a call of OnHit by name against a virtual call, making an
// object, and the class hierarchy test.
#include "BenchProject.h"
#include "object/Function.h"
#include "object/GarbageCollection.h"
#include "object/Registration.h"
#include "object/UObjectGlobals.h"
#include "vuskCharacter.h"
#include "vuskProjectile.h"
#include "world/Actor.h"
#include "world/HitResult.h"
#include "world/SceneComponent.h"

#include <benchmark/benchmark.h>

namespace
{
UClass* GStaticPointer = nullptr;

struct FVirtualBase
{
    virtual ~FVirtualBase() = default;
    virtual void Call(int& Counter) = 0;
};

// Two overrides, so the compiler cannot guess the target and call it directly.
struct FIncrement : FVirtualBase
{
    void Call(int& Counter) override { ++Counter; }
};

struct FDecrement : FVirtualBase
{
    void Call(int& Counter) override { --Counter; }
};

void BM_GetOrRegisterClass(benchmark::State& State)
{
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(AvuskProjectile::GetOrRegisterClass());
    }
}
BENCHMARK(BM_GetOrRegisterClass);

void BM_StaticPointerLoad(benchmark::State& State)
{
    GStaticPointer = AvuskProjectile::GetOrRegisterClass();
    for (auto _ : State)
    {
        UClass* Loaded = GStaticPointer;
        benchmark::DoNotOptimize(Loaded);
        // The next iteration must load it again.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StaticPointerLoad);

void BM_ProcessEventOnHit(benchmark::State& State)
{
    AvuskProjectile* const Projectile = NewObject<AvuskProjectile>();
    Projectile->AddToRoot();
    const FName OnHitName("OnHit");
    FOnHitParms Parms{nullptr, Projectile, nullptr, FVector(0.f, 0.f, 1.f), FHitResult()};
    for (auto _ : State)
    {
        Projectile->ProcessEvent(Projectile->FindFunction(OnHitName), &Parms);
        benchmark::ClobberMemory();
    }
    Projectile->RemoveFromRoot();
}
BENCHMARK(BM_ProcessEventOnHit);

void BM_VirtualCall(benchmark::State& State)
{
    FIncrement Increment;
    FDecrement Decrement;
    bool bDecrement = false;
    benchmark::DoNotOptimize(bDecrement);
    FVirtualBase* Object = bDecrement ? static_cast<FVirtualBase*>(&Decrement) : &Increment;
    int Counter = 0;
    for (auto _ : State)
    {
        // The pointer is opaque to the compiler, so the call stays virtual.
        benchmark::DoNotOptimize(Object);
        Object->Call(Counter);
    }
    benchmark::DoNotOptimize(Counter);
}
BENCHMARK(BM_VirtualCall);

void BM_NewObject(benchmark::State& State)
{
    constexpr int Batch = 4096;
    int Made = 0;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(NewObject<USceneComponent>());
        if (++Made == Batch)
        {
            State.PauseTiming();
            CollectGarbage();
            Made = 0;
            State.ResumeTiming();
        }
    }
    CollectGarbage();
}
BENCHMARK(BM_NewObject);

void BM_IsChildOf(benchmark::State& State)
{
    const UClass* Child = AvuskCharacter::GetOrRegisterClass();
    const UClass* Parent = AActor::GetOrRegisterClass();
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Child);
        benchmark::DoNotOptimize(Parent);
        benchmark::DoNotOptimize(Child->IsChildOf(Parent));
    }
}
BENCHMARK(BM_IsChildOf);
} // namespace

int main(int ArgumentCount, char** Arguments)
{
    VuskBench::LoadProjectCollisionProfiles();
    ProcessNewlyLoadedUObjects();
    benchmark::Initialize(&ArgumentCount, Arguments);
    if (benchmark::ReportUnrecognizedArguments(ArgumentCount, Arguments))
    {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
