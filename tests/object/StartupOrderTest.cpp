// The order of the start-up pass as the probe classes saw it, and a second
// pass that finds nothing new.
#include "TestClasses.h"

#include "object/GarbageCollection.h"
#include "object/Registration.h"

#include <gtest/gtest.h>

namespace
{
TEST(StartupOrder, EveryBuildPrecedesEveryDefaultObjectAndGroupsRunInOrder)
{
    const std::vector<FStartupSnapshot>& Snapshots = GetStartupSnapshots();
    ASSERT_EQ(Snapshots.size(), 4u);
    EXPECT_EQ(Snapshots[0].Event, "build");
    EXPECT_EQ(Snapshots[1].Event, "build");
    for (int Index = 0; Index < 2; ++Index)
    {
        EXPECT_FALSE(Snapshots[Index].bObjectHasDefaultObject);
        EXPECT_FALSE(Snapshots[Index].bActorHasDefaultObject);
        EXPECT_FALSE(Snapshots[Index].bCharacterHasDefaultObject);
    }
    // "/Script/CoreUObject", then "/Script/Engine", then all others.
    EXPECT_EQ(Snapshots[2].Event, "default object of /Script/Engine");
    EXPECT_TRUE(Snapshots[2].bCharacterBuilt);
    EXPECT_TRUE(Snapshots[2].bObjectHasDefaultObject);
    EXPECT_FALSE(Snapshots[2].bCharacterHasDefaultObject);
    EXPECT_EQ(Snapshots[3].Event, "default object of another package");
    EXPECT_TRUE(Snapshots[3].bActorHasDefaultObject);
}

TEST(StartupOrder, ASecondPassWithNothingNewMakesNothing)
{
    const int32 LiveBefore = GetNumLiveObjects();
    ProcessNewlyLoadedUObjects();
    EXPECT_EQ(GetNumLiveObjects(), LiveBefore);
}
} // namespace
