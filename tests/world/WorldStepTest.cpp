// The world's step from the inside: the order of its phases and of the
// ticks within each, the step length, and the frame accumulator.
#include "StepProbes.h"
#include "support/WorldTest.h"

#include "vuskProjectile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
using testing::ElementsAre;
using Phase = EWorldStepPhase;

class WorldStepTest : public WorldTest
{
protected:
    AStepProbeActor* SpawnProbe(const char* Label, Phase StepPhase, std::function<void()> OnTick = {})
    {
        AStepProbeActor::NextStepPhase = StepPhase;
        auto* const Probe = World->SpawnActor<AStepProbeActor>(AStepProbeActor::GetOrRegisterClass(),
                                                               FVector::ZeroVector, FRotator::ZeroRotator);
        AStepProbeActor::NextStepPhase = Phase::GameplayTicks;
        Probe->Probe = {Label, &Ticks, std::move(OnTick)};
        return Probe;
    }

    UStepProbeComponent* AddProbeComponent(AActor* Owner, const char* Label, Phase StepPhase,
                                           std::function<void()> OnTick = {})
    {
        auto* const Component = NewObject<UStepProbeComponent>(Owner);
        Component->PrimaryComponentTick.StepPhase = StepPhase;
        Component->Probe = {Label, &Ticks, std::move(OnTick)};
        Component->RegisterComponent();
        return Component;
    }

    std::vector<std::string> LabelsOfStep(uint64 Step) const
    {
        std::vector<std::string> Labels;
        for (const FProbeTick& Tick : Ticks)
        {
            if (Tick.Step == Step)
            {
                Labels.push_back(Tick.Label);
            }
        }
        return Labels;
    }

    bool IsListed(const AActor* Actor) const
    {
        return std::count(World->GetActors().begin(), World->GetActors().end(), Actor) == 1;
    }

    std::vector<FProbeTick> Ticks;
};

// Probes join in an order unlike the phases', so that only the world's
// order can put them right: actors before components within a phase, each
// in the order it joined.
TEST_F(WorldStepTest, PhasesRunInOrderAndEachPhasesOwnWorkComesFirst)
{
    AActor* const Cube = SpawnBox({0.f, 0.f, 1000.f}, {50.f, 50.f, 50.f}, TEXT("PhysicsActor"), true);
    AActor* const Mortal =
        World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), FVector::ZeroVector, FRotator::ZeroRotator);
    Mortal->SetLifeSpan(World->GetStepSeconds());
    // Read through a weak pointer: the stress build frees it at the end of the step it ends in.
    const TWeakObjectPtr<AActor> MortalAlive = Mortal;
    std::vector<float> CubeBeforePhysics;
    std::vector<float> CubeAfterPhysics;
    std::vector<bool> MortalBeforeLifeSpans;
    std::vector<bool> MortalAfterLifeSpans;
    std::vector<bool> MortalListed;
    const auto CubeHeight = [Cube] { return Cube->K2_GetActorLocation().Z; };

    AActor* const Holder = SpawnProbe("gameplay actor 1", Phase::GameplayTicks);
    AddProbeComponent(Holder, "gameplay component", Phase::GameplayTicks);
    AddProbeComponent(Holder, "life spans component", Phase::LifeSpans, [&] {
        MortalAfterLifeSpans.push_back(!MortalAlive.IsValid());
        MortalListed.push_back(IsListed(Mortal));
    });
    AddProbeComponent(Holder, "movement component", Phase::Movement,
                      [&] { CubeBeforePhysics.push_back(CubeHeight()); });
    SpawnProbe("input actor", Phase::Input);
    AddProbeComponent(Holder, "input component", Phase::Input);
    SpawnProbe("gameplay actor 2", Phase::GameplayTicks);
    AddProbeComponent(Holder, "contacts component", Phase::Contacts,
                      [&] { MortalBeforeLifeSpans.push_back(!MortalAlive.IsValid()); });
    AddProbeComponent(Holder, "physics component", Phase::Physics, [&] { CubeAfterPhysics.push_back(CubeHeight()); });

    Run(2);
    for (uint64 Step : {1u, 2u})
    {
        SCOPED_TRACE(Step);
        EXPECT_THAT(LabelsOfStep(Step), ElementsAre("input actor", "input component", "gameplay actor 1",
                                                    "gameplay actor 2", "gameplay component", "movement component",
                                                    "physics component", "contacts component", "life spans component"));
    }
    ASSERT_EQ(CubeBeforePhysics.size(), 2u);
    ASSERT_EQ(CubeAfterPhysics.size(), 2u);
    EXPECT_EQ(CubeBeforePhysics[0], 1000.f);
    EXPECT_LT(CubeAfterPhysics[0], 1000.f);
    EXPECT_EQ(CubeBeforePhysics[1], CubeAfterPhysics[0]);
    // Its life span ends in the first step's last phase; it is removed after it.
    EXPECT_THAT(MortalBeforeLifeSpans, ElementsAre(false, true));
    EXPECT_THAT(MortalAfterLifeSpans, ElementsAre(true, true));
    EXPECT_THAT(MortalListed, ElementsAre(true, false));
}

