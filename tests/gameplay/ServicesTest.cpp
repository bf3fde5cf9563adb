// The engine services the character calls, each harmless on this headless
// host: the audio device, the world's delta seconds, the head-mounted
// display's reset and the motion controllers; and the record of spawns.
#include "gameplay/GameplayLog.h"
#include "gameplay/GameplayStatics.h"
#include "gameplay/MotionControllerComponent.h"
#include "gameplay/PlayRecorder.h"
#include "gameplay/SoundBase.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

#include <gtest/gtest.h>

namespace
{
// Calls engine services on a host without their devices and checks what they return, log and
// record. Where a test looks at logs or records, it opens a capture for one log category or a play
// recorder first, because only what happens during their lifetime is seen. It then makes its calls
// and compares the recorder's lists, which keep the order of the calls, with the arguments given.
// The fixture supplies an actor spawned in the world and a sound that belongs to no world, so a
// context with a world and one without are both at hand.
class ServicesTest : public WorldTest
{
protected:
    ServicesTest()
        : Actor(World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), FVector::ZeroVector, FRotator::ZeroRotator))
    {
        Sound = NewObject<USoundBase>(nullptr, FName(TEXT("FireSound")));
        // The sound has no outer, so the root set keeps it from the collector for the length of
        // the test. The destructor must take it out again.
        Sound->AddToRoot();
    }
    ~ServicesTest() override { Sound->RemoveFromRoot(); }

    AActor* Actor;
    USoundBase* Sound;
};

TEST_F(ServicesTest, ASoundPlayedInAWorldIsLoggedAndRecordedWithEveryArgument)
{
    const VuskTest::FLogCapture Capture(LogAudio);
    const FPlayRecorder Recorder;
    // Steps run before the sound so that the record's step, 3, cannot be mistaken for a default of
    // 0.
    Run(3);
    // Neither settings object is rooted, and the records are compared with them by pointer, so no
    // garbage collection may come before those checks.
    auto* const Attenuation = NewObject<USoundAttenuation>();
    auto* const Concurrency = NewObject<USoundConcurrency>();
    // Volume 0.5, pitch 2 and start time 0.25 all differ from each other and from the defaults, so
    // two swapped arguments would show.
    UGameplayStatics::PlaySoundAtLocation(Actor, Sound, {1.f, 2.f, 3.f}, {0.f, 90.f, 0.f}, 0.5f, 2.f, 0.25f,
                                          Attenuation, Concurrency, Actor);
    // The world itself serves as context here, and the arguments left out must be recorded as
    // their defaults.
    UGameplayStatics::PlaySoundAtLocation(World, Sound, FVector::ZeroVector, FRotator::ZeroRotator);

    ASSERT_EQ(Recorder.SoundPlays.Num(), 2u);
    const FSoundPlayRecord& Play = Recorder.SoundPlays[0];
    EXPECT_EQ(Play.World.Get(), World);
    EXPECT_EQ(Play.Step, 3u);
    EXPECT_EQ(Play.Sound.Get(), Sound);
    EXPECT_EQ(Play.Location, FVector(1.f, 2.f, 3.f));
    EXPECT_EQ(Play.Rotation, FRotator(0.f, 90.f, 0.f));
    EXPECT_EQ(Play.VolumeMultiplier, 0.5f);
    EXPECT_EQ(Play.PitchMultiplier, 2.f);
    EXPECT_EQ(Play.StartTime, 0.25f);
    EXPECT_EQ(Play.AttenuationSettings.Get(), Attenuation);
    EXPECT_EQ(Play.ConcurrencySettings.Get(), Concurrency);
    EXPECT_EQ(Play.OwningActor.Get(), Actor);
    const FSoundPlayRecord& Defaults = Recorder.SoundPlays[1];
    EXPECT_EQ(Defaults.VolumeMultiplier, 1.f);
    EXPECT_EQ(Defaults.PitchMultiplier, 1.f);
    EXPECT_EQ(Defaults.StartTime, 0.f);
    EXPECT_FALSE(Defaults.AttenuationSettings.IsValid());
    EXPECT_FALSE(Defaults.OwningActor.IsValid());
    EXPECT_EQ(Capture.CountContaining(ELogVerbosity::Log, "Sound FireSound at (1.0, 2.0, 3.0)"), 1);
    // One line for each play and nothing else in the category.
    EXPECT_EQ(Capture.Texts().size(), 2u);
}

