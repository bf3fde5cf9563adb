#include "core/Memory.h"

#include "core/Fatal.h"

#include <cerrno>

void Engine::Detail::ReportOutOfMemory(SIZE_T Count, uint32 Alignment)
{
    LowLevelFatalError(TEXT("Ran out of memory allocating %llu bytes with alignment %u"),
                       static_cast<unsigned long long>(Count), Alignment);
}

#if VUSK_SYSTEM_ALLOCATOR
void Engine::Detail::FMallocBackend::Create()
{
}
#else
namespace
{
// mimalloc raises ENOMEM when it cannot serve a request and EOVERFLOW when no
// request of that size can ever be served: both are exhaustion to the engine.
void ReportMimallocError(int Error, void*)
{
    if (Error == ENOMEM || Error == EOVERFLOW)
    {
        const Engine::Detail::FMallocBackend::FRequest& Request = Engine::Detail::FMallocBackend::RequestInFlight;
        Engine::Detail::ReportOutOfMemory(Request.Count, Request.Alignment);
    }
}
} // namespace

// mimalloc reports a request that it cannot serve through its error hook,
// before its throwing entries give up; the engine's answer is its fatal error.
void Engine::Detail::FMallocBackend::Create()
{
    mi_register_error(&ReportMimallocError, nullptr);
}
#endif

void* Engine::Detail::ServeRequestOnUncheckedThread(SIZE_T Count, uint32 Alignment)
{
    // The first request of the process, on whichever thread, creates the allocator.
    static const bool bCreated = (FMallocBackend::Create(), true);
    (void)bCreated;
    const bool bRefuse = GAllocatorThreadState == EAllocatorThreadState::FailNext;
    GAllocatorThreadState = EAllocatorThreadState::Ready;
    return bRefuse ? nullptr : FMallocBackend::Allocate(Count, Alignment);
}
