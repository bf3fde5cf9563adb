// What a class declared with DECLARE_REFLECTED_CLASS and defined with
// IMPLEMENT_REFLECTED_CLASS takes from its type.
#include "ObjectTestSupport.h"

#include "gameplay/CameraComponent.h"
#include "gameplay/MotionControllerComponent.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "object/Function.h"
#include "support/Reflection.h"
#include "vuskCharacter.h"
#include "world/EnginePackage.h"

#include <gtest/gtest.h>

namespace
{
using VuskTest::MemberNames;

// Reads reflected classes back through their UClass and compares them with the C++ types they were
// declared from. Each class is obtained with GetOrRegisterClass, so no test depends on another
// having registered it first. The first test pairs classes with the collector callback they must
// carry: a class that declares none takes its nearest base's, which is why the camera shows the
// scene component's and the plain actor component shows the object base's. The second test follows
// one class, the camera component, in detail and ends at the root of the hierarchy.
TEST(ClassDefinition, TheCollectorCallbackIsTheOneOfTheNearestClassThatDeclaresOne)
{
    const struct
    {
        UClass* Class;
        FClassAddReferencedObjects Expected;
    } Cases[] = {
        {UCameraComponent::GetOrRegisterClass(), &USceneComponent::AddReferencedObjects},
        {USkeletalMeshComponent::GetOrRegisterClass(), &USceneComponent::AddReferencedObjects},
        {UMotionControllerComponent::GetOrRegisterClass(), &USceneComponent::AddReferencedObjects},
        {USceneComponent::GetOrRegisterClass(), &USceneComponent::AddReferencedObjects},
        {UActorComponent::GetOrRegisterClass(), &UObject::AddReferencedObjects},
        {AvuskCharacter::GetOrRegisterClass(), &AActor::AddReferencedObjects},
        {UFunction::GetOrRegisterClass(), &UStruct::AddReferencedObjects},
        {UClass::GetOrRegisterClass(), &UClass::AddReferencedObjects},
        {UObject::GetOrRegisterClass(), &UObject::AddReferencedObjects},
    };
    for (const auto& Case : Cases)
    {
        // The name in the message tells which row failed, as the two pointers alone would not.
        EXPECT_EQ(Case.Class->ClassAddReferencedObjects, Case.Expected) << Utf8(Case.Class->GetName());
    }
}

TEST(ClassDefinition, NameBasePackageAndLayoutFollowFromTheDeclaration)
{
    UClass* const Camera = UCameraComponent::GetOrRegisterClass();
    EXPECT_EQ(Utf8(Camera->GetPathName()), "/Script/Engine.CameraComponent");
    EXPECT_EQ(Camera->GetSuperClass(), USceneComponent::GetOrRegisterClass());
    EXPECT_EQ(Camera->ClassWithin, UObject::GetOrRegisterClass());
    // Size and alignment must match the C++ type exactly, because objects are constructed in
    // memory laid out from these two numbers.
    EXPECT_EQ(Camera->GetPropertiesSize(), static_cast<int32>(sizeof(UCameraComponent)));
    EXPECT_EQ(Camera->GetMinAlignment(), static_cast<int32>(alignof(UCameraComponent)));
    EXPECT_EQ(Utf8(Camera->ClassConfigName.ToString()), "Engine");
    // Only the flags within CLASS_Inherit pass down from the base. The comparison below is for
    // equality, so a stray extra flag fails as much as a missing one.
    const EClassFlags Inherited = USceneComponent::GetOrRegisterClass()->ClassFlags & CLASS_Inherit;
    EXPECT_EQ(Camera->ClassFlags, CLASS_Intrinsic | EngineComponentDescriptorFlags | CLASS_Constructed | Inherited);
    // The list holds the class's own members alone. AttachParent belongs to a base, so it is
    // absent here and yet found by the lookup by name, which climbs the chain.
    EXPECT_EQ(MemberNames(Camera), std::vector<std::string>{"bUsePawnControlRotation"});
    EXPECT_NE(Camera->FindPropertyByName(FName("AttachParent")), nullptr);
    ASSERT_NE(Camera->GetDefaultObject(false), nullptr);
    EXPECT_EQ(Camera->GetDefaultObject(false)->GetClass(), Camera);

    // The object base's declared base is not reflected: it has none.
    EXPECT_EQ(UObject::GetOrRegisterClass()->GetSuperClass(), nullptr);
    EXPECT_EQ(Utf8(UObject::GetOrRegisterClass()->GetPathName()), "/Script/CoreUObject.Object");
}
} // namespace