TEST_F(WorldStepTest, WhatJoinsDuringAStepTicksFromTheNextAndWhatIsDestroyedTicksNoMore)
{
    AStepProbeActor* Victim = nullptr;
    const auto OnFirstStep = [this](const std::function<void()>& Action) {
        return [this, Action] {
            if (World->GetStepCount() == 1)
            {
                Action();
            }
        };
    };
    SpawnProbe("killer", Phase::GameplayTicks, OnFirstStep([&Victim] { Victim->Destroy(); }));
    AStepProbeActor* const Spawner = SpawnProbe("spawner", Phase::GameplayTicks,
                                                OnFirstStep([this] { SpawnProbe("joined", Phase::GameplayTicks); }));
    Victim = SpawnProbe("victim", Phase::GameplayTicks);
    AddProbeComponent(Victim, "victim's component", Phase::Movement);
    AddProbeComponent(Spawner, "spawner's component", Phase::GameplayTicks,
                      OnFirstStep([&] { AddProbeComponent(Spawner, "joined component", Phase::GameplayTicks); }));

    Run(2);
    EXPECT_THAT(LabelsOfStep(1), ElementsAre("killer", "spawner", "spawner's component"));
    EXPECT_THAT(LabelsOfStep(2), ElementsAre("killer", "spawner", "joined", "spawner's component", "joined component"));
    EXPECT_FALSE(IsListed(Victim));
}

// The world's lists name what it ticks and follows; a collection between
// steps must never leave one naming freed memory (the sanitizer build sees
// any read of it), and a component back in the world after a step out of it
// ticks once a step.
TEST_F(WorldStepTest, NothingCollectedBetweenStepsIsTickedOrFollowed)
{
    AStepProbeActor* const Keeper = SpawnProbe("keeper", Phase::GameplayTicks);
    AddProbeComponent(Keeper, "kept component", Phase::Movement);
    UStepProbeComponent* const Loner = AddProbeComponent(Keeper, "marked component", Phase::Movement);
    UStepProbeComponent* const Returner = AddProbeComponent(Keeper, "returning component", Phase::Movement);
    AStepProbeActor* const Victim = SpawnProbe("destroyed actor", Phase::GameplayTicks);
    AddProbeComponent(Victim, "destroyed actor's component", Phase::Movement);
    AActor* const Cube = SpawnBox({0.f, 0.f, 1000.f}, {50.f, 50.f, 50.f}, TEXT("PhysicsActor"), true);
    const TWeakObjectPtr<UStepProbeComponent> LonerAlive = Loner;
    const TWeakObjectPtr<AActor> CubeAlive = Cube;
    Run(1);

    // Out of the world's step: destroyed, or marked for destruction on its
    // own, then collected at once.
    Victim->Destroy();
    Cube->Destroy();
    Loner->MarkPendingKill();
    Returner->UnregisterComponent();
    CollectGarbage();
    ASSERT_FALSE(LonerAlive.IsValid());
    ASSERT_FALSE(CubeAlive.IsValid());
    Run(1);
    Returner->RegisterComponent();
    Run(1);

    EXPECT_THAT(LabelsOfStep(2), ElementsAre("keeper", "kept component"));
    EXPECT_THAT(LabelsOfStep(3), ElementsAre("keeper", "kept component", "returning component"));
}

