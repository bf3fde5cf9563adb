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
