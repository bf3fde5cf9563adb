// Reading the project's configuration at scale: an engine configuration with
// N collision profiles. BM_ReadConfigFile reads the file's text into keys and
// values; BM_LoadCollisionProfiles turns the values, read beforehand, into
// profiles. There is no pair here: the figures of /2000, /20000 and /200000
// are to grow in step with N.

#include "core/Config.h"
#include "world/collision/CollisionProfile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
std::string ProfilesText(int NumProfiles)
{
    std::string Text = "[/Script/Engine.CollisionProfile]\n"
                       "+DefaultChannelResponses=(Channel=ECC_GameTraceChannel1,Name=\"Projectile\")\n";
    for (int Index = 0; Index < NumProfiles; ++Index)
    {
        Text += "+Profiles=(Name=\"Profile" + std::to_string(Index) +
                "\",CollisionEnabled=QueryOnly,ObjectTypeName=\"Projectile\","
                "CustomResponses=((Channel=\"Pawn\",Response=ECR_Ignore)))\n";
    }
    return Text;
}

void BM_ReadConfigFile(benchmark::State& State)
{
    const int NumProfiles = static_cast<int>(State.range(0));
    const std::string Text = ProfilesText(NumProfiles);
    for (auto _ : State)
    {
        FConfigFile File;
        File.LoadFromString(FString(TEXT("Engine.ini")), Text);
        benchmark::DoNotOptimize(File);
    }
    State.SetItemsProcessed(State.iterations() * NumProfiles);
}

void BM_LoadCollisionProfiles(benchmark::State& State)
{
    const int NumProfiles = static_cast<int>(State.range(0));
    FConfigFile File;
    File.LoadFromString(FString(TEXT("Engine.ini")), ProfilesText(NumProfiles));
    for (auto _ : State)
    {
        FCollisionProfiles Profiles;
        Profiles.Load(File);
        if (Profiles.GetNumProfiles() != NumProfiles)
        {
            State.SkipWithError("not every profile loaded");
        }
    }
    State.SetItemsProcessed(State.iterations() * NumProfiles);
}
} // namespace

BENCHMARK(BM_ReadConfigFile)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCollisionProfiles)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
