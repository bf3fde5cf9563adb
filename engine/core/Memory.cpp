#include "core/Memory.h"

#include "core/Fatal.h"

void Engine::Detail::ReportOutOfMemory(SIZE_T Count, uint32 Alignment)
{
    LowLevelFatalError(TEXT("Ran out of memory allocating %llu bytes with alignment %u"),
                       static_cast<unsigned long long>(Count), Alignment);
}
