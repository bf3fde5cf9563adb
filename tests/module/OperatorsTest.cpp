// The global allocation operators, which the game module supplies as single
// hand-offs to the engine allocator.
#include "support/AllocatorProbe.h"
#include "support/AllocatorSwitch.h"
#include "core/Memory.h"

#include <gtest/gtest.h>

#include <new>

namespace
{
using VuskTest::AddressOf;
using VuskTest::IsLiveBlock;

// Pairs one allocation operator with a deallocation operator that fits it, behind one signature,
// so that the tests below can run over a table.
struct FOperatorForm
{
    const char* Name;
    void* (*Allocate)(std::size_t);
    // The size is passed in each case; the entries for unsized and nothrow deletes drop it.
    void (*Release)(void*, std::size_t);
    // Set for the forms that report a refusal by returning null instead of throwing.
    bool bNoThrow;
};

// The lambdas capture nothing, so they convert to plain function pointers, and each fixes the
// overload that its name states.
const FOperatorForm Forms[] = {
    {"new, delete", [](std::size_t Size) { return ::operator new(Size); },
     [](void* Block, std::size_t) { ::operator delete(Block); }, false},
    {"new, sized delete", [](std::size_t Size) { return ::operator new(Size); },
     [](void* Block, std::size_t Size) { ::operator delete(Block, Size); }, false},
    {"new[], delete[]", [](std::size_t Size) { return ::operator new[](Size); },
     [](void* Block, std::size_t) { ::operator delete[](Block); }, false},
    {"new[], sized delete[]", [](std::size_t Size) { return ::operator new[](Size); },
     [](void* Block, std::size_t Size) { ::operator delete[](Block, Size); }, false},
    {"nothrow new, nothrow delete", [](std::size_t Size) { return ::operator new(Size, std::nothrow); },
     [](void* Block, std::size_t) { ::operator delete(Block, std::nothrow); }, true},
    {"nothrow new[], nothrow delete[]", [](std::size_t Size) { return ::operator new[](Size, std::nothrow); },
     [](void* Block, std::size_t) { ::operator delete[](Block, std::nothrow); }, true},
};

TEST(AllocationOperators, EveryFormAllocatesUniqueBlocksAndFreesThem)
{
    for (const FOperatorForm& Form : Forms)
    {
        // Zero is among the sizes because operator new must give a distinct non-null block even
        // for zero bytes.
        for (const std::size_t Size : {std::size_t(0), std::size_t(1), std::size_t(64), std::size_t(100000)})
        {
            void* First = Form.Allocate(Size);
            void* Second = Form.Allocate(Size);
            // Kept as a number while the block is live, since the pointer itself may not be used
            // once the block is released.
            const std::uintptr_t FirstAddress = AddressOf(First);
            ASSERT_NE(First, nullptr) << Form.Name << ", " << Size << " bytes";
            EXPECT_NE(First, Second) << Form.Name << ", " << Size << " bytes";
            EXPECT_TRUE(IsLiveBlock(FirstAddress)) << Form.Name << ", " << Size << " bytes";
            Form.Release(First, Size);
            EXPECT_FALSE(IsLiveBlock(FirstAddress)) << Form.Name << ", " << Size << " bytes: not freed";
            // Releasing the first block must leave the second one alone.
            EXPECT_TRUE(IsLiveBlock(AddressOf(Second))) << Form.Name << ", " << Size << " bytes";
            Form.Release(Second, Size);
        }
    }
}

TEST(AllocationOperators, DeletingNullDoesNothing)
{
    for (const FOperatorForm& Form : Forms)
    {
        Form.Release(nullptr, 0);
        // The sized deletes receive 16 here, so a null pointer has to be ignored whatever size
        // comes with it.
        Form.Release(nullptr, 16);
    }
}

// The engine allocator's refusal reaches the caller of a non-throwing form
// unchanged, for zero bytes as for any other size: the operator neither
// answers by itself nor adds a test of its own.
TEST(AllocationOperators, NonThrowingFormsReturnTheAllocatorsAnswer)
{
    for (const FOperatorForm& Form : Forms)
    {
        if (!Form.bNoThrow)
        {
            // A throwing form may not return null, so a refusal cannot be observed this way.
            continue;
        }
        for (const std::size_t Size : {std::size_t(0), std::size_t(48)})
        {
            // The refusal covers a single allocation. An operator that tried again by itself would
            // be served the second time, and Refused would not be null.
            VuskTest::FailNextAllocationOnThisThread();
            void* Refused = Form.Allocate(Size);
            EXPECT_EQ(Refused, nullptr) << Form.Name << ", " << Size << " bytes";
            void* Served = Form.Allocate(Size);
            EXPECT_NE(Served, nullptr) << Form.Name << ", " << Size << " bytes";
            Form.Release(Served, Size);
        }
    }
}

// Blocks cross freely between the operators and FMemory: one allocator.
TEST(AllocationOperators, ShareTheEngineAllocator)
{
    void* FromNew = ::operator new(40);
    const std::uintptr_t NewAddress = AddressOf(FromNew);
    EXPECT_TRUE(IsLiveBlock(NewAddress));
    // Released by the engine although operator new made it; the second half crosses the other way.
    FMemory::Free(FromNew);
    EXPECT_FALSE(IsLiveBlock(NewAddress));

    void* FromEngine = FMemory::Malloc(40);
    const std::uintptr_t EngineAddress = AddressOf(FromEngine);
    ::operator delete(FromEngine);
    EXPECT_FALSE(IsLiveBlock(EngineAddress));
}
} // namespace
