#include "core/Memory.h"

#include "core/Fatal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace
{
// The request that ran out, while its report is being made on this thread.
struct FExhaustedRequest
{
    bool bReporting = false;
    unsigned long long Count = 0;
    uint32 Alignment = 0;
};
constinit thread_local FExhaustedRequest GExhaustedRequest;
} // namespace

void Engine::Detail::ReportOutOfMemory(SIZE_T Count, uint32 Alignment)
{
    FExhaustedRequest& Request = GExhaustedRequest;
    if (Request.bReporting)
    {
        // The report itself needs memory, and there is none left: say it with
        // what needs none, or the process would recurse until its stack ends.
        char Line[128];
        const int Length =
            std::snprintf(Line, sizeof(Line), "Ran out of memory allocating %llu bytes with alignment %u\n",
                          Request.Count, Request.Alignment);
        if (Length > 0)
        {
            [[maybe_unused]] const ssize_t Written = write(STDERR_FILENO, Line, static_cast<size_t>(Length));
        }
        std::_Exit(FatalExitCode);
    }
    Request = {true, static_cast<unsigned long long>(Count), Alignment};
    LowLevelFatalError(TEXT("Ran out of memory allocating %llu bytes with alignment %u"), Request.Count, Alignment);
}

#if VUSK_SYSTEM_ALLOCATOR
void Engine::Detail::FMallocBackend::Create() {}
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