TEST_F(WorldStepTest, TheStepLengthIsTheDriversToSetAndTheSameFlightTakesAsLongAtAny)
{
    EXPECT_EQ(World->GetStepSeconds(), 1.f / 60.f);
    for (const float Refused :
         {0.f, -1.f / 60.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    {
        EXPECT_FALSE(World->SetStepSeconds(Refused)) << Refused;
        EXPECT_EQ(World->GetStepSeconds(), 1.f / 60.f);
    }

    // Launched level from high up: a second of flight under gravity.
    std::vector<FVector> Landings;
    for (const int StepsPerSecond : {30, 120})
    {
        SCOPED_TRACE(StepsPerSecond);
        ASSERT_TRUE(World->SetStepSeconds(1.f / StepsPerSecond));
        const double Start = World->GetTimeSeconds();
        AActor* const Shot = World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(),
                                                       FVector(0.f, 0.f, 10000.f), FRotator::ZeroRotator);
        // Without a speed limit the flight is exact at any step length.
        MovementOf(Shot)->MaxSpeed = 0.f;
        AStepProbeActor* const Clock = SpawnProbe("clock", Phase::GameplayTicks);
        Ticks.clear();
        Run(StepsPerSecond);
        EXPECT_NEAR(World->GetTimeSeconds() - Start, 1.0, 1e-5);
        ASSERT_EQ(Ticks.size(), static_cast<size_t>(StepsPerSecond));
        for (const FProbeTick& Tick : Ticks)
        {
            EXPECT_EQ(Tick.DeltaSeconds, 1.f / StepsPerSecond);
        }
        Landings.push_back(Shot->K2_GetActorLocation());
        Shot->Destroy();
        Clock->Destroy();
    }
    EXPECT_TRUE(Landings[0].Equals(Landings[1], 0.5f));
    EXPECT_NEAR(Landings[0].X, 3000.f, 1.f);
    EXPECT_NEAR(Landings[0].Z, 10000.f - 490.f, 1.f);
}

// Every step a frame holds runs, each with its own number, so a script
// keyed by step number meets every one of them.
TEST_F(WorldStepTest, AFrameRunsTheStepsItsTimeHoldsUpToTheCap)
{
    SpawnProbe("counted", Phase::Input);
    struct FCase
    {
        float FrameSteps;
        uint64 StepsAfter;
    };
    const FCase Frames[] = {
        {2.5f, 2},                             // half a step left over
        {0.6f, 3},                             // the left-over half and this make one
        {0.5f, 3},                             // a tenth plus a half: not yet
        {100.f, 3 + UWorld::MaxStepsPerFrame}, // capped, and the rest dropped
        {0.9f, 3 + UWorld::MaxStepsPerFrame},
        {0.f, 3 + UWorld::MaxStepsPerFrame},
        {-5.f, 3 + UWorld::MaxStepsPerFrame},
        {std::numeric_limits<float>::quiet_NaN(), 3 + UWorld::MaxStepsPerFrame},
        {0.2f, 4 + UWorld::MaxStepsPerFrame},
    };
    for (const FCase& Frame : Frames)
    {
        SCOPED_TRACE(Frame.FrameSteps);
        World->Tick(Frame.FrameSteps * World->GetStepSeconds());
        EXPECT_EQ(World->GetStepCount(), Frame.StepsAfter);
    }
    ASSERT_EQ(Ticks.size(), 4 + UWorld::MaxStepsPerFrame);
    for (size_t Index = 0; Index < Ticks.size(); ++Index)
    {
        EXPECT_EQ(Ticks[Index].Step, Index + 1);
    }
}
} // namespace

namespace
{
// Life spans end in the step in which they run out, however many end
// together, whenever they were last set, and not at all for an actor that
// is gone or lives forever now.
TEST_F(WorldTest, LifeSpansEndWhenTheirLastSettingRunsOut)
{
    const auto Spawn = [this] {
        return World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), FVector::ZeroVector, FRotator::ZeroRotator);
    };
    std::vector<TWeakObjectPtr<AActor>> Wave;
    for (int Index = 0; Index < 200; ++Index)
    {
        AActor* const Actor = Spawn();
        Actor->SetLifeSpan(0.5f);
        Wave.push_back(Actor);
    }
    // Those that end are watched through weak pointers: the stress build
    // frees an actor at the end of the step it ends in.
    const TWeakObjectPtr<AActor> Extended = Spawn();
    Extended->SetLifeSpan(0.5f);
    Extended->SetLifeSpan(1.f);
    const TWeakObjectPtr<AActor> Shortened = Spawn();
    Shortened->SetLifeSpan(1.f);
    Shortened->SetLifeSpan(0.25f);
    AActor* const Forever = Spawn();
    Forever->SetLifeSpan(0.5f);
    Forever->SetLifeSpan(0.f);
    AActor* const DestroyedEarly = Spawn();
    DestroyedEarly->SetLifeSpan(0.5f);
    DestroyedEarly->Destroy();
    Run(1);
    CollectGarbage();
    // Made where the early one was, perhaps in its very slot: its end is not this one's.
    const TWeakObjectPtr<AActor> Newcomer = Spawn();
    const auto NumAlive = [&Wave] {
        return std::count_if(Wave.begin(), Wave.end(),
                             [](const TWeakObjectPtr<AActor>& Each) { return Each.IsValid(); });
    };

    Run(13);
    EXPECT_TRUE(Shortened.IsValid());
    Run(1);
    EXPECT_FALSE(Shortened.IsValid()) << "a quarter of a second is 15 steps";
    Run(14);
    EXPECT_EQ(NumAlive(), 200);
    Run(1);
    EXPECT_EQ(NumAlive(), 0) << "the whole wave ends in its 30th step";
    EXPECT_EQ(World->GetActors().size(), 3u);
    Run(30);
    EXPECT_FALSE(Extended.IsValid());
    Run(60);
    EXPECT_FALSE(Forever->IsActorBeingDestroyed());
    EXPECT_TRUE(Newcomer.IsValid());
    EXPECT_EQ(World->GetActors().size(), 2u);
}
} // namespace
