// Start-up runs the areas' steps phase by phase, each phase in the order its
// steps were registered, and stops at the first step that fails.
#include "core/StartupPhases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Shared by all the steps, which are plain functions without state of their own; SetUp empties it
// so that no test sees another's entries.
std::vector<std::string> Ran;

// Each Label makes a separate function with the same signature, so a step can be registered by
// address and still be told apart in Ran.
template <char Label>
bool Step(FString&)
{
    Ran.push_back(std::string(1, Label));
    return true;
}

// Records itself before failing, which proves that it was reached.
bool FailingStep(FString& OutReason)
{
    Ran.push_back("failing");
    OutReason = FString(TEXT("the content folder is missing"));
    return false;
}

class StartupPhasesTest : public ::testing::Test
{
protected:
    void SetUp() override { Ran.clear(); }
    FStartupPhases Phases;
};

TEST_F(StartupPhasesTest, PhasesRunInOrderAndStepsInTheOrderTheyWereRegistered)
{
    // Registered out of phase order on purpose: 'a' comes third but runs first. 'b' and 'c' share
    // a phase, and only their registration order puts 'b' ahead.
    Phases.Register(EStartupPhase::Objects, TEXT("objects"), &Step<'d'>);
    Phases.Register(EStartupPhase::ObjectPrerequisites, TEXT("profiles"), &Step<'b'>);
    Phases.Register(EStartupPhase::Configuration, TEXT("configuration"), &Step<'a'>);
    Phases.Register(EStartupPhase::ObjectPrerequisites, TEXT("input settings"), &Step<'c'>);
    FString Failure;
    EXPECT_TRUE(Phases.Run(Failure));
    EXPECT_EQ(Ran, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(Failure.IsEmpty());
}

TEST_F(StartupPhasesTest, AFailingStepStopsStartUpWithItsNameAndReason)
{
    // 'a' runs although it was registered last, since its phase is earlier. 'c' follows the
    // failing step in the same phase and 'd' belongs to a later one, so neither may run.
    Phases.Register(EStartupPhase::Objects, TEXT("objects"), &Step<'d'>);
    Phases.Register(EStartupPhase::ObjectPrerequisites, TEXT("content lookup"), &FailingStep);
    Phases.Register(EStartupPhase::ObjectPrerequisites, TEXT("input settings"), &Step<'c'>);
    Phases.Register(EStartupPhase::Configuration, TEXT("configuration"), &Step<'a'>);
    FString Failure;
    EXPECT_FALSE(Phases.Run(Failure));
    EXPECT_EQ(Ran, (std::vector<std::string>{"a", "failing"}));
    // The failure is the step's registered name, a colon and the reason the step gave.
    EXPECT_EQ(Failure.ToUtf8(), "content lookup: the content folder is missing");
}
} // namespace
