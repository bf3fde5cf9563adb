// The fire command: where and how each branch spawns its projectile, what a
// blocked place does to it, and the sound and montage that follow every shot.
#include "vuskCharacterTest.h"

#include "gameplay/AnimInstance.h"
#include "gameplay/SkeletalMeshComponent.h"

#include <gtest/gtest.h>

// Projectiles whose class decides differently what a blocked place does.
class AProjectileRefusedWhenBlocked : public AvuskProjectile
{
    DECLARE_REFLECTED_CLASS(AProjectileRefusedWhenBlocked, AvuskProjectile)
public:
    AProjectileRefusedWhenBlocked()
    {
        // Set in the constructor, so the class default object carries it as well. In a blocked
        // place this method yields no actor at all.
        SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding;
    }
};

class AProjectileMovedWhenBlocked : public AvuskProjectile
{
    DECLARE_REFLECTED_CLASS(AProjectileMovedWhenBlocked, AvuskProjectile)
public:
    AProjectileMovedWhenBlocked()
    {
        // Unlike the class above, this one first looks for a free place nearby and gives up only
        // when there is none.
        SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding;
    }
};

IMPLEMENT_REFLECTED_CLASS(AProjectileRefusedWhenBlocked, CharacterTestClassPackage, {})
IMPLEMENT_REFLECTED_CLASS(AProjectileMovedWhenBlocked, CharacterTestClassPackage, {})

namespace
{
using FAccess = FvuskCharacterTestAccess;

// A test arms a character with SpawnArmed, may turn its view with SetView, fires, and then reads
// the records. Whatever a test does between spawning and firing may leave records of its own, so
// ClearPlays belongs right before the shot when counts matter.
class CharacterFireTest : public vuskCharacterTest
{
protected:
    // A character that fires AvuskProjectile with a sound and a montage from
    // arms that have an animation instance (or none), standing at (0, Y);
    // play records start after it.
    AvuskCharacter* SpawnArmed(float Y = 0.f, bool bWithAnimInstance = true)
    {
        // A reference to the field, so the class made below is kept there. A test that spawns four
        // characters makes the class once and reuses it; googletest builds a new fixture for each
        // test, so both fields start null again.
        UClass*& Class = bWithAnimInstance ? Armed : ArmedWithoutAnimation;
        if (!Class)
        {
            std::vector<FGeneratedClassDefault> Defaults = ArmedDefaults();
            if (!bWithAnimInstance)
            {
                // Only the AnimClass default goes. The montage stays set, so a test can tell that
                // a missing play is due to the arms and not to a missing montage.
                std::erase_if(Defaults, [](const FGeneratedClassDefault& Default) {
                    return Default.PropertyName == FName(TEXT("AnimClass"));
                });
            }
            Class = MakeContentClass(bWithAnimInstance ? "Armed_C" : "ArmedWithoutAnimation_C",
                                     AvuskCharacter::GetOrRegisterClass(), std::move(Defaults));
        }
        AvuskCharacter* const Character = SpawnOnFloor(Class, 0.f, Y);
        // An ASSERT here would not compile, because it returns nothing from a function that must
        // return a pointer. The check is recorded and the function goes on.
        EXPECT_NE(Character, nullptr);
        ClearPlays();
        return Character;
    }

    // Makes the character's view that rotation, through a controller.
    void SetView(AvuskCharacter* Character, const FRotator& View)
    {
        AController* const Controller =
            World->SpawnActor<AController>(AController::GetOrRegisterClass(), FVector::ZeroVector, FRotator());
        // Possession comes first, so nothing it does to the control rotation can replace the view
        // set on the next line.
        Controller->Possess(Character);
        Controller->SetControlRotation(View);
        // The controller is itself spawned through the world. Emptying the spawn records lets a
        // test that fires right after this take Spawns[0] as the shot.
        Recorder.Spawns.Reset();
    }

