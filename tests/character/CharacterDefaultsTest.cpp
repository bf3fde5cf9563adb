// The first-person character as its constructor leaves it: its values, its
// component tree and its touch record, on the class default object and on
// every new character alike.
#include "vuskCharacterTest.h"

#include "gameplay/CameraComponent.h"
#include "gameplay/MotionControllerComponent.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "object/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
using CharacterDefaultsTest = vuskCharacterTest;

// The class default object and a character made in no world.
std::vector<AvuskCharacter*> FreshCharacters()
{
    // Index 0 is the class default object and index 1 the new character; the VR muzzle test picks
    // the second by that index. The cast is static, so nothing checks the object's type at run
    // time.
    return {static_cast<AvuskCharacter*>(AvuskCharacter::GetOrRegisterClass()->GetDefaultObject()),
            NewObject<AvuskCharacter>()};
}

TEST_F(CharacterDefaultsTest, AFreshCharacterHasItsValuesAndAnIdleTouchRecord)
{
    for (AvuskCharacter* const Character : FreshCharacters())
    {
        SCOPED_TRACE(Character->GetName().ToUtf8());
        EXPECT_EQ(Character->BaseTurnRate, 45.f);
        EXPECT_EQ(Character->BaseLookUpRate, 45.f);
        EXPECT_EQ(Character->GunOffset, FVector(100.f, 0.f, 10.f));
        EXPECT_EQ(Character->GetCapsuleComponent()->CapsuleRadius, 55.f);
        EXPECT_EQ(Character->GetCapsuleComponent()->CapsuleHalfHeight, 96.f);
        EXPECT_EQ(Character->ProjectileClass.Get(), nullptr);
        EXPECT_EQ(Character->FireSound, nullptr);
        EXPECT_EQ(Character->FireAnimation, nullptr);
        EXPECT_EQ(Character->bUsingMotionControllers, 0u);
        // Nothing has been touched, yet the recorded finger is already Touch1. That is why a new
        // character's first press fires with Touch1 and does not fire with Touch3, as the handler
        // tests show.
        EXPECT_FALSE(FvuskCharacterTestAccess::IsTouchPressed(*Character));
        EXPECT_EQ(FvuskCharacterTestAccess::GetTouchFinger(*Character), ETouchIndex::Touch1);
    }
}

