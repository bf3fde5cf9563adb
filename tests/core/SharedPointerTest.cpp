/*
 * Checks the reference counting of TSharedPtr and TSharedRef through copies, moves, resets and
 * self-assignment. The tracked object adds one to a counter owned by the test when it is
 * destroyed, so a destruction that is early, missing or repeated shows as a wrong number.
 */
#include "core/SharedPointer.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
// Counts its own destructions.
struct FTracked
{
    explicit FTracked(int& InDestroyed, int InValue = 0) : Destroyed(InDestroyed), Value(InValue) {}
    ~FTracked() { ++Destroyed; }
    int& Destroyed;
    int Value;
};

TEST(SharedPointer, CopiesCountAndTheLastOneDestroysTheObjectOnce)
{
    // Declared before the pointers and so outlives them: the object's destructor writes to it.
    int Destroyed = 0;
    TSharedPtr<FTracked> First;
    {
        const TSharedRef<FTracked> Made = MakeShared<FTracked>(Destroyed, 7);
        EXPECT_EQ(Made.GetSharedReferenceCount(), 1);
        EXPECT_EQ(Made->Value, 7) << "the object is made in the block from the arguments";
        First = Made;
        TSharedPtr<FTracked> Second = First;
        // Made, First and Second each hold one reference. Leaving the block drops two, and First
        // alone keeps the object alive.
        EXPECT_EQ(Made.GetSharedReferenceCount(), 3);
        EXPECT_EQ(Second.Get(), Made.Get());
    }
    EXPECT_EQ(Destroyed, 0);
    EXPECT_TRUE(First.IsUnique());
    First.Reset();
    EXPECT_EQ(Destroyed, 1);
    EXPECT_FALSE(First.IsValid());
    EXPECT_EQ(First.GetSharedReferenceCount(), 0);
}

TEST(SharedPointer, MovingHandsTheReferenceOverWithoutCounting)
{
    int Destroyed = 0;
    TSharedPtr<FTracked> Source = MakeShared<FTracked>(Destroyed);
    FTracked* const Object = Source.Get();
    TSharedPtr<FTracked> Target(std::move(Source));
    EXPECT_FALSE(Source.IsValid()) << "the moved-from reference is left empty";
    EXPECT_EQ(Target.Get(), Object);
    EXPECT_EQ(Target.GetSharedReferenceCount(), 1);

    TSharedPtr<FTracked> Other = MakeShared<FTracked>(Destroyed);
    Other = std::move(Target);
    EXPECT_EQ(Destroyed, 1) << "the object Other held goes when Other takes another";
    EXPECT_EQ(Other.Get(), Object);
    // Going through Alias makes this a true self-assignment. With a count of 1, giving up the old
    // reference before taking the new one would destroy the object.
    const TSharedPtr<FTracked>& Alias = Other;
    Other = Alias;
    EXPECT_EQ(Other.GetSharedReferenceCount(), 1) << "assigning a reference to itself changes nothing";
}
} // namespace
