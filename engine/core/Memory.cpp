#include "core/Memory.h"

#include "core/Fatal.h"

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

[[noreturn]] void ReportOutOfMemory(SIZE_T Count, uint32 Alignment)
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
        std::_Exit(Engine::Detail::FatalExitCode);
    }
    Request = {true, static_cast<unsigned long long>(Count), Alignment};
    LowLevelFatalError(TEXT("Ran out of memory allocating %llu bytes with alignment %u"), Request.Count, Alignment);
}
} // namespace

void* Engine::Detail::AnswerUnservedRequest(SIZE_T Count, uint32 Alignment)
{
    ReportOutOfMemory(Count, Alignment);
}

#if !VUSK_SYSTEM_ALLOCATOR
namespace
{
// The world's objects are many and scattered, and a step visits most of
// them: on 2 MiB pages they take far fewer address translations. mimalloc
// asks for huge pages and, where the system has none, carries on with
// ordinary ones. Set before the engine's first request; a setting in the
// environment still wins.
__attribute__((constructor(101))) void UseLargeOsPages()
{
    if (!std::getenv("MIMALLOC_LARGE_OS_PAGES"))
    {
        mi_option_set(mi_option_large_os_pages, 1);
    }
}
} // namespace
#endif
