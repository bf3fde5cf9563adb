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

// Requests jump straight into mimalloc through the GOT: on this path a detour
// through the PLT stub costs as much again as the operator's own part.
extern "C" void* mi_malloc(size_t size) noexcept __attribute__((noplt));
extern "C" void mi_free(void* p) noexcept __attribute__((noplt));
#endif

namespace Engine::Detail
{
// What a request that the backend could not serve gets: the low-level fatal
// error "Ran out of memory allocating <size> bytes with alignment <alignment>",
// with the request's own size and alignment. Only the engine allocator's
// requests come here; a malloc that fails in other code of the process
// returns null to that code, which is its own business. It is declared as
// returning so that the test programs can put their refusal switch in front
// of it at link time (cmake/Tests.cmake); the engine's never returns.
void* AnswerUnservedRequest(SIZE_T Count, uint32 Alignment);

// The allocator behind FMemory. The release build runs on mimalloc; the
// sanitizer build on the C library's allocator, so that the sanitizers see
// every block. Both are safe for concurrent use and create themselves on
// their first request, and both give null for a request they cannot serve.
class FMallocBackend
{
public:
#if VUSK_SYSTEM_ALLOCATOR
    // glibc aligns every block to 16 bytes.
    static constexpr uint32 MinAlignment = 16;

    static void* TryAllocate(SIZE_T Count, uint32 Alignment)
    {
        const SIZE_T Size = Count ? Count : 1;
        if (Alignment <= MinAlignment)
        {
            return std::malloc(Size);
        }
        void* Block = nullptr;
        return posix_memalign(&Block, Alignment, Size) == 0 ? Block : nullptr;
    }

    static void* TryReallocate(void* Original, SIZE_T Count, uint32 Alignment)
    {
        const SIZE_T Size = Count ? Count : 1;
        if (Alignment <= MinAlignment)
        {
            return std::realloc(Original, Size);
        }
        void* Block = TryAllocate(Size, Alignment);
        if (Block)
        {
            std::memcpy(Block, Original, std::min(Size, malloc_usable_size(Original)));
            std::free(Original);
        }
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

    // mi_malloc is mimalloc's frameless entry; its throwing entry keeps a
    // frame of its own on every call.
    static void* TryAllocate(SIZE_T Count, uint32 Alignment)
    {
        return Alignment <= MinAlignment ? mi_malloc(Count) : mi_malloc_aligned(Count, Alignment);
    }

    static void* TryReallocate(void* Original, SIZE_T Count, uint32 Alignment)
    {
        const SIZE_T Size = Count ? Count : 1;
        return Alignment <= MinAlignment ? mi_realloc(Original, Size) : mi_realloc_aligned(Original, Size, Alignment);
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
    // the result is never null. The request stays in registers on its way
    // through: nothing is stored for the exhaustion report, which the request
    // that failed makes itself.
    static void* Malloc(SIZE_T Count, uint32 Alignment = 0)
    {
        void* Block = Engine::Detail::FMallocBackend::TryAllocate(Count, Alignment);
        if (!Block) [[unlikely]]
        {
            return Engine::Detail::AnswerUnservedRequest(Count, Alignment);
        }
        return Block;
    }

    static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = 0)
    {
        if (!Original)
        {
            return Malloc(Count, Alignment);
        }
        void* Block = Engine::Detail::FMallocBackend::TryReallocate(Original, Count, Alignment);
        if (!Block) [[unlikely]]
        {
            return Engine::Detail::AnswerUnservedRequest(Count, Alignment);
        }
        return Block;
    }

    // Both backends return at once for null themselves.
    static void Free(void* Original) { Engine::Detail::FMallocBackend::Release(Original); }

    // Asks for the cache lines that hold Count bytes at Address, and returns
    // at once: a loop that will soon read memory all over the place fetches
    // it some turns ahead, so that the fetches overlap. Any address will do,
    // null included; nothing is read.
    static void Prefetch(const void* Address, SIZE_T Count = 1)
    {
        constexpr SIZE_T LineSize = 64;
        const char* const Start = static_cast<const char*>(Address);
        for (SIZE_T Offset = 0; Offset < Count; Offset += LineSize)
        {
            __builtin_prefetch(Start + Offset);
        }
        // A block that starts partway into a line ends in one more.
        __builtin_prefetch(Start + (Count ? Count - 1 : 0));
    }

    static void Memzero(void* Destination, SIZE_T Count) { std::memset(Destination, 0, Count); }
    static void Memcpy(void* Destination, const void* Source, SIZE_T Count) { std::memcpy(Destination, Source, Count); }
};
