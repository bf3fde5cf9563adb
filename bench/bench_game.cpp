// The game as it plays: one full step of the demo level with the character
// walking and firing, its HUD pass included.
#include "BenchMain.h"
#include "DemoLevel.h"

namespace
{
// A shot every ten steps: eighteen projectiles in flight once the first has
// lived out its three seconds.
constexpr int32 FireEverySteps = 10;
constexpr int64 LifeSpanSteps = 180;

// Timed over many projectile life spans, after one untimed, so that the
// steps see as many projectiles as play keeps in flight: each flies, bounces
// and ends or pushes a cube inside the measurement.
void BM_DemoStep(benchmark::State& State)
{
    VuskBench::FDemoLevel Level(FireEverySteps);
    for (int64 Step = 0; Step < LifeSpanSteps; ++Step)
    {
        Level.Step();
    }
    for (auto _ : State)
    {
        Level.Step();
    }
    // Game seconds per second of wall time.
    State.counters["RealTimeFactor"] = benchmark::Counter(
        static_cast<double>(State.iterations()) * Level.GetWorld().GetStepSeconds(), benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK(BM_DemoStep)->UseRealTime()->Unit(benchmark::kMicrosecond);

int main(int ArgumentCount, char** Arguments)
{
    VuskBench::StartGameWithProjectContent();
    return BenchMain::Run(ArgumentCount, Arguments,
                          {"--benchmark_repetitions=9", "--benchmark_report_aggregates_only=true"});
}
