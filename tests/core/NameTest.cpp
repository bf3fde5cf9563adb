#include "core/Name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace
{
TEST(Name, ComparesIgnoringCaseAndKeepsTheFirstSpelling)
{
    struct FCase
    {
        const char* First;
        const char16_t* Later;
    };
    // Names unique to this test, so that no other test added them first.
    const FCase Cases[] = {
        {"NameTestMuzzleLocation", u"nametestmuzzlelocation"},
        {"NameTestGRIPPOINT", u"NameTestGripPoint"},
        {"NameTestÄrger", u"nametestärger"},
    };
    for (const FCase& Case : Cases)
    {
        const FName First(Case.First);
        const FName Later(Case.Later);
        EXPECT_EQ(First, Later) << Case.First;
        EXPECT_EQ(Later.ToString().ToUtf8(), Case.First);
    }
    EXPECT_NE(FName("NameTestOne"), FName("NameTestTwo"));
}

TEST(Name, AnsiAndWideTextMakeTheSameName)
{
    EXPECT_EQ(FName("NameTestFirstPersonCamera"), FName(TEXT("NameTestFirstPersonCamera")));
    EXPECT_EQ(FName(FString(TEXT("NameTestFromString"))), FName("NameTestFromString"));
    // Short ASCII text takes a shorter road than long or other UTF-8 text:
    // lengths around where the roads part all name the same as wide text.
    for (const size_t Length : {127u, 128u, 129u, 300u})
    {
        const std::string Text = "NameTestLong" + std::string(Length - 12, 'x');
        EXPECT_EQ(FName(Text.c_str()), FName(FString(std::string_view(Text)))) << Length;
        EXPECT_EQ(FName(Text.c_str()).ToString().ToUtf8(), Text) << Length;
    }
}

TEST(Name, NoneInAnySpellingIsTheEmptyName)
{
    const FName Cases[] = {
        FName("None"), FName("nOnE"), FName(""), FName(TEXT("")), FName(static_cast<const ANSICHAR*>(nullptr)),
        FName()};
    for (const FName& Name : Cases)
    {
        EXPECT_TRUE(Name.IsNone());
        EXPECT_EQ(Name, NAME_None);
        EXPECT_EQ(Name.ToString().ToUtf8(), "None");
    }
}

// Threads that add the same names in different orders all get one index per
// name, and one spelling.
TEST(Name, ConcurrentAddsAgreeOnEveryIndex)
{
    constexpr int ThreadCount = 8;
    constexpr int NameCount = 400;
    std::vector<std::vector<uint32>> Indices(ThreadCount, std::vector<uint32>(NameCount));
    std::vector<std::thread> Threads;
    for (int Thread = 0; Thread < ThreadCount; ++Thread)
    {
        Threads.emplace_back([&Indices, Thread] {
            for (int Step = 0; Step < NameCount; ++Step)
            {
                const int Which = (Step * 7 + Thread * 53) % NameCount; // each thread its own order
                const std::string Text =
                    (Thread % 2 ? "NAMETESTCONCURRENT" : "NameTestConcurrent") + std::to_string(Which);
                Indices[Thread][Which] = FName(Text.c_str()).GetIndex();
            }
        });
    }
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    for (int Thread = 1; Thread < ThreadCount; ++Thread)
    {
        EXPECT_EQ(Indices[Thread], Indices[0]) << "thread " << Thread;
    }
    std::vector<uint32> Sorted = Indices[0];
    std::sort(Sorted.begin(), Sorted.end());
    EXPECT_EQ(std::adjacent_find(Sorted.begin(), Sorted.end()), Sorted.end()) << "two names share an index";
    EXPECT_EQ(std::count(Sorted.begin(), Sorted.end(), 0u), 0);
}
} // namespace