TEST_F(ServicesTest, ASoundWithoutAWorldOrWithoutASoundDoesNothing)
{
    const VuskTest::FLogCapture Capture(LogAudio);
    const FPlayRecorder Recorder;
    // Four ways to have no world: no object, a class's default object, a sound without an outer,
    // and an actor that was created but never spawned.
    const UObject* const NoWorld[] = {nullptr, AActor::GetOrRegisterClass()->GetDefaultObject(), Sound,
                                      NewObject<AActor>()};
    for (const UObject* const Context : NoWorld)
    {
        UGameplayStatics::PlaySoundAtLocation(Context, Sound, FVector::ZeroVector, FRotator::ZeroRotator);
    }
    // Here the world is found and only the sound is missing. It is refused as quietly as the
    // others, with no record and no log line.
    UGameplayStatics::PlaySoundAtLocation(Actor, nullptr, FVector::ZeroVector, FRotator::ZeroRotator);
    EXPECT_EQ(Recorder.SoundPlays.Num(), 0u);
    EXPECT_TRUE(Capture.Texts().empty());
}

TEST_F(ServicesTest, WorldDeltaSecondsIsTheStepLengthOfTheContextsWorld)
{
    // 0.25 and 0.5 are exact in binary, so the lengths can be compared without a tolerance.
    ASSERT_TRUE(World->SetStepSeconds(0.25f));
    // Before the first step, the length the steps will have.
    EXPECT_EQ(UGameplayStatics::GetWorldDeltaSeconds(Actor), 0.25f);
    Run(1);
    EXPECT_EQ(UGameplayStatics::GetWorldDeltaSeconds(Actor), 0.25f);
    EXPECT_EQ(UGameplayStatics::GetWorldDeltaSeconds(World), 0.25f);
    // Between steps, the last one's; the next step brings the new length.
    ASSERT_TRUE(World->SetStepSeconds(0.5f));
    EXPECT_EQ(UGameplayStatics::GetWorldDeltaSeconds(Actor), 0.25f);
    Run(1);
    EXPECT_EQ(UGameplayStatics::GetWorldDeltaSeconds(Actor), 0.5f);
    // A context without a world gives 0, so a rate multiplied by it comes to nothing.
    EXPECT_EQ(UGameplayStatics::GetWorldDeltaSeconds(AActor::GetOrRegisterClass()->GetDefaultObject()), 0.f);
    EXPECT_EQ(UGameplayStatics::GetWorldDeltaSeconds(nullptr), 0.f);
}

// A plain test without the fixture: the reset takes no context and needs no world.
TEST(HeadMountedDisplay, AResetIsHarmlessWithoutADeviceAndIsLoggedAndRecorded)
{
    const VuskTest::FLogCapture Capture(LogHMD);
    const FPlayRecorder Recorder;
    UHeadMountedDisplayFunctionLibrary::ResetOrientationAndPosition();
    UHeadMountedDisplayFunctionLibrary::ResetOrientationAndPosition(90.f, EOrientPositionSelector::Orientation);
    ASSERT_EQ(Recorder.DisplayResets.Num(), 2u);
    EXPECT_EQ(Recorder.DisplayResets[0].Yaw, 0.f);
    EXPECT_EQ(Recorder.DisplayResets[0].Options, EOrientPositionSelector::OrientationAndPosition);
    EXPECT_EQ(Recorder.DisplayResets[1].Yaw, 90.f);
    EXPECT_EQ(Recorder.DisplayResets[1].Options, EOrientPositionSelector::Orientation);
    // The text starts at the end of the options' name, so it matches the first reset only; the
    // second one's line closes with Orientation alone.
    EXPECT_EQ(Capture.CountContaining(ELogVerbosity::Log, "OrientationAndPosition): no head-mounted display"), 1);
    EXPECT_EQ(Capture.CountContaining(ELogVerbosity::Log, "(yaw 90.00, Orientation)"), 1);
    // Pins the enumerator's number, so that reordering the enumeration fails here.
    EXPECT_EQ(static_cast<int>(EOrientPositionSelector::Position), 1);
}

