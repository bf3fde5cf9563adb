/*
 * Exercises delegates that bind an object pointer and a member function, and the handles that
 * identify a binding. Most tests bind an FCounter and run it through Execute; its total carries
 * over between calls, so an expected result depends on the calls before it. The handles are
 * compared across threads, copies, a move and separate bindings.
 */
#include "core/Delegate.h"
#include "support/AllocatorProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace
{
struct FCounter
{
    int Value = 0;
    int Add(int Amount) { return Value += Amount; }
    int Get() const { return Value; }
};

using FAddDelegate = TDelegate<int(int)>;

TEST(DelegateHandle, NeverZeroAndDistinctAcrossThreads)
{
    constexpr int ThreadCount = 8;
    constexpr int HandlesPerThread = 5000;
    // Sized before any thread starts: each thread then touches only its own inner vector, so no
    // lock is needed.
    std::vector<std::vector<uint64>> Drawn(ThreadCount);
    std::vector<std::thread> Threads;
    for (int Thread = 0; Thread < ThreadCount; ++Thread)
    {
        Threads.emplace_back([&Drawn, Thread] {
            Drawn[Thread].reserve(HandlesPerThread);
            for (int Index = 0; Index < HandlesPerThread; ++Index)
            {
                Drawn[Thread].push_back(FDelegateHandle(FDelegateHandle::GenerateNewHandle).GetID());
            }
        });
    }
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    std::vector<uint64> All;
    for (const std::vector<uint64>& Ids : Drawn)
    {
        All.insert(All.end(), Ids.begin(), Ids.end());
    }
    // Sorting puts a zero, if there is one, at the front and equal ids side by side, so two cheap
    // checks cover all 40000 handles.
    std::sort(All.begin(), All.end());
    EXPECT_NE(All.front(), 0u);
    EXPECT_EQ(std::adjacent_find(All.begin(), All.end()), All.end()) << "a handle was handed out twice";
    EXPECT_FALSE(FDelegateHandle().IsValid()) << "a default handle means no handle";
}

TEST(Delegate, RawMethodCallsItsTarget)
{
    FCounter Counter;
    const FAddDelegate Add = FAddDelegate::CreateRaw(&Counter, &FCounter::Add);
    const TDelegate<int()> Get = TDelegate<int()>::CreateRaw(static_cast<const FCounter*>(&Counter), &FCounter::Get);
    EXPECT_EQ(Add.Execute(5), 5);
    // The total is already 5 from the call above, so adding 2 returns 7.
    EXPECT_EQ(Add.Execute(2), 7);
    EXPECT_EQ(Get.Execute(), 7);
    ASSERT_NE(Add.GetDelegateInstance(), nullptr);
    EXPECT_TRUE(Add.IsBound()) << "a raw target is always safe to execute";
}

TEST(Delegate, CopiesKeepTheHandleAndTheirOwnStorage)
{
    FCounter Counter;
    FAddDelegate Original = FAddDelegate::CreateRaw(&Counter, &FCounter::Add);
    const FDelegateHandle Handle = Original.GetHandle();
    ASSERT_TRUE(Handle.IsValid());

    FAddDelegate Copied(Original);
    FAddDelegate Assigned;
    Assigned = Original;
    EXPECT_EQ(Copied.GetHandle(), Handle);
    EXPECT_EQ(Assigned.GetHandle(), Handle);
    EXPECT_NE(Copied.GetDelegateInstance(), Original.GetDelegateInstance());

    // The address is kept as an integer because the instance pointer must not be used once Unbind
    // has run.
    const std::uintptr_t OriginalStorage = VuskTest::AddressOf(Original.GetDelegateInstance());
    Original.Unbind();
    EXPECT_FALSE(VuskTest::IsLiveBlock(OriginalStorage)) << "unbinding frees the instance's storage";
    // Nothing has run on this counter yet, so the total goes from 0 to 3.
    EXPECT_EQ(Copied.Execute(3), 3) << "a copy outlives its original";

    FAddDelegate Moved(std::move(Copied));
    EXPECT_EQ(Moved.GetHandle(), Handle);
    EXPECT_FALSE(Copied.IsBoundToAnything());
}

TEST(Delegate, EachBindingGetsANewHandle)
{
    FCounter Counter;
    const FAddDelegate First = FAddDelegate::CreateRaw(&Counter, &FCounter::Add);
    const FAddDelegate Second = FAddDelegate::CreateRaw(&Counter, &FCounter::Add);
    EXPECT_FALSE(First.GetHandle() == Second.GetHandle());
}
} // namespace
