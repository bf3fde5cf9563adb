// Begin play: the content class's own begin-play event first, then the gun
// snapped into the arms' hand, then one of the two presentations shown.
#include "vuskCharacterTest.h"

#include "gameplay/SkeletalMeshComponent.h"
#include "object/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// What the begin-play event of the content class saw, and what it hung below
// the two muzzles: a component of its own below each gun.
struct FSeenAtReceiveBeginPlay
{
    // Counted rather than flagged, so a begin-play event that ran twice is told apart from one
    // that ran once.
    int Calls = 0;
    USceneComponent* GunParent = nullptr;
    FName GunSocket;
    bool bAnyHidden = false;
};

// Spawns characters of content classes that carry their own begin-play event, so the tests can
// compare what that event saw with the state left once begin play has finished.
class CharacterBeginPlayTest : public vuskCharacterTest
{
protected:
    // Builds a content class that differs from the native one in the motion-controller flag, the
    // arms' mesh and the gun's placement. The event's lambda captures the fixture, so the class's
    // characters must not begin play after the fixture is gone.
    UClass* MakeCharacterClass(const char* Name, bool bUsingMotionControllers)
    {
        const FName Gun(TEXT("FP_Gun"));
        return MakeContentClass(
            Name, AvuskCharacter::GetOrRegisterClass(),
            {{NAME_None, FName(TEXT("bUsingMotionControllers")), bUsingMotionControllers},
             {FName(TEXT("CharacterMesh1P")), FName(TEXT("SkeletalMesh")), static_cast<UObject*>(MakeArmsMesh())},
             // Snapping puts the gun at the socket whatever its own placement was.
             {Gun, FName(TEXT("RelativeLocation")), VectorValue({5.f, 6.f, 7.f})},
             {Gun, FName(TEXT("RelativeScale3D")), VectorValue({2.f, 2.f, 2.f})}},
            {{FName(TEXT("ReceiveBeginPlay")), [this](UObject* Self, void*) { NoteBeginPlay(Self); }}});
    }

    // Runs in the middle of begin play. It records the gun's attachment and the hidden flags
    // first, and only then adds components of its own.
    void NoteBeginPlay(UObject* Self)
    {
        auto* const Character = static_cast<AvuskCharacter*>(Self);
        ++Seen.Calls;
        Seen.GunParent = ComponentOf(Character, "FP_Gun")->AttachParent;
        Seen.GunSocket = ComponentOf(Character, "FP_Gun")->AttachSocketName;
        for (const char* Property : Presented)
        {
            // Gathers the five flags into one: a single hidden component is enough to set it, and
            // a later visible one does not clear it.
            Seen.bAnyHidden |= ComponentOf(Character, Property)->bHiddenInGame;
        }
        // These two hang one level below the muzzles and two below the guns. Hiding that stopped
        // at the guns or at their direct children would leave them unchanged, which the expected
        // maps would reveal.
        NewObject<USceneComponent>(Self, FName(TEXT("UnderArms")))
            ->SetupAttachment(ComponentOf(Character, "FP_MuzzleLocation"));
        NewObject<USceneComponent>(Self, FName(TEXT("UnderVRGun")))
            ->SetupAttachment(ComponentOf(Character, "VR_MuzzleLocation"));
    }

    // Hidden in game, by property (or the content's own components by name).
    static std::map<std::string, bool> HiddenOf(const AvuskCharacter* Character)
    {
        // The tests compare the whole map, so a missing or an extra entry fails just as a wrong
        // flag does.
        std::map<std::string, bool> Hidden;
        for (const char* Property : Presented)
        {
            Hidden[Property] = ComponentOf(Character, Property)->bHiddenInGame;
        }
        for (const char* Name : {"UnderArms", "UnderVRGun"})
        {
            // Missing from the map when the content's event did not run.
            if (const auto* const Own = Cast<USceneComponent>(StaticFindObject(nullptr, Character, FName(Name))))
            {
                Hidden[Name] = Own->bHiddenInGame;
            }
        }
        // The camera and the controllers belong to neither presentation: both cases expect them to
        // stay visible.
        for (const char* Property : {"FirstPersonCameraComponent", "R_MotionController", "L_MotionController"})
        {
            Hidden[Property] = ComponentOf(Character, Property)->bHiddenInGame;
        }
        return Hidden;
    }

    // The reflected property names of the components that begin play shows or hides: the first
    // three for the first-person presentation, the last two for VR.
    static constexpr const char* Presented[] = {"Mesh1P", "FP_Gun", "FP_MuzzleLocation", "VR_Gun", "VR_MuzzleLocation"};
    FSeenAtReceiveBeginPlay Seen;
};

