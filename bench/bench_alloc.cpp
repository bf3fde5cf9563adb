// Cost of one allocate-and-free pair, at 16 to 4096 bytes, on 1 and on 8
// threads. The pair that matters: BM_OperatorNew, through the module's global
// operators and the engine allocator, against BM_Mimalloc, the same backend
// called directly (mi_malloc, mi_free); the operators' part is the difference.
// BM_SystemMalloc, the C library's own allocator, is there for scale.
//
// Each benchmark runs in repetitions, interleaved at random so that the two
// sides of a pair meet the same state of the machine, and the median of the
// repetitions is the figure to read.
#include <benchmark/benchmark.h>
#include <mimalloc.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace
{
// mimalloc takes over malloc and free in this process, glibc's own
// __libc_malloc and __libc_free included, so the C library's allocator is
// reached through the definitions inside libc itself.
struct FSystemAllocator
{
    using FMalloc = void* (*)(std::size_t);
    using FFree = void (*)(void*);

    FMalloc Malloc = nullptr;
    FFree Free = nullptr;

    static const FSystemAllocator& Get()
    {
        static const FSystemAllocator Allocator = [] {
            FSystemAllocator Found;
            if (void* Libc = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD))
            {
                Found.Malloc = reinterpret_cast<FMalloc>(dlsym(Libc, "malloc"));
                Found.Free = reinterpret_cast<FFree>(dlsym(Libc, "free"));
            }
            return Found;
        }();
        return Allocator;
    }
};

void Sizes(benchmark::internal::Benchmark* Bench)
{
    for (const int Bytes : {16, 64, 256, 4096})
    {
        Bench->Arg(Bytes);
    }
}

// A figure labelled "system" that in truth measured mimalloc would mislead
// every comparison drawn from it, so a wrong set-up stops the program before
// anything is measured.
void VerifySystemAllocatorIsSeparate()
{
    const FSystemAllocator& System = FSystemAllocator::Get();
    if (!System.Malloc || !System.Free)
    {
        std::fprintf(stderr, "bench_alloc: cannot find the C library's own malloc and free: %s\n", dlerror());
        std::abort();
    }
    void* FromSystem = System.Malloc(64);
    void* Plain = std::malloc(64);
    benchmark::DoNotOptimize(FromSystem);
    benchmark::DoNotOptimize(Plain);
    const bool bSystemIsGlibc = FromSystem && !mi_is_in_heap_region(FromSystem);
    const bool bMallocIsMimalloc = mi_is_in_heap_region(Plain);
    System.Free(FromSystem);
    std::free(Plain);
    if (!bSystemIsGlibc || !bMallocIsMimalloc)
    {
        std::fprintf(stderr,
                     "bench_alloc: BM_SystemMalloc would not measure the system allocator "
                     "(libc's malloc outside mimalloc: %s, plain malloc inside mimalloc: %s)\n",
                     bSystemIsGlibc ? "yes" : "no", bMallocIsMimalloc ? "yes" : "no");
        std::abort();
    }
}

void BM_OperatorNew(benchmark::State& State)
{
    const std::size_t Bytes = static_cast<std::size_t>(State.range(0));
    for (auto _ : State)
    {
        void* Block = ::operator new(Bytes);
        benchmark::DoNotOptimize(Block);
        ::operator delete(Block);
        benchmark::ClobberMemory();
    }
}

void BM_Mimalloc(benchmark::State& State)
{
    const std::size_t Bytes = static_cast<std::size_t>(State.range(0));
    for (auto _ : State)
    {
        void* Block = mi_malloc(Bytes);
        benchmark::DoNotOptimize(Block);
        mi_free(Block);
        benchmark::ClobberMemory();
    }
}

void BM_SystemMalloc(benchmark::State& State)
{
    const FSystemAllocator& System = FSystemAllocator::Get();
    const std::size_t Bytes = static_cast<std::size_t>(State.range(0));
    for (auto _ : State)
    {
        void* Block = System.Malloc(Bytes);
        benchmark::DoNotOptimize(Block);
        System.Free(Block);
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK(BM_OperatorNew)->Apply(Sizes);
BENCHMARK(BM_OperatorNew)->Apply(Sizes)->Threads(8);
BENCHMARK(BM_Mimalloc)->Apply(Sizes);
BENCHMARK(BM_Mimalloc)->Apply(Sizes)->Threads(8);
BENCHMARK(BM_SystemMalloc)->Apply(Sizes);
BENCHMARK(BM_SystemMalloc)->Apply(Sizes)->Threads(8);

int main(int ArgumentCount, char** Arguments)
{
    VerifySystemAllocatorIsSeparate();
    // The program's own defaults come first, so that flags given on its
    // command line override them. A pair takes some nanoseconds: a twentieth
    // of a second is millions of them per repetition.
    char Repetitions[] = "--benchmark_repetitions=10";
    char Interleaving[] = "--benchmark_enable_random_interleaving=true";
    char AggregatesOnly[] = "--benchmark_display_aggregates_only=true";
    char MinTime[] = "--benchmark_min_time=0.05";
    std::vector<char*> Words{Arguments[0], Repetitions, Interleaving, AggregatesOnly, MinTime};
    Words.insert(Words.end(), Arguments + 1, Arguments + ArgumentCount);
    int WordCount = static_cast<int>(Words.size());
    Words.push_back(nullptr);
    benchmark::Initialize(&WordCount, Words.data());
    if (benchmark::ReportUnrecognizedArguments(WordCount, Words.data()))
    {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