    // Every shot plays the fire sound at the character and the montage on
    // its arms, however the spawn went.
    void ExpectSoundAndMontage(const AvuskCharacter* Character, size_t Shots = 1)
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Recorder.SoundPlays.Num(), Shots);
        for (const FSoundPlayRecord& Play : Recorder.SoundPlays.Get())
        {
            EXPECT_EQ(Play.World.Get(), World);
            EXPECT_EQ(Play.Sound.Get(), FireSound);
            // This compares with where the character stands now, not where it stood when it fired,
            // so the helper must be called before the world runs on.
            EXPECT_EQ(Play.Location, Character->GetActorLocation());
            EXPECT_EQ(Play.Rotation, FRotator::ZeroRotator);
            EXPECT_EQ(Play.VolumeMultiplier, 1.f);
            EXPECT_EQ(Play.PitchMultiplier, 1.f);
            EXPECT_EQ(Play.StartTime, 0.f);
            EXPECT_EQ(Play.AttenuationSettings.Get(), nullptr);
            EXPECT_EQ(Play.ConcurrencySettings.Get(), nullptr);
            EXPECT_EQ(Play.OwningActor.Get(), nullptr);
        }
        const UAnimInstance* const Arms = ComponentOf<USkeletalMeshComponent>(Character, "Mesh1P")->GetAnimInstance();
        // The helper needs arms with an animation instance. A character spawned with
        // bWithAnimInstance false has to be checked by hand.
        ASSERT_NE(Arms, nullptr);
        ASSERT_EQ(Recorder.MontagePlays.Num(), Shots);
        for (const FMontagePlayRecord& Play : Recorder.MontagePlays.Get())
        {
            EXPECT_EQ(Play.AnimInstance.Get(), Arms);
            EXPECT_EQ(Play.Montage.Get(), FireAnimation);
            EXPECT_EQ(Play.PlayRate, 1.f);
            EXPECT_EQ(Play.ReturnValueType, EMontagePlayReturnType::MontageLength);
            EXPECT_EQ(Play.TimeToStartMontageAt, 0.f);
            EXPECT_TRUE(Play.bStopAllMontages);
        }
    }

    void ClearPlays()
    {
        Recorder.Spawns.Reset();
        Recorder.SoundPlays.Reset();
        Recorder.MontagePlays.Reset();
    }

    UClass* Armed = nullptr;
    UClass* ArmedWithoutAnimation = nullptr;
};

TEST_F(CharacterFireTest, AFirstPersonShotLeavesTheMuzzleByTheOffsetTurnedByTheView)
{
    const struct
    {
        const char* Case;
        bool bMuzzle;
        FVector Place;
        FRotator View;
        // The expected place is Place plus the gun offset (100, 0, 10) turned by the view. A yaw
        // of 90 turns the offset into (0, 100, 10), giving (500, 300, 160). A pitch of 30 gives X
        // = 100 * 0.8660254 - 10 * 0.5 = 81.60254 and Z = 100 * 0.5 + 10 * 0.8660254 = 58.66025,
        // hence (581.60254, 200, 208.66025).
        FVector Spawn;
    } Cases[] = {
        {"level view", true, {500.f, 200.f, 150.f}, {}, {600.f, 200.f, 160.f}},
        {"turned a quarter", true, {500.f, 200.f, 150.f}, {0.f, 90.f, 0.f}, {500.f, 300.f, 160.f}},
        {"looking up shoots up", true, {500.f, 200.f, 150.f}, {30.f, 0.f, 0.f}, {581.60254f, 200.f, 208.66025f}},
        {"no muzzle: from the character", false, {0.f, 0.f, 90.f}, {}, {100.f, 0.f, 100.f}},
    };
    float Y = 0.f;
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Case);
        // Each character gets floor of its own, 1000 units from the last, since the earlier ones
        // stay in the world.
        Y -= 1000.f;
        AvuskCharacter* const Character = SpawnArmed(Y);
        SetView(Character, Case.View);
        if (Case.bMuzzle)
        {
            ComponentOf(Character, "FP_MuzzleLocation")->SetWorldLocation(Case.Place);
        }
        else
        {
            // Only the property is emptied. The shot then starts from the character's own
            // location: (0, 0, 90) plus (100, 0, 10) is (100, 0, 100).
            ASSERT_TRUE(SetPropertyValueByName(Character, FName(TEXT("FP_MuzzleLocation")), nullptr));
            Character->SetActorLocationAndRotation(Case.Place, FRotator::ZeroRotator);
        }
        ClearPlays();
        FAccess::Fire(*Character);
        ASSERT_EQ(Recorder.Spawns.Num(), 1u);
        const FSpawnRecord& Shot = Recorder.Spawns[0];
        // The turned offsets come out of sines and cosines, so the place is compared with a
        // tolerance and not exactly.
        EXPECT_TRUE(Shot.Location.Equals(Case.Spawn, 1e-3f)) << ::testing::PrintToString(Shot.Location);
        EXPECT_TRUE(Shot.Rotation.Equals(Case.View, 1e-4f)) << ::testing::PrintToString(Shot.Rotation);
        EXPECT_EQ(Shot.Owner.Get(), nullptr);
        EXPECT_EQ(Shot.Instigator.Get(), nullptr);
        const AActor* const Projectile = Shot.Actor.Get();
        ASSERT_NE(Projectile, nullptr);
        EXPECT_EQ(Projectile->GetClass(), AvuskProjectile::GetOrRegisterClass());
        EXPECT_EQ(Projectile->GetActorLocation(), Shot.Location) << "the place was free";
        EXPECT_EQ(Projectile->GetOwner(), nullptr);
        EXPECT_EQ(Projectile->GetInstigator(), nullptr);
        ExpectSoundAndMontage(Character);
    }
}

