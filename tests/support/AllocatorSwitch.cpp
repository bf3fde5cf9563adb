#include "support/AllocatorSwitch.h"

#include "core/Memory.h"

#include <cerrno>

namespace
{
enum class ESwitchState : uint8
{
    Off,
    Armed,   // the next backend request is refused
    Refused, // the refusal is on its way to the answer, which gives null
};
constinit thread_local ESwitchState GSwitchState = ESwitchState::Off;

bool RefuseThisRequest()
{
    if (GSwitchState != ESwitchState::Armed)
    {
        return false;
    }
    GSwitchState = ESwitchState::Refused;
    return true;
}
} // namespace

void VuskTest::FailNextAllocationOnThisThread()
{
    GSwitchState = ESwitchState::Armed;
}

// The linker's --wrap sends the engine's references to these and gives the
// originals the __real_ names.
extern "C"
{
#if VUSK_SYSTEM_ALLOCATOR
    void* __real_malloc(size_t Size);
    int __real_posix_memalign(void** Block, size_t Alignment, size_t Size);

    void* __wrap_malloc(size_t Size)
    {
        return RefuseThisRequest() ? nullptr : __real_malloc(Size);
    }

    int __wrap_posix_memalign(void** Block, size_t Alignment, size_t Size)
    {
        return RefuseThisRequest() ? ENOMEM : __real_posix_memalign(Block, Alignment, Size);
    }
#else
    void* __real_mi_malloc(size_t Size);
    void* __real_mi_malloc_aligned(size_t Size, size_t Alignment);

    void* __wrap_mi_malloc(size_t Size)
    {
        return RefuseThisRequest() ? nullptr : __real_mi_malloc(Size);
    }

    void* __wrap_mi_malloc_aligned(size_t Size, size_t Alignment)
    {
        return RefuseThisRequest() ? nullptr : __real_mi_malloc_aligned(Size, Alignment);
    }
#endif

    // Engine::Detail::AnswerUnservedRequest(SIZE_T, uint32)
    void* __real__ZN6Engine6Detail21AnswerUnservedRequestEmj(SIZE_T Count, uint32 Alignment);

    void* __wrap__ZN6Engine6Detail21AnswerUnservedRequestEmj(SIZE_T Count, uint32 Alignment)
    {
        if (GSwitchState == ESwitchState::Refused)
        {
            GSwitchState = ESwitchState::Off;
            return nullptr;
        }
        return __real__ZN6Engine6Detail21AnswerUnservedRequestEmj(Count, Alignment);
    }
}
