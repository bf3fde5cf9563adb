#pragma once

// Asks the allocator behind FMemory whether it still holds a block, so that
// tests can see that a release really freed it.
#include "core/Memory.h"

#if VUSK_SYSTEM_ALLOCATOR
// The sanitizer runtime's own question (its header does not ship with g++):
// non-zero while the block is allocated.
extern "C" int __sanitizer_get_ownership(const volatile void* Block);
#endif

#include <cstdint>

namespace VuskTest
{
// Blocks are asked about by address, taken while the block is still live:
// the compiler rightly objects to a pointer used after its release.
inline std::uintptr_t AddressOf(const void* Block)
{
    return reinterpret_cast<std::uintptr_t>(Block);
}

[[gnu::noinline]] inline bool IsLiveBlock(std::uintptr_t Address)
{
    const void* Block = reinterpret_cast<const void*>(Address);
#if VUSK_SYSTEM_ALLOCATOR
    return __sanitizer_get_ownership(Block) != 0;
#else
    struct FSearch
    {
        const void* Block;
        bool bFound;
    } Search{Block, false};
    mi_heap_visit_blocks(
        mi_heap_get_default(), true,
        [](const mi_heap_t*, const mi_heap_area_t*, void* Visited, size_t, void* Argument) {
            auto* Looking = static_cast<FSearch*>(Argument);
            Looking->bFound = Looking->bFound || AddressOf(Visited) == AddressOf(Looking->Block);
            return !Looking->bFound;
        },
        &Search);
    return Search.bFound;
#endif
}
} // namespace VuskTest