TEST_F(ServicesTest, MotionControllersTrackTheirHandsSourceAndWithoutADeviceKeepTheirPlace)
{
    EXPECT_EQ(FXRMotionControllerBase::LeftHandSourceId.ToString().ToUtf8(), "Left");
    EXPECT_EQ(FXRMotionControllerBase::RightHandSourceId.ToString().ToUtf8(), "Right");
    auto* const Root = NewObject<USceneComponent>(Actor);
    Actor->SetRootComponent(Root);
    auto* const Controller = NewObject<UMotionControllerComponent>(Actor);
    // A new component follows the left hand until told otherwise.
    EXPECT_EQ(Controller->MotionSource, FXRMotionControllerBase::LeftHandSourceId);
    Controller->SetupAttachment(Root);
    // The offset and turn are not zero, so a component that fell back to the origin for want of a
    // device would fail the checks after the steps.
    Controller->SetRelativeLocationAndRotation({10.f, 20.f, 30.f}, {0.f, -90.f, 0.f});
    Controller->RegisterComponent();
    Run(3);
    EXPECT_EQ(Controller->RelativeLocation, FVector(10.f, 20.f, 30.f));
    EXPECT_EQ(Controller->RelativeRotation, FRotator(0.f, -90.f, 0.f));
}

TEST_F(ServicesTest, EverySpawnIsRecordedRefusedOrNot)
{
    // Opened after the fixture has spawned its own actor, which is why that spawn is not among the
    // three counted below.
    const FPlayRecorder Recorder;
    FActorSpawnParameters Parameters;
    Parameters.Owner = Actor;
    Parameters.Name = FName(TEXT("Recorded"));
    Run(1);
    AActor* const Spawned =
        World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), {1.f, 2.f, 3.f}, {0.f, 45.f, 0.f}, Parameters);
    ASSERT_NE(Spawned, nullptr);
    // The name is taken now.
    EXPECT_EQ(World->SpawnActor(AActor::GetOrRegisterClass(), nullptr, nullptr, Parameters), nullptr);
    // Refused because the class is not an actor's, yet recorded with the class that was asked for.
    EXPECT_EQ(World->SpawnActor(USoundBase::GetOrRegisterClass()), nullptr);

    ASSERT_EQ(Recorder.Spawns.Num(), 3u);
    const FSpawnRecord& Made = Recorder.Spawns[0];
    EXPECT_EQ(Made.World.Get(), World);
    EXPECT_EQ(Made.Step, 1u);
    EXPECT_EQ(Made.Class.Get(), AActor::GetOrRegisterClass());
    EXPECT_EQ(Made.Location, FVector(1.f, 2.f, 3.f));
    EXPECT_EQ(Made.Rotation, FRotator(0.f, 45.f, 0.f));
    EXPECT_EQ(Made.Owner.Get(), Actor);
    EXPECT_FALSE(Made.Instigator.IsValid());
    EXPECT_EQ(Made.Actor.Get(), Spawned);
    // The second spawn passed null for its location, which is recorded as the zero vector.
    EXPECT_EQ(Recorder.Spawns[1].Location, FVector::ZeroVector);
    // An empty Actor is what tells a refused spawn from one that was made.
    EXPECT_FALSE(Recorder.Spawns[1].Actor.IsValid());
    EXPECT_EQ(Recorder.Spawns[2].Class.Get(), USoundBase::GetOrRegisterClass());
    EXPECT_FALSE(Recorder.Spawns[2].Actor.IsValid());
}
} // namespace
