#include "core/Memory.h"
#include "support/AllocatorSwitch.h"
#include "core/Fatal.h"
#include "core/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

namespace
{
bool IsAligned(const void* Block, uint32 Alignment)
{
    return Alignment == 0 || reinterpret_cast<std::uintptr_t>(Block) % Alignment == 0;
}

TEST(Memory, ZeroBytesGiveUniqueBlocks)
{
    for (const uint32 Alignment : {0u, 16u, 64u, 4096u})
    {
        void* First = FMemory::Malloc(0, Alignment);
        void* Second = FMemory::Malloc(0, Alignment);
        EXPECT_NE(First, nullptr) << "alignment " << Alignment;
        EXPECT_NE(Second, nullptr) << "alignment " << Alignment;
        EXPECT_NE(First, Second) << "alignment " << Alignment;
        EXPECT_TRUE(IsAligned(First, Alignment) && IsAligned(Second, Alignment)) << "alignment " << Alignment;
        FMemory::Free(First);
        FMemory::Free(Second);
    }
}

// The small sizes matter most: an allocator may align a small block only as
// far as its size needs, which an explicit request must still override.
TEST(Memory, RequestedAlignmentIsHonoured)
{
    for (const SIZE_T Size : {SIZE_T(0), SIZE_T(1), SIZE_T(8), SIZE_T(24), SIZE_T(100), SIZE_T(4096), SIZE_T(100000)})
    {
        for (const uint32 Alignment : {1u, 2u, 4u, 8u, 16u, 32u, 64u, 256u, 4096u, 65536u})
        {
            // Several blocks each, so that one lucky address does not hide a fault.
            void* Blocks[4];
            for (void*& Block : Blocks)
            {
                Block = FMemory::Malloc(Size, Alignment);
                EXPECT_TRUE(IsAligned(Block, Alignment)) << Size << " bytes, alignment " << Alignment;
            }
            for (void* Block : Blocks)
            {
                FMemory::Free(Block);
            }
        }
    }
}

TEST(Memory, ReallocKeepsContentsAndAlignment)
{
    struct FCase
    {
        SIZE_T From;
        SIZE_T To;
        uint32 Alignment;
    };
    const FCase Cases[] = {
        {8, 4096, 0}, {4096, 8, 0}, {8, 24, 16}, {100, 100000, 64}, {100000, 100, 4096}, {1, 0, 0}, {24, 48, 32},
    };
    for (const FCase& Case : Cases)
    {
        auto* Block = static_cast<uint8*>(FMemory::Malloc(Case.From, Case.Alignment));
        for (SIZE_T Index = 0; Index < Case.From; ++Index)
        {
            Block[Index] = static_cast<uint8>(Index * 7 + 3);
        }
        auto* Moved = static_cast<uint8*>(FMemory::Realloc(Block, Case.To, Case.Alignment));
        ASSERT_NE(Moved, nullptr);
        EXPECT_TRUE(IsAligned(Moved, Case.Alignment)) << Case.From << " -> " << Case.To;
        SIZE_T FirstWrong = SIZE_T(-1);
        for (SIZE_T Index = 0; Index < std::min(Case.From, Case.To) && FirstWrong == SIZE_T(-1); ++Index)
        {
            if (Moved[Index] != static_cast<uint8>(Index * 7 + 3))
            {
                FirstWrong = Index;
            }
        }
        EXPECT_EQ(FirstWrong, SIZE_T(-1)) << Case.From << " -> " << Case.To << ": byte " << FirstWrong << " changed";
        FMemory::Free(Moved);
    }
}

TEST(Memory, ReallocOfNullAllocatesAndFreeOfNullDoesNothing)
{
    void* Block = FMemory::Realloc(nullptr, 32, 0);
    EXPECT_NE(Block, nullptr);
    FMemory::Free(Block);
    FMemory::Free(nullptr);
}

// Nothing may allocate on this thread between setting the switch and the
// request under test (a thread's start allocates), so the other thread is
// started first and only released once the switch is set.
TEST(Memory, FailSwitchRefusesOneRequestOnItsThreadOnly)
{
    std::atomic<bool> bSwitchSet{false};
    void* OtherThreads = nullptr;
    std::thread Other([&] {
        bSwitchSet.wait(false);
        OtherThreads = FMemory::Malloc(16);
    });

    VuskTest::FailNextAllocationOnThisThread();
    bSwitchSet = true;
    bSwitchSet.notify_one();
    Other.join();
    void* Refused = FMemory::Malloc(16);
    void* Next = FMemory::Malloc(16);

    EXPECT_NE(OtherThreads, nullptr) << "another thread's requests are not affected";
    EXPECT_EQ(Refused, nullptr);
    EXPECT_NE(Next, nullptr) << "the switch clears itself after one request";
    FMemory::Free(OtherThreads);
    FMemory::Free(Next);
}
constexpr SIZE_T Impossible = SIZE_T(1) << 62;

// The sanitizer stops at an impossible request itself unless told to answer
// null, and only a freshly started process reads that: death tests that make
// one start their child anew with that option, for as long as this lives.
class FImpossibleRequestsAnswerNull
{
public:
    FImpossibleRequestsAnswerNull()
    {
#if VUSK_SYSTEM_ALLOCATOR
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        const char* const Previous = std::getenv("ASAN_OPTIONS");
        Saved = Previous ? Previous : "";
        setenv("ASAN_OPTIONS", (Saved + (Saved.empty() ? "" : ":") + "allocator_may_return_null=1").c_str(), 1);
#endif
    }
    ~FImpossibleRequestsAnswerNull()
    {
#if VUSK_SYSTEM_ALLOCATOR
        setenv("ASAN_OPTIONS", Saved.c_str(), 1);
#endif
    }

private:
    std::string Saved;
};

// A request that cannot be served ends the process with the allocator's
// fatal error, whichever entry it came through: none of them returns null.
TEST(MemoryDeathTest, ExhaustionIsTheFatalError)
{
    const FImpossibleRequestsAnswerNull Setting;
    const auto Message = [](const char* Alignment) {
        return VuskTest::HasLine(std::string("Ran out of memory allocating 4611686018427387904 bytes with alignment ") +
                                 Alignment);
    };
    const auto Fatal = testing::ExitedWithCode(Engine::Detail::FatalExitCode);
    EXPECT_EXIT(FMemory::Malloc(Impossible), Fatal, Message("0"));
    EXPECT_EXIT(FMemory::Malloc(Impossible, 4096), Fatal, Message("4096"));
    EXPECT_EXIT(FMemory::Realloc(FMemory::Malloc(16), Impossible), Fatal, Message("0"));
    EXPECT_EXIT(FMemory::Realloc(FMemory::Malloc(16, 64), Impossible, 64), Fatal, Message("64"));
    EXPECT_EXIT({ [[maybe_unused]] void* volatile Block = ::operator new(Impossible); }, Fatal, Message("0"));
    EXPECT_EXIT({ [[maybe_unused]] void* volatile Block = ::operator new[](Impossible, std::nothrow); }, Fatal,
                Message("0"));
}

// The report belongs to the engine allocator's own requests: a malloc of
// other code that fails returns null to that code, which carries on, even on
// a thread whose last engine request is still fresh.
TEST(MemoryDeathTest, AFailedMallocElsewhereIsLeftToItsCaller)
{
    const FImpossibleRequestsAnswerNull Setting;
    EXPECT_EXIT(
        {
            FMemory::Free(FMemory::Malloc(48, 16));
            void* volatile Block = std::malloc(Impossible);
            std::_Exit(Block == nullptr ? 0 : 1);
        },
        testing::ExitedWithCode(0), testing::Not(testing::HasSubstr("Ran out of memory")));
}
} // namespace