// Each component as its property holds it, which is the subobject of its
// name; where it hangs and how it is placed. FP_Gun hangs from the root until
// play begins.
TEST_F(CharacterDefaultsTest, TheComponentTreeIsBuiltInOrderWithItsExactPlacements)
{
    // The rows stand in order of creation: Made is filled from them in turn and then compared with
    // the tail of the character's component list. A new component needs its row where the
    // constructor creates it. A parent is named by its property, so Mesh1P hangs from
    // FirstPersonCameraComponent, not FirstPersonCamera.
    const struct
    {
        const char* Property;
        // Three rows have a subobject name that differs from the property name, such as Mesh1P and
        // CharacterMesh1P, so one column can't serve for both.
        const char* Subobject;
        UClass* Class;
        const char* Parent;
        FVector Location;
        // The order is pitch, yaw, roll. VR_Gun is yawed by -90 degrees and its muzzle by +90, so
        // the two cancel out and the muzzle faces the way R_MotionController does.
        FRotator Rotation;
    } Tree[] = {
        {"FirstPersonCameraComponent",
         "FirstPersonCamera",
         UCameraComponent::GetOrRegisterClass(),
         "CapsuleComponent",
         {-39.56f, 1.75f, 64.f},
         {}},
        {"Mesh1P",
         "CharacterMesh1P",
         USkeletalMeshComponent::GetOrRegisterClass(),
         "FirstPersonCameraComponent",
         {-0.5f, -4.4f, -155.7f},
         {1.9f, -19.19f, 5.2f}},
        {"FP_Gun", "FP_Gun", USkeletalMeshComponent::GetOrRegisterClass(), "CapsuleComponent", {}, {}},
        {"FP_MuzzleLocation",
         "MuzzleLocation",
         USceneComponent::GetOrRegisterClass(),
         "FP_Gun",
         {0.2f, 48.4f, -10.6f},
         {}},
        {"R_MotionController",
         "R_MotionController",
         UMotionControllerComponent::GetOrRegisterClass(),
         "CapsuleComponent",
         {},
         {}},
        {"L_MotionController",
         "L_MotionController",
         UMotionControllerComponent::GetOrRegisterClass(),
         "CapsuleComponent",
         {},
         {}},
        {"VR_Gun", "VR_Gun", USkeletalMeshComponent::GetOrRegisterClass(), "R_MotionController", {}, {0.f, -90.f, 0.f}},
        {"VR_MuzzleLocation",
         "VR_MuzzleLocation",
         USceneComponent::GetOrRegisterClass(),
         "VR_Gun",
         {0.000004f, 53.999992f, 10.f},
         {0.f, 90.f, 0.f}},
    };
    for (AvuskCharacter* const Character : FreshCharacters())
    {
        SCOPED_TRACE(Character->GetName().ToUtf8());
        EXPECT_EQ(Character->RootComponent, Character->GetCapsuleComponent());
        std::vector<const UActorComponent*> Made;
        for (const auto& Row : Tree)
        {
            SCOPED_TRACE(Row.Property);
            USceneComponent* const Component = ComponentOf(Character, Row.Property);
            ASSERT_NE(Component, nullptr);
            EXPECT_EQ(Component, StaticFindObject(nullptr, Character, FName(Row.Subobject)));
            EXPECT_EQ(Component->GetOuter(), Character);
            EXPECT_EQ(Component->GetClass(), Row.Class);
            // The parent is looked up on the same character, so a new character whose component
            // still hung from the default object's would fail.
            EXPECT_EQ(Component->AttachParent, ComponentOf(Character, Row.Parent));
            EXPECT_TRUE(Component->AttachSocketName.IsNone());
            EXPECT_EQ(Component->RelativeLocation, Row.Location);
            EXPECT_EQ(Component->RelativeRotation, Row.Rotation);
            EXPECT_EQ(Component->RelativeScale3D, FVector::OneVector);
            Made.push_back(Component);
        }
        // The character's own components follow its base's, in order of creation.
        const std::vector<UActorComponent*>& Owned = Character->GetComponents();
        // Without this check a shorter list would make the iterator below step back before
        // begin(), which is undefined.
        ASSERT_GE(Owned.size(), Made.size());
        // Only the last eight entries are compared: with ten owned components, those at indices 2
        // to 9. The number of base components may therefore change freely. The size is cast to a
        // signed type because iterator offsets are signed.
        EXPECT_EQ(
            std::vector<const UActorComponent*>(Owned.end() - static_cast<std::ptrdiff_t>(Made.size()), Owned.end()),
            Made);
    }
}

TEST_F(CharacterDefaultsTest, TheVRMuzzleSitsAtTheSinglePrecisionValuesNotTheRoundOnes)
{
    const FVector Muzzle = ComponentOf(FreshCharacters()[1], "VR_MuzzleLocation")->RelativeLocation;
    EXPECT_EQ(Muzzle.X, 0.000004f);
    EXPECT_NE(Muzzle.X, 0.f);
    EXPECT_EQ(Muzzle.Y, 53.999992f);
    // Floats near 54 lie about 0.0000038 apart, so 53.999992f is a distinct value two steps below
    // 54.f. This fails if the literal is ever rounded.
    EXPECT_NE(Muzzle.Y, 54.f);
}

TEST_F(CharacterDefaultsTest, MeshesAreSeenByTheOwnerOnlyAndCastNoShadowsAndHaveNoContentYet)
{
    for (AvuskCharacter* const Character : FreshCharacters())
    {
        for (const char* Property : {"Mesh1P", "FP_Gun", "VR_Gun"})
        {
            SCOPED_TRACE(Property);
            const auto* const Mesh = ComponentOf<USkeletalMeshComponent>(Character, Property);
            ASSERT_NE(Mesh, nullptr);
            EXPECT_TRUE(Mesh->bOnlyOwnerSee);
            EXPECT_FALSE(Mesh->bCastDynamicShadow);
            EXPECT_FALSE(Mesh->CastShadow);
            EXPECT_EQ(Mesh->SkeletalMesh, nullptr);
            EXPECT_EQ(Mesh->AnimClass.Get(), nullptr);
        }
        EXPECT_TRUE(ComponentOf<UCameraComponent>(Character, "FirstPersonCameraComponent")->bUsePawnControlRotation);
        // VR_Gun hangs from R_MotionController, so the gun goes with the source named Right;
        // swapping the two names would tie it to the other one.
        EXPECT_EQ(ComponentOf<UMotionControllerComponent>(Character, "R_MotionController")->MotionSource,
                  FName("Right"));
        EXPECT_EQ(ComponentOf<UMotionControllerComponent>(Character, "L_MotionController")->MotionSource,
                  FName("Left"));
    }
}
} // namespace
