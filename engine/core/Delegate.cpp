#include "core/Delegate.h"

uint64 FDelegateHandle::GenerateNewID()
{
    static std::atomic<uint64> NextID{1};
    uint64 Result = NextID.fetch_add(1, std::memory_order_relaxed);
    // After 2^64 draws the counter wraps; 0 means "no handle" and is skipped.
    while (Result == 0)
    {
        Result = NextID.fetch_add(1, std::memory_order_relaxed);
    }
    return Result;
}
