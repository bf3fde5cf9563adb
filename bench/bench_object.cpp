// The object model's hot operations, each against its floor:
// BM_GetOrRegisterClass (the cached class lookup) against BM_StaticPointerLoad
// (one load of a pointer from memory); BM_ProcessEventOnHit (OnHit called
// through reflection, its function found beforehand) against BM_VirtualCall,
// with BM_ProcessEventOnHitByName adding the lookup by name; then making an
// object (BM_NewObject) and the class hierarchy test (BM_IsChildOf).
// Every benchmark runs with repetitions and reports the median.
#include "BenchMain.h"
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
#include "world/SphereComponent.h"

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
    // A volatile read is a load the compiler must emit on every iteration,
    // as the class lookup's test of its cached pointer is. This program's
    // loops all start on a 64-byte boundary (cmake/Bench.cmake), so that
    // where the linker happens to place one loop, against a fetch or decode
    // boundary, does not decide a figure of a few cycles.
    UClass* const volatile* const Slot = &GStaticPointer;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(*Slot);
    }
}
BENCHMARK(BM_StaticPointerLoad);

// OnHit's longest path: another actor and a component of it that does not
// simulate, so that every test runs and nothing is pushed or destroyed.
class FOnHitCall
{
public:
    FOnHitCall()
        : Projectile(NewObject<AvuskProjectile>()), Other(NewObject<AActor>()),
          OtherComp(NewObject<USphereComponent>(Other)), Parms{nullptr, Other, OtherComp, FVector(0.f, 0.f, 1.f),
                                                               FHitResult()}
    {
        Projectile->AddToRoot();
        Other->AddToRoot();
    }
    ~FOnHitCall()
    {
        Projectile->RemoveFromRoot();
        Other->RemoveFromRoot();
        CollectGarbage();
    }

    AvuskProjectile* const Projectile;
    AActor* const Other;
    USphereComponent* const OtherComp;
    FOnHitParms Parms;
};

void BM_ProcessEventOnHit(benchmark::State& State)
{
    FOnHitCall Call;
    UFunction* const OnHit = Call.Projectile->FindFunction(FName(TEXT("OnHit")));
    for (auto _ : State)
    {
        Call.Projectile->ProcessEvent(OnHit, &Call.Parms);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ProcessEventOnHit);

void BM_ProcessEventOnHitByName(benchmark::State& State)
{
    FOnHitCall Call;
    const FName OnHitName(TEXT("OnHit"));
    for (auto _ : State)
    {
        Call.Projectile->ProcessEvent(Call.Projectile->FindFunction(OnHitName), &Call.Parms);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ProcessEventOnHitByName);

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
    return BenchMain::Run(ArgumentCount, Arguments,
                          {"--benchmark_repetitions=10", "--benchmark_report_aggregates_only=true"});
}
