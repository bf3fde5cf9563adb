// Montage_Play's result by montage, rate and return type, and the record of
// each play.
#include "gameplay/AnimInstance.h"
#include "gameplay/AnimMontage.h"
#include "gameplay/PlayRecorder.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "support/WorldTest.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
class MontageTest : public WorldTest
{
protected:
    MontageTest()
    {
        AActor* const Actor =
            World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), FVector::ZeroVector, FRotator::ZeroRotator);
        auto* const Arms = NewObject<USkeletalMeshComponent>(Actor);
        Arms->AnimClass = UAnimInstance::GetOrRegisterClass();
        // AnimClass has to be set before this, because the animation instance is fetched directly
        // after registering.
        Arms->RegisterComponent();
        Instance = Arms->GetAnimInstance();
        Montage = NewObject<UAnimMontage>();
        Montage->SequenceLength = 1.5f;
        // Only a raw pointer in the fixture holds the montage, which garbage collection does not
        // see. The root keeps it alive until the destructor takes it off again.
        Montage->AddToRoot();
    }
    ~MontageTest() override { Montage->RemoveFromRoot(); }

    // May still be null after the constructor, where a fatal ASSERT cannot be used, so each test
    // checks it first.
    UAnimInstance* Instance = nullptr;
    UAnimMontage* Montage = nullptr;
};

struct FPlayCase
{
    const char* Name;
    bool bWithMontage;
    float Rate;
    EMontagePlayReturnType ReturnType;
    // 0 also marks the rows in which nothing may play, and the test branches on it.
    float Expected;
};

// Found by googletest through the argument's namespace; failures then show the row's name instead
// of its raw bytes.
void PrintTo(const FPlayCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

constexpr EMontagePlayReturnType Length = EMontagePlayReturnType::MontageLength;
constexpr EMontagePlayReturnType Duration = EMontagePlayReturnType::Duration;

// A duration is the length divided by the rate: 1.5 / 2 = 0.75 and 1.5 / 0.5 = 3. These are exact
// in float, so plain equality works. NaN has a row of its own because it fails every ordered
// comparison, so a test for rate <= 0 alone would let it through.
const FPlayCase PlayCases[] = {
    {"LengthAtRateOne", true, 1.f, Length, 1.5f},
    {"LengthIgnoresTheRate", true, 2.f, Length, 1.5f},
    {"DurationAtDoubleRate", true, 2.f, Duration, 0.75f},
    {"DurationAtHalfRate", true, 0.5f, Duration, 3.f},
    {"NoMontage", false, 1.f, Length, 0.f},
    {"ZeroRate", true, 0.f, Length, 0.f},
    {"NegativeRate", true, -1.f, Duration, 0.f},
    {"RateNotANumber", true, std::numeric_limits<float>::quiet_NaN(), Length, 0.f},
};

class MontagePlayTest : public MontageTest, public ::testing::WithParamInterface<FPlayCase>
{};
INSTANTIATE_TEST_SUITE_P(Plays, MontagePlayTest, ::testing::ValuesIn(PlayCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_P(MontagePlayTest, ReturnsTheLengthOrDurationAndRecordsOnlyWhatPlays)
{
    ASSERT_NE(Instance, nullptr);
    const FPlayCase& Case = GetParam();
    const FPlayRecorder Recorder;
    // Moves the world on so that the recorded step is 2, which a field left at zero could not
    // match.
    Run(2);
    UAnimMontage* const Played = Case.bWithMontage ? Montage : nullptr;
    // The start time and the stop flag differ from the defaults, so the record proves that they
    // were passed through.
    EXPECT_EQ(Instance->Montage_Play(Played, Case.Rate, Case.ReturnType, 0.25f, false), Case.Expected);
    // A refused play must leave no record. Returning here also keeps the NaN rate away from the
    // equality check below, which NaN can never pass.
    if (Case.Expected == 0.f)
    {
        EXPECT_EQ(Recorder.MontagePlays.Num(), 0u);
        return;
    }
    ASSERT_EQ(Recorder.MontagePlays.Num(), 1u);
    const FMontagePlayRecord& Play = Recorder.MontagePlays[0];
    EXPECT_EQ(Play.World.Get(), World);
    EXPECT_EQ(Play.Step, 2u);
    EXPECT_EQ(Play.AnimInstance.Get(), Instance);
    EXPECT_EQ(Play.Montage.Get(), Montage);
    EXPECT_EQ(Play.PlayRate, Case.Rate);
    EXPECT_EQ(Play.ReturnValueType, Case.ReturnType);
    EXPECT_EQ(Play.TimeToStartMontageAt, 0.25f);
    EXPECT_FALSE(Play.bStopAllMontages);
    EXPECT_EQ(Play.ReturnValue, Case.Expected);
}

TEST_F(MontageTest, EveryCallPlaysAgainWithTheDefaultArguments)
{
    ASSERT_NE(Instance, nullptr);
    const FPlayRecorder Recorder;
    EXPECT_EQ(Instance->Montage_Play(Montage), 1.5f);
    // The world does not step between the two calls, yet each must give a record of its own.
    EXPECT_EQ(Instance->Montage_Play(Montage), 1.5f);
    ASSERT_EQ(Recorder.MontagePlays.Num(), 2u);
    for (const FMontagePlayRecord& Play : Recorder.MontagePlays.Get())
    {
        EXPECT_EQ(Play.PlayRate, 1.f);
        EXPECT_EQ(Play.ReturnValueType, EMontagePlayReturnType::MontageLength);
        EXPECT_EQ(Play.TimeToStartMontageAt, 0.f);
        EXPECT_TRUE(Play.bStopAllMontages);
    }
}
} // namespace