TEST_F(CharacterFireTest, AVRShotLeavesExactlyFromTheVRMuzzleWhateverTheViewAndOffset)
{
    AvuskCharacter* const Character = SpawnArmed();
    Character->bUsingMotionControllers = 1;
    // An offset unlike the default and a turned view are there to be ignored: if the VR branch
    // used either, the recorded place or rotation would no longer equal the muzzle's.
    Character->GunOffset = FVector(7.f, -3.f, 40.f);
    // Moving the controller carries VR_Gun and its muzzle along, so the shot must follow the
    // muzzle's current place and not the one it was built with.
    ComponentOf(Character, "R_MotionController")->SetRelativeLocation({60.f, 20.f, 30.f});
    SetView(Character, FRotator(10.f, 37.f, 0.f));
    const USceneComponent* const Muzzle = ComponentOf(Character, "VR_MuzzleLocation");
    FAccess::Fire(*Character);
    ASSERT_EQ(Recorder.Spawns.Num(), 1u);
    EXPECT_EQ(Recorder.Spawns[0].Location, Muzzle->K2_GetComponentLocation());
    EXPECT_EQ(Recorder.Spawns[0].Rotation, Muzzle->K2_GetComponentRotation());
    EXPECT_NE(Recorder.Spawns[0].Actor.Get(), nullptr);
    ExpectSoundAndMontage(Character);
}

// A first-person shot is moved to a free place nearby or not spawned; a VR
// shot leaves it to the projectile's class. Each case shoots at a place of
// its own, from both muzzles.
TEST_F(CharacterFireTest, ABlockedPlaceIsHandledByTheBranchOrByTheProjectilesClass)
{
    enum class EBlock
    {
        // The place lies 2 cm inside a wall's face: free room within reach.
        NearAFace,
        // The place lies deep inside a wall.
        Inside,
    };
    const struct
    {
        const char* Case;
        bool bVR;
        UClass* Projectile;
        EBlock Block;
        bool bSpawns;
        // Read only when a projectile exists, so in the rows that spawn nothing its value has no
        // effect.
        bool bMoved;
    } Cases[] = {
        {"first person, near a face", false, AvuskProjectile::GetOrRegisterClass(), EBlock::NearAFace, true, true},
        {"first person, inside a wall", false, AvuskProjectile::GetOrRegisterClass(), EBlock::Inside, false, false},
        {"first person overrides a class that refuses", false, AProjectileRefusedWhenBlocked::GetOrRegisterClass(),
         EBlock::NearAFace, true, true},
        {"VR, a class that always spawns", true, AvuskProjectile::GetOrRegisterClass(), EBlock::Inside, true, false},
        {"VR, a class that refuses", true, AProjectileRefusedWhenBlocked::GetOrRegisterClass(), EBlock::NearAFace,
         false, false},
        {"VR, a class that moves it", true, AProjectileMovedWhenBlocked::GetOrRegisterClass(), EBlock::NearAFace, true,
         true},
    };
    float Y = 0.f;
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Case);
        Y += 1000.f;
        const FVector Place(600.f, Y, 160.f);
        // The block reaches 50 units from its centre each way. Centred on X = 600 it spans 550 to
        // 650 and buries the place; shifted by 48 it spans 598 to 698, so X = 600 lies 2 units
        // behind the near face.
        AddBlock(Case.Block == EBlock::Inside ? Place : Place + FVector(48.f, 0.f, 0.f), FVector(50.f, 50.f, 50.f));
        AvuskCharacter* const Character = SpawnArmed(Y);
        Character->ProjectileClass = Case.Projectile;
        Character->bUsingMotionControllers = Case.bVR;
        ComponentOf(Character, "VR_MuzzleLocation")->SetWorldLocation(Place);
        // The first-person branch adds the gun offset back: 500 + 100 = 600 and 150 + 10 = 160.
        // This holds only while the view is level and unturned, which is why no controller is
        // given here. Both muzzles thus shoot at the same place.
        ComponentOf(Character, "FP_MuzzleLocation")->SetWorldLocation(Place - Character->GunOffset);
        ClearPlays();
        FAccess::Fire(*Character);

        // A refused spawn is still recorded, with a null actor, so the count is one in every row.
        ASSERT_EQ(Recorder.Spawns.Num(), 1u);
        // The record holds the place that was asked for. Whether the projectile was moved shows
        // only in the actor's own location, checked below.
        EXPECT_TRUE(Recorder.Spawns[0].Location.Equals(Place, 1e-3f));
        const AActor* const Projectile = Recorder.Spawns[0].Actor.Get();
        EXPECT_EQ(Projectile != nullptr, Case.bSpawns);
        if (Projectile)
        {
            EXPECT_EQ(Projectile->GetClass(), Case.Projectile);
            EXPECT_EQ(FVector::Dist(Projectile->GetActorLocation(), Place) > 1.f, Case.bMoved);
        }
        ExpectSoundAndMontage(Character);
    }
}

