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

// The global operators jump straight into mimalloc through the GOT: on this
// path a detour through the PLT stub costs as much again as the rest of it.
extern "C" void* mi_new(size_t size) __attribute__((noplt));
extern "C" void mi_free(void* p) noexcept __attribute__((noplt));
#endif

namespace Engine::Detail
{
[[noreturn]] void ReportOutOfMemory(SIZE_T Count, uint32 Alignment);

// What a thread's next request must do before it is served. Every thread
// starts Unchecked, so its first request makes sure that the allocator
// exists; FailNext is the one-shot refusal that tests of callers' null paths
// use. Requests test this one byte and nothing else on their way through.
enum class EAllocatorThreadState : uint8
{
    Unchecked,
    Ready,
    FailNext,
};
inline constinit thread_local EAllocatorThreadState GAllocatorThreadState = EAllocatorThreadState::Unchecked;

// The slow path of a request, taken when its thread is not Ready: creates
// the allocator on the process's first request (under a one-time guard),
// marks the thread ready, then serves the request or refuses it.
void* ServeRequestOnUncheckedThread(SIZE_T Count, uint32 Alignment);

// The allocator behind FMemory. The release build runs on mimalloc; the
// sanitizer build on the C library's allocator, so that the sanitizers see
// every block. Both are safe for concurrent use, and neither returns null:
// exhaustion is the fatal error "Ran out of memory allocating ...".
class FMallocBackend
{
public:
    static void Create();

#if VUSK_SYSTEM_ALLOCATOR
    // glibc aligns every block to 16 bytes.
    static constexpr uint32 MinAlignment = 16;

    static void* Allocate(SIZE_T Count, uint32 Alignment)
    {
        const SIZE_T Size = Count ? Count : 1;
        void* Block = nullptr;
        if (Alignment <= MinAlignment)
        {
            Block = std::malloc(Size);
        }
        else if (posix_memalign(&Block, Alignment, Size) != 0)
        {
            Block = nullptr;
        }
        if (!Block) [[unlikely]]
        {
            ReportOutOfMemory(Count, Alignment);
        }
        return Block;
    }

    static void* Reallocate(void* Original, SIZE_T Count, uint32 Alignment)
    {
        const SIZE_T Size = Count ? Count : 1;
        if (Alignment <= MinAlignment)
        {
            void* Block = std::realloc(Original, Size);
            if (!Block) [[unlikely]]
            {
                ReportOutOfMemory(Count, Alignment);
            }
            return Block;
        }
        void* Block = Allocate(Size, Alignment);
        std::memcpy(Block, Original, std::min(Size, malloc_usable_size(Original)));
        std::free(Original);
        return Block;
    }

    static void Release(void* Original)
    {
        std::free(Original);
    }
#else
    // mimalloc aligns a block only as far as its size needs: the smallest
    // blocks get 8 bytes, so anything stricter goes to its aligned calls.
    static constexpr uint32 MinAlignment = 8;

    // The request being served on this thread. mimalloc reports exhaustion
    // through its error hook, which is not told the request; the hook that
    // Create installs reads it from here.
    struct FRequest
    {
        SIZE_T Count;
        uint32 Alignment;
    };
    static inline constinit thread_local FRequest RequestInFlight{};

    // mi_new carries mimalloc's fast path and never returns null, so a
    // request costs one jump into it: no test after the call keeps a frame
    // of ours on the stack.
    static void* Allocate(SIZE_T Count, uint32 Alignment)
    {
        RequestInFlight = {Count, Alignment};
        return Alignment <= MinAlignment ? mi_new(Count) : mi_new_aligned(Count, Alignment);
    }

    static void* Reallocate(void* Original, SIZE_T Count, uint32 Alignment)
    {
        const SIZE_T Size = Count ? Count : 1;
        RequestInFlight = {Count, Alignment};
        void* Block =
            Alignment <= MinAlignment ? mi_realloc(Original, Size) : mi_realloc_aligned(Original, Size, Alignment);
        if (!Block) [[unlikely]]
        {
            ReportOutOfMemory(Count, Alignment);
        }
        return Block;
    }

    static void Release(void* Original)
    {
        mi_free(Original);
    }
#endif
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
        if (GAllocatorThreadState != EAllocatorThreadState::Ready) [[unlikely]]
        {
            return ServeRequestOnUncheckedThread(Count, Alignment);
        }
        return FMallocBackend::Allocate(Count, Alignment);
    }

    static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = 0)
    {
        return Original ? Engine::Detail::FMallocBackend::Reallocate(Original, Count, Alignment)
                        : Malloc(Count, Alignment);
    }

    static void Free(void* Original)
    {
        if (Original)
        {
            Engine::Detail::FMallocBackend::Release(Original);
        }
    }

    static void Memzero(void* Destination, SIZE_T Count) { std::memset(Destination, 0, Count); }
    static void Memcpy(void* Destination, const void* Source, SIZE_T Count) { std::memcpy(Destination, Source, Count); }

    // The next request made on this thread returns null, then the switch
    // clears itself. Only for tests of a caller's null path (the module
    // factory's): nothing else may allocate on the thread in between.
    static void FailNextAllocationOnThisThread()
    {
        Engine::Detail::GAllocatorThreadState = Engine::Detail::EAllocatorThreadState::FailNext;
    }
};
