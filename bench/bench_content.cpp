// What the content the game finds costs it each frame and each construction,
// each measured against the floor it is held to:
//   BM_CanvasCrosshair, the HUD pass of one frame (the crosshair HUD's draw
//   on a 1920 × 1080 canvas with its 32 × 32 crosshair), against
//   BM_PlainTileBlend, the same translucent blend of the same texels written
//   as a plain loop; within 1.5 times.
//   BM_FinderCachedConstruct, a later construction of the crosshair HUD,
//   which copies the finder's cached result, against BM_BaseHUDConstruct,
//   the construction of a plain engine HUD; within 1.2 times.

#include "BenchMain.h"
#include "BenchProject.h"
#include "gameplay/Canvas.h"
#include "gameplay/HUD.h"
#include "gameplay/Texture2D.h"
#include "object/GarbageCollection.h"
#include "object/Registration.h"
#include "object/UObjectGlobals.h"
#include "vuskHUD.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

// The crosshair is the HUD's own, private field; the benchmark sets it as
// the tests do.
struct FvuskHUDTestAccess
{
    static void SetCrosshairTexture(AvuskHUD* HUD, UTexture2D* Texture) { HUD->CrosshairTexture = Texture; }
};

namespace
{
constexpr int32 CanvasSizeX = 1920;
constexpr int32 CanvasSizeY = 1080;
constexpr int32 CrosshairSize = 32;
// Where the HUD puts the crosshair's top-left corner on that canvas.
constexpr int32 CrosshairLeft = CanvasSizeX / 2;
constexpr int32 CrosshairTop = CanvasSizeY / 2 + 20;

// A white cross three texels thick with half-covered edges, clear elsewhere.
std::vector<FColor> CrosshairTexels()
{
    std::vector<FColor> Texels;
    for (int32 Y = 0; Y < CrosshairSize; ++Y)
    {
        for (int32 X = 0; X < CrosshairSize; ++X)
        {
            const int32 Distance = std::min(std::abs(X - CrosshairSize / 2), std::abs(Y - CrosshairSize / 2));
            const uint8 Alpha = Distance <= 1 ? 255 : Distance == 2 ? 128 : 0;
            Texels.push_back({255, 255, 255, Alpha});
        }
    }
    return Texels;
}

void BM_CanvasCrosshair(benchmark::State& State)
{
    UCanvas* const Canvas = NewObject<UCanvas>();
    Canvas->AddToRoot();
    Canvas->Init(CanvasSizeX, CanvasSizeY);
    UTexture2D* const Crosshair = NewObject<UTexture2D>();
    Crosshair->AddToRoot();
    Crosshair->SetDecodedTexels(CrosshairSize, CrosshairSize, CrosshairTexels());
    AvuskHUD* const HUD = NewObject<AvuskHUD>();
    HUD->AddToRoot();
    FvuskHUDTestAccess::SetCrosshairTexture(HUD, Crosshair);
    HUD->Canvas = Canvas;

    for (auto _ : State)
    {
        HUD->PostRender();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(Canvas->GetImage().GetPixel(CrosshairLeft, CrosshairTop));
    HUD->RemoveFromRoot();
    Crosshair->RemoveFromRoot();
    Canvas->RemoveFromRoot();
}
BENCHMARK(BM_CanvasCrosshair);

uint8 Blended(uint8 Source, uint8 Destination, float Alpha)
{
    return static_cast<uint8>(static_cast<float>(Source) * Alpha + static_cast<float>(Destination) * (1.f - Alpha) +
                              0.5f);
}

void BM_PlainTileBlend(benchmark::State& State)
{
    std::vector<FColor> Image(static_cast<size_t>(CanvasSizeX) * CanvasSizeY, UCanvas::ClearColor);
    const std::vector<FColor> Texels = CrosshairTexels();

    for (auto _ : State)
    {
        for (int32 Y = 0; Y < CrosshairSize; ++Y)
        {
            FColor* const Row = Image.data() + static_cast<size_t>(CrosshairTop + Y) * CanvasSizeX + CrosshairLeft;
            const FColor* const TexelRow = Texels.data() + static_cast<size_t>(Y) * CrosshairSize;
            for (int32 X = 0; X < CrosshairSize; ++X)
            {
                const FColor Texel = TexelRow[X];
                FColor& Pixel = Row[X];
                const float Alpha = static_cast<float>(Texel.A) * (1.f / 255.f);
                Pixel = {Blended(Texel.R, Pixel.R, Alpha), Blended(Texel.G, Pixel.G, Alpha),
                         Blended(Texel.B, Pixel.B, Alpha), Blended(255, Pixel.A, Alpha)};
            }
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(Image[static_cast<size_t>(CrosshairTop) * CanvasSizeX + CrosshairLeft]);
}
BENCHMARK(BM_PlainTileBlend);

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
    // Pairs interleave, so that both see the same machine, and each reports
    // its median over the repetitions.
    return BenchMain::Run(ArgumentCount, Arguments,
                          {"--benchmark_repetitions=10", "--benchmark_enable_random_interleaving=true",
                           "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.05"});
}
