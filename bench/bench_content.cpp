// Content and the HUD, each against its floor:
// BM_FinderCachedConstruct (a later construction of the game's HUD, which
// copies what its constructor-time lookup found) against BM_BaseHUDConstruct
// (the construction of a plain engine HUD); goal: within 1.2 times.
// BM_CanvasCrosshair (the HUD pass of one frame: DrawHUD on a 1920 x 1080
// canvas with the 32 x 32 crosshair) against BM_PlainTileBlend (the same
// translucent blend of the same texels written as a plain loop); goal:
// within 1.5 times. Each runs ten times, taking turns with the others, and
// reports the median among the aggregates.
#include "BenchProject.h"
#include "gameplay/HUD.h"
#include "object/GarbageCollection.h"
#include "object/Registration.h"
#include "object/UObjectGlobals.h"
#include "vuskHUD.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
// Constructs HUDs of the class, collecting them in batches outside the
// timing, so that the figure is one construction. The names are made
// beforehand and used again in every batch: a new name for every object
// would time the growth of the name table, not the construction.
template <class THUD>
void ConstructHUDs(benchmark::State& State)
{
    constexpr int Batch = 4096;
    static const std::vector<FName> Names = [] {
        std::vector<FName> Made;
        for (int Index = 0; Index < Batch; ++Index)
        {
            Made.emplace_back(FString(std::string_view("BenchHUD_" + std::to_string(Index))));
        }
        return Made;
    }();
    int Made = 0;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(NewObject<THUD>(nullptr, Names[Made]));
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

// The start-up pass made the HUD's default object, its first construction:
// every construction here is a later one.
void BM_FinderCachedConstruct(benchmark::State& State)
{
    ConstructHUDs<AvuskHUD>(State);
}
BENCHMARK(BM_FinderCachedConstruct);

void BM_BaseHUDConstruct(benchmark::State& State)
{
    ConstructHUDs<AHUD>(State);
}
BENCHMARK(BM_BaseHUDConstruct);
} // namespace

int main(int ArgumentCount, char** Arguments)
{
    VuskBench::LoadProjectCollisionProfiles();
    ProcessNewlyLoadedUObjects();
    // The program's defaults go first, so that the command line's still win.
    std::vector<char*> Flags(Arguments, Arguments + ArgumentCount);
    char Repetitions[] = "--benchmark_repetitions=10";
    char AggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    // A pair's repetitions take turns, so that a change in the machine's load
    // falls on both of them.
    char Interleaving[] = "--benchmark_enable_random_interleaving=true";
    Flags.insert(Flags.begin() + 1, {Repetitions, AggregatesOnly, Interleaving});
    int Count = static_cast<int>(Flags.size());
    benchmark::Initialize(&Count, Flags.data());
    if (benchmark::ReportUnrecognizedArguments(Count, Flags.data()))
    {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