TEST_F(CharacterFireTest, WithoutAProjectileClassOfItsKindNothingSpawnsButSoundAndMontagePlay)
{
    const struct
    {
        const char* Case;
        UClass* Class;
    } Cases[] = {
        {"empty", nullptr},
        {"an actor class that is no projectile", AActor::GetOrRegisterClass()},
        {"a class that is no actor", USoundBase::GetOrRegisterClass()},
    };
    float Y = 0.f;
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Case);
        Y += 1000.f;
        AvuskCharacter* const Character = SpawnArmed(Y);
        Character->ProjectileClass = Case.Class;
        ClearPlays();
        FAccess::Fire(*Character);
        // No record at all means the world was never asked to spawn. That differs from a spawn
        // refused for a blocked place, which leaves a record without an actor.
        EXPECT_EQ(Recorder.Spawns.Num(), 0u);
        ExpectSoundAndMontage(Character);
    }
}

TEST_F(CharacterFireTest, AContentProjectileClassIsSpawnedAsThatVeryClass)
{
    // The class adds no defaults of its own, so only its identity sets it apart. Falling back to
    // AvuskProjectile would fail the last check.
    UClass* const Content = MakeContentClass("ContentProjectile_C", AvuskProjectile::GetOrRegisterClass(), {});
    AvuskCharacter* const Character = SpawnArmed();
    Character->ProjectileClass = Content;
    FAccess::Fire(*Character);
    ASSERT_EQ(Recorder.Spawns.Num(), 1u);
    ASSERT_NE(Recorder.Spawns[0].Actor.Get(), nullptr);
    EXPECT_EQ(Recorder.Spawns[0].Actor.Get()->GetClass(), Content);
}

TEST_F(CharacterFireTest, TwoShotsInOneStepBothSpawnAndFlyOn)
{
    AvuskCharacter* const Character = SpawnArmed();
    FAccess::Fire(*Character);
    FAccess::Fire(*Character);
    ASSERT_EQ(Recorder.Spawns.Num(), 2u);
    // Checked before the world runs, while the character still stands where it fired.
    ExpectSoundAndMontage(Character, 2);
    const AActor* const First = Recorder.Spawns[0].Actor.Get();
    const AActor* const Second = Recorder.Spawns[1].Actor.Get();
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr) << "projectiles from one muzzle do not block one another";
    const FVector Start = Recorder.Spawns[0].Location;
    Run(5);
    // First and Second are plain pointers, and a projectile may be destroyed while the world runs.
    // The records tell whether both still exist before they are read again.
    ASSERT_TRUE(Recorder.Spawns[0].Actor.IsValid());
    ASSERT_TRUE(Recorder.Spawns[1].Actor.IsValid());
    EXPECT_GT(FVector::Dist(First->GetActorLocation(), Start), 200.f);
    EXPECT_GT(FVector::Dist(Second->GetActorLocation(), Start), 200.f);
}

TEST_F(CharacterFireTest, ArmsWithoutAnAnimationInstancePlayNoMontage)
{
    AvuskCharacter* const Character = SpawnArmed(0.f, false);
    // Confirms that the arms really lack an instance; together with the next check it leaves that
    // as the only reason for the missing montage.
    ASSERT_EQ(ComponentOf<USkeletalMeshComponent>(Character, "Mesh1P")->GetAnimInstance(), nullptr);
    ASSERT_NE(Character->FireAnimation, nullptr);
    FAccess::Fire(*Character);
    EXPECT_EQ(Recorder.MontagePlays.Num(), 0u);
    EXPECT_EQ(Recorder.SoundPlays.Num(), 1u);
    EXPECT_EQ(Recorder.Spawns.Num(), 1u);
}

TEST_F(CharacterFireTest, ACharacterInNoWorldSpawnsNothing)
{
    // This character comes from the native class, whose projectile, sound and montage are empty,
    // so they are filled in by hand. Otherwise the missing spawn and sound would prove nothing
    // about the missing world.
    AvuskCharacter* const Character = NewObject<AvuskCharacter>();
    Character->ProjectileClass = AvuskProjectile::GetOrRegisterClass();
    Character->FireSound = FireSound;
    Character->FireAnimation = FireAnimation;
    FAccess::Fire(*Character);
    EXPECT_EQ(Recorder.Spawns.Num(), 0u);
    EXPECT_EQ(Recorder.SoundPlays.Num(), 0u) << "a sound needs a world to play in";
}
} // namespace
