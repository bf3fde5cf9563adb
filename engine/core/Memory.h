#pragma once

#include "core/CoreTypes.h"

#include <algorithm>
#include <cstring>
#include <new>

#if VUSK_SYSTEM_ALLOCATOR
#include <cstdlib>
#include <malloc.h>
#else
#include <mimalloc.h>
#endif

namespace Engine::Detail
{
// One-shot switch for tests of callers' null paths: the next request made on
// this thread returns null, then the switch clears itself.
inline constinit thread_local bool GFailNextAllocation = false;

[[noreturn]] void ReportOutOfMemory(SIZE_T Count, uint32 Alignment);

// The allocator behind FMemory. The release build runs on mimalloc; the
// sanitizer build on the C library's allocator, so that the sanitizers see
// every block. Both are safe for concurrent use.
class FMallocBackend
{
public:
    static constexpr uint32 MinAlignment = 16;

#if VUSK_SYSTEM_ALLOCATOR
    static void* Allocate(SIZE_T Count, uint32 Alignment)
    {
        const SIZE_T Size = Count ? Count : 1;
        if (Alignment <= MinAlignment)
        {
            return std::malloc(Size);
        }
        void* Block = nullptr;
        return posix_memalign(&Block, Alignment, Size) == 0 ? Block : nullptr;
    }

    static void* Reallocate(void* Original, SIZE_T Count, uint32 Alignment)
    {
        const SIZE_T Size = Count ? Count : 1;
        if (Alignment <= MinAlignment)
        {
            return std::realloc(Original, Size);
        }
        void* Block = Allocate(Size, Alignment);
        if (Block)
        {
            std::memcpy(Block, Original, std::min(Size, malloc_usable_size(Original)));
            std::free(Original);
        }
        return Block;
    }

    static void Release(void* Original) { std::free(Original); }
#else
    static void* Allocate(SIZE_T Count, uint32 Alignment)
    {
        return Alignment <= MinAlignment ? mi_malloc(Count) : mi_malloc_aligned(Count, Alignment);
    }

    static void* Reallocate(void* Original, SIZE_T Count, uint32 Alignment)
    {
        const SIZE_T Size = Count ? Count : 1;
        return Alignment <= MinAlignment ? mi_realloc(Original, Size) : mi_realloc_aligned(Original, Size, Alignment);
    }

    static void Release(void* Original) { mi_free(Original); }
#endif

    // The allocator creates itself on its first request, under the one-time
    // guard of a function-local static, so it serves static initialisers
    // before main. It is never destroyed: the last static destructors free
    // through it.
    static FMallocBackend& Get()
    {
        alignas(FMallocBackend) static unsigned char Storage[sizeof(FMallocBackend)];
        static FMallocBackend* const Instance = new (Storage) FMallocBackend();
        return *Instance;
    }
};
} // namespace Engine::Detail

struct FMemory
{
    // Alignment 0 leaves the alignment to the allocator's own minimum. A
    // request for zero bytes returns a unique block; exhaustion is fatal, so
    // the result is never null (but for the test switch below).
    static void* Malloc(SIZE_T Count, uint32 Alignment = 0)
    {
        using namespace Engine::Detail;
        if (GFailNextAllocation) [[unlikely]]
        {
            GFailNextAllocation = false;
            return nullptr;
        }
        void* Block = FMallocBackend::Get().Allocate(Count, Alignment);
        if (!Block) [[unlikely]]
        {
            ReportOutOfMemory(Count, Alignment);
        }
        return Block;
    }

    static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = 0)
    {
        using namespace Engine::Detail;
        if (!Original)
        {
            return Malloc(Count, Alignment);
        }
        void* Block = FMallocBackend::Get().Reallocate(Original, Count, Alignment);
        if (!Block) [[unlikely]]
        {
            ReportOutOfMemory(Count, Alignment);
        }
        return Block;
    }

    static void Free(void* Original)
    {
        if (Original)
        {
            Engine::Detail::FMallocBackend::Get().Release(Original);
        }
    }

    static void Memzero(void* Destination, SIZE_T Count) { std::memset(Destination, 0, Count); }
    static void Memcpy(void* Destination, const void* Source, SIZE_T Count) { std::memcpy(Destination, Source, Count); }

    static void FailNextAllocationOnThisThread() { Engine::Detail::GFailNextAllocation = true; }
};