// Both cases name the same ten components; the flag swaps the values of the four first-person
// entries and the three VR ones.
TEST_F(CharacterBeginPlayTest, ShowsOnePresentationDownToEveryComponentBelowItsGun)
{
    const struct
    {
        const char* ClassName;
        bool bUsingMotionControllers;
        std::map<std::string, bool> Hidden;
    } Cases[] = {
        {"FirstPersonPresentation_C",
         false,
         {{"Mesh1P", false},
          {"FP_Gun", false},
          {"FP_MuzzleLocation", false},
          {"UnderArms", false},
          {"VR_Gun", true},
          {"VR_MuzzleLocation", true},
          {"UnderVRGun", true},
          {"FirstPersonCameraComponent", false},
          {"R_MotionController", false},
          {"L_MotionController", false}}},
        {"VRPresentation_C",
         true,
         {{"Mesh1P", true},
          {"FP_Gun", true},
          {"FP_MuzzleLocation", true},
          {"UnderArms", true},
          {"VR_Gun", false},
          {"VR_MuzzleLocation", false},
          {"UnderVRGun", false},
          {"FirstPersonCameraComponent", false},
          {"R_MotionController", false},
          {"L_MotionController", false}}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.ClassName);
        // NoteBeginPlay adds to what is already there, so without this reset the second case would
        // count 2 calls.
        Seen = {};
        UClass* const Class = MakeCharacterClass(Case.ClassName, Case.bUsingMotionControllers);
        ASSERT_NE(Class, nullptr);
        const AvuskCharacter* const Character = SpawnOnFloor(Class);
        ASSERT_NE(Character, nullptr);

        EXPECT_EQ(Seen.Calls, 1);
        // The gun hanging from the root, with no socket, is its placement before the snap. Finding
        // the arms here would mean the order had changed.
        EXPECT_EQ(Seen.GunParent, Character->RootComponent) << "the content's event runs before the gun is moved";
        EXPECT_TRUE(Seen.GunSocket.IsNone());
        EXPECT_FALSE(Seen.bAnyHidden) << "and before the presentation is chosen";

        EXPECT_EQ(HiddenOf(Character), Case.Hidden);
        // Owner-only visibility is separate from being hidden in game, and is expected in both
        // presentations, even while VR hides these meshes.
        EXPECT_TRUE(ComponentOf<USkeletalMeshComponent>(Character, "Mesh1P")->bOnlyOwnerSee);
        EXPECT_TRUE(ComponentOf<USkeletalMeshComponent>(Character, "FP_Gun")->bOnlyOwnerSee);
    }
}

// Checks the snap twice: through the gun's relative values, and through its world transform
// against the socket's.
TEST_F(CharacterBeginPlayTest, SnapsTheGunToTheArmsGripPointInLocationRotationAndScale)
{
    const AvuskCharacter* const Character = SpawnOnFloor(MakeCharacterClass("SnappedGun_C", false), 0.f, 0.f, 30.f);
    ASSERT_NE(Character, nullptr);
    const auto* const Arms = ComponentOf<USkeletalMeshComponent>(Character, "Mesh1P");
    const USceneComponent* const Gun = ComponentOf(Character, "FP_Gun");
    EXPECT_EQ(Gun->AttachParent, Arms);
    EXPECT_EQ(Gun->AttachSocketName, GripPoint);
    // The class had placed the gun at (5, 6, 7) with a scale of 2, so zero and one here prove that
    // the snap replaced those values.
    EXPECT_EQ(Gun->RelativeLocation, FVector::ZeroVector);
    EXPECT_EQ(Gun->RelativeRotation, FRotator::ZeroRotator);
    EXPECT_EQ(Gun->RelativeScale3D, FVector::OneVector);

    // Asserted before the transform is read, because the comparisons below mean nothing without a
    // real grip point.
    ASSERT_TRUE(Arms->DoesSocketExist(GripPoint));
    const FTransform Socket = Arms->GetSocketTransform(GripPoint);
    EXPECT_LT(FVector::Dist(Gun->GetComponentLocation(), Socket.GetLocation()), 1e-3f);
    EXPECT_TRUE(Gun->GetComponentQuat().Equals(Socket.GetRotation(), 1e-5f));
    // A surviving scale of 2 would be off by the length of (1, 1, 1), about 1.73, far above the
    // tolerance.
    EXPECT_LT(FVector::Dist(Gun->GetComponentScale(), FVector::OneVector), 1e-5f);
    // The muzzle came along, at its place on the gun.
    EXPECT_LT(FVector::Dist(ComponentOf(Character, "FP_MuzzleLocation")->GetComponentLocation(),
                            Socket.TransformPosition({0.2f, 48.4f, -10.6f})),
              1e-3f);
}

TEST_F(CharacterBeginPlayTest, TheFlagSetAfterBeginPlayChangesNoVisibility)
{
    AvuskCharacter* const Character = SpawnOnFloor(MakeCharacterClass("LateFlag_C", false));
    ASSERT_NE(Character, nullptr);
    // Taken after spawning, when begin play has already chosen the presentation.
    const std::map<std::string, bool> Before = HiddenOf(Character);
    Character->bUsingMotionControllers = 1;
    // Lets the world go on, so that code rereading the flag on a later step would have its chance
    // to change something.
    Run(3);
    EXPECT_EQ(HiddenOf(Character), Before);
    // Confirms that the snapshot was the first-person one. Otherwise setting the flag would have
    // been no change, and the equality above would prove little.
    EXPECT_FALSE(Before.at("Mesh1P"));
}
} // namespace
