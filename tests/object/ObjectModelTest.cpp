// Making, naming and finding objects, the initializer of the construction
// under way, and the class hierarchy test, also for classes made later.
#include "ObjectTestSupport.h"
#include "TestClasses.h"

#include "gameplay/Character.h"
#include "gameplay/Pawn.h"
#include "object/Function.h"
#include "object/GarbageCollection.h"
#include "object/ObjectInitializer.h"
#include "object/Registration.h"
#include "object/UObjectGlobals.h"
#include "support/ObjectLifetime.h"
#include "vuskCharacter.h"
#include "vuskProjectile.h"
#include "world/Actor.h"
#include "world/CapsuleComponent.h"
#include "world/SceneComponent.h"

#include <gtest/gtest.h>

namespace
{
// The probe's constructor body leaves NeverWritten and NeverWrittenBytes alone, so what is read
// here is what the allocation left in the block. Four rounds make it unlikely that a block passes
// only because it happened to hold zeros.
TEST(Construction, MemoryIsZeroBeforeTheConstructorRuns)
{
    // The allocator of the sanitizer build fills new blocks with a pattern.
    for (int Round = 0; Round < 4; ++Round)
    {
        const UConstructionProbe* const Probe = NewObject<UConstructionProbe>();
        EXPECT_EQ(Probe->NeverWritten, 0);
        for (const uint8 Byte : Probe->NeverWrittenBytes)
        {
            ASSERT_EQ(Byte, 0);
        }
    }
}

// The outer probe reads the current initializer, makes Inner, and reads it again. Inner's
// construction puts its own initializer in front and has to take it away at the end; were it left
// there, InitializerObjectAfter would name Inner instead of Outer.
TEST(Construction, InitializersNestAndGiveEachConstructorItsOwn)
{
    EXPECT_EQ(FObjectInitializer::GetCurrent(), nullptr);
    UConstructionProbe* const Outer = NewObject<UConstructionProbe>();
    EXPECT_EQ(Outer->InitializerObjectBefore, Outer);
    EXPECT_EQ(Outer->InitializerObjectAfter, Outer);
    ASSERT_NE(Outer->Inner, nullptr);
    EXPECT_EQ(Outer->Inner->InitializerObjectBefore, Outer->Inner);
    EXPECT_EQ(Outer->Inner->GetOuter(), Outer);
    EXPECT_TRUE(Outer->Inner->HasAnyFlags(RF_DefaultSubObject));
    EXPECT_EQ(FObjectInitializer::GetCurrent(), nullptr);
}

TEST(Construction, AnInitializerWithoutMemoryConstructsNothing)
{
    // The count is taken before both calls because a constructor that ran in spite of the empty
    // initializer could leave subobjects behind, and they would raise it.
    const int32 LiveBefore = GetNumLiveObjects();
    const FObjectInitializer Empty;
    AvuskCharacter::ConstructInPlace(Empty);
    AvuskProjectile::ConstructInPlace(Empty);
    EXPECT_EQ(GetNumLiveObjects(), LiveBefore);
    EXPECT_EQ(FObjectInitializer::GetCurrent(), nullptr);
}

TEST(Construction, DefaultSubobjectsLieInTheirObjectWithTheirNames)
{
    ACharacter* const Character = NewObject<ACharacter>();
    UCapsuleComponent* const Capsule = Character->CapsuleComponent;
    ASSERT_NE(Capsule, nullptr);
    EXPECT_EQ(Character->RootComponent, Capsule);
    EXPECT_EQ(Capsule->GetOuter(), Character);
    EXPECT_EQ(Capsule->GetOwner(), Character);
    EXPECT_EQ(StaticFindObject(UCapsuleComponent::GetOrRegisterClass(), Character, FName("CollisionCylinder")),
              Capsule);
}

// Each statement runs in a child process that has to exit with code 3 and print a message matching
// the pattern, so the test program itself goes on. The parentheses around Late are escaped because
// the message is matched as a regular expression.
TEST(ConstructionDeathTest, MisuseIsFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ACharacter* const Character = NewObject<ACharacter>();
    EXPECT_EXIT(Character->CreateDefaultSubobject<USceneComponent>(TEXT("Late")), ::testing::ExitedWithCode(3),
                "CreateDefaultSubobject \\(Late\\) can only be used in the constructor");
    EXPECT_EXIT(FObjectInitializer::Get(), ::testing::ExitedWithCode(3), "can only be used inside of UObject");
    // The first call has to succeed for the second to collide in the same outer. Both run in the
    // child, so no object named Taken is left in this process.
    EXPECT_EXIT(
        {
            NewObject<AActor>(nullptr, FName("Taken"));
            NewObject<AActor>(nullptr, FName("Taken"));
        },
        ::testing::ExitedWithCode(3), "an object named Taken already exists");
}

TEST(Naming, ObjectsGetUniqueNamesAndPathsThatFindThemAgain)
{
    AActor* const First = NewObject<AActor>();
    AActor* const Second = NewObject<AActor>();
    EXPECT_NE(First->GetFName(), Second->GetFName());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // name begins with Actor_; anything else gives npos.
    EXPECT_EQ(Utf8(First->GetName()).rfind("Actor_", 0), 0u);

    ACharacter* const Named = NewObject<ACharacter>(nullptr, FName("Walker"));
    const VuskTest::FCollectedAtEnd NamedGoes(Named);
    // A dot parts the package from the object in it, and a colon comes before what lies inside
    // that object, be it a subobject or a function. Class names appear without their C++ prefix,
    // as AvuskCharacter does as vuskCharacter.
    const struct
    {
        UObject* Object;
        const char* Path;
    } Cases[] = {
        {Named, "/Engine/Transient.Walker"},
        {Named->CapsuleComponent, "/Engine/Transient.Walker:CollisionCylinder"},
        {AvuskCharacter::GetOrRegisterClass(), "/Script/vusk.vuskCharacter"},
        {AvuskProjectile::GetOrRegisterClass()->GetDefaultObject(false), "/Script/vusk.Default__vuskProjectile"},
        {AvuskProjectile::GetOrRegisterClass()->FindFunctionByName(FName("OnHit")),
         "/Script/vusk.vuskProjectile:OnHit"},
        {UObject::GetOrRegisterClass(), "/Script/CoreUObject.Object"},
    };
    for (const auto& Case : Cases)
    {
        ASSERT_NE(Case.Object, nullptr) << Case.Path;
        EXPECT_EQ(Utf8(Case.Object->GetPathName()), Case.Path);
        EXPECT_EQ(FindObjectByPath(FString(std::string_view(Case.Path))), Case.Object) << Case.Path;
    }
    EXPECT_EQ(FindObjectByPath(FString(TEXT("/Script/vusk.NoSuchClass"))), nullptr);
    // This path does lead to an object, as the table shows, but a default object is not a UClass,
    // so the typed search turns it down.
    EXPECT_EQ(FindObject<UClass>(FString(TEXT("/Script/vusk.Default__vuskProjectile"))), nullptr);
    EXPECT_EQ(FindClassByName(FName("NoSuchClass")), nullptr);
    EXPECT_EQ(Utf8(Named->GetFullName()), "Character /Engine/Transient.Walker");
}

// The rows cover a class as its own child, each step of the chain from vuskCharacter through
// Character, Pawn and Actor up to Object, the reversed question, classes on separate branches, and
// a null parent, which gives false.
TEST(Hierarchy, IsChildOfFollowsTheChainOfBases)
{
    UClass* const Character = AvuskCharacter::GetOrRegisterClass();
    const struct
    {
        UClass* Child;
        UClass* Parent;
        bool bExpected;
    } Cases[] = {
        {Character, Character, true},
        {Character, ACharacter::GetOrRegisterClass(), true},
        {Character, APawn::GetOrRegisterClass(), true},
        {Character, AActor::GetOrRegisterClass(), true},
        {Character, UObject::GetOrRegisterClass(), true},
        {ACharacter::GetOrRegisterClass(), Character, false},
        {Character, AvuskProjectile::GetOrRegisterClass(), false},
        {AvuskProjectile::GetOrRegisterClass(), APawn::GetOrRegisterClass(), false},
        {UClass::GetOrRegisterClass(), UStruct::GetOrRegisterClass(), true},
        {Character, nullptr, false},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Case.Child->IsChildOf(Case.Parent), Case.bExpected)
            << Utf8(Case.Child->GetName()) << " / " << (Case.Parent ? Utf8(Case.Parent->GetName()) : "null");
    }
    EXPECT_EQ(Character->GetClass(), UClass::GetOrRegisterClass());
    EXPECT_EQ(UClass::GetOrRegisterClass()->GetClass(), UClass::GetOrRegisterClass());
}

// A class made after start-up on a reflected one, as content makes them.
UClass* LaterCharacterClass = nullptr;
// Registers on the first call and returns the stored pointer afterwards. The class takes its size,
// alignment and constructor from AvuskCharacter, which is why an instance of it can be handled
// through an AvuskCharacter pointer.
UClass* GetLaterCharacterClass()
{
    if (!LaterCharacterClass)
    {
        RegisterReflectedClass(
            TEXT("/Game/Later"), TEXT("LaterCharacter_C"), LaterCharacterClass, [] {}, sizeof(AvuskCharacter),
            alignof(AvuskCharacter), CLASS_None, CASTCLASS_None, TEXT("Game"), &AvuskCharacter::ConstructInPlace,
            &NoVTableHelperObject, &AActor::AddReferencedObjects, &AvuskCharacter::GetOrRegisterClass,
            &UObject::GetOrRegisterClass, false);
    }
    return LaterCharacterClass;
}

// A base that is still registering when a class on it registers: the base
// looks up its within class before its own base, and that lookup registers
// the derived class, which so takes a base without a base of its own yet.
UClass* MidwayBaseClass = nullptr;
UClass* MidwayDerivedClass = nullptr;
UClass* GetMidwayBaseClass();

UClass* GetMidwayDerivedClass()
{
    if (!MidwayDerivedClass)
    {
        RegisterReflectedClass(
            TEXT("/Game/Midway"), TEXT("MidwayDerived_C"), MidwayDerivedClass, [] {}, sizeof(AActor), alignof(AActor),
            CLASS_None, CASTCLASS_None, TEXT("Game"), &AActor::ConstructInPlace, &NoVTableHelperObject,
            &AActor::AddReferencedObjects, &GetMidwayBaseClass, &UObject::GetOrRegisterClass, false);
    }
    return MidwayDerivedClass;
}

// Asking for the base runs RegisterReflectedClass, whose within lookup calls
// GetMidwayDerivedClass, which in turn asks for this base again. That inner call ends at the null
// check only because MidwayBaseClass is already set by then; otherwise the two would call each
// other without end.
UClass* GetMidwayBaseClass()
{
    if (!MidwayBaseClass)
    {
        RegisterReflectedClass(
            TEXT("/Game/Midway"), TEXT("MidwayBase_C"), MidwayBaseClass, [] {}, sizeof(AActor), alignof(AActor),
            CLASS_None, CASTCLASS_None, TEXT("Game"), &AActor::ConstructInPlace, &NoVTableHelperObject,
            &AActor::AddReferencedObjects, &AActor::GetOrRegisterClass,
            []() -> UClass* {
                GetMidwayDerivedClass();
                return UObject::GetOrRegisterClass();
            },
            false);
    }
    return MidwayBaseClass;
}

TEST(Hierarchy, AClassRegisteredWhileItsBaseRegistersIsAChildOfEveryBase)
{
    // The base has to be asked for first. Starting with the derived class would register the base
    // from within that call, and the base would find MidwayDerivedClass already set and finish
    // before the derived class took it.
    UClass* const Base = GetMidwayBaseClass();
    UClass* const Derived = GetMidwayDerivedClass();
    ASSERT_EQ(Derived->GetSuperClass(), Base);
    ProcessNewlyLoadedUObjects();
    for (UClass* const Parent : {Derived, Base, AActor::GetOrRegisterClass(), UObject::GetOrRegisterClass()})
    {
        EXPECT_TRUE(Derived->IsChildOf(Parent)) << Utf8(Parent->GetName());
    }
    EXPECT_TRUE(Base->IsChildOf(AActor::GetOrRegisterClass()));
    EXPECT_FALSE(Base->IsChildOf(Derived));
}

TEST(Hierarchy, AClassMadeLaterIsAChildOfItsBases)
{
    constexpr FClassDescriptor Descriptor{
        &GetLaterCharacterClass, nullptr, {false}, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, CLASS_None};
    UClass* Built = nullptr;
    BuildClassFromDescriptor(Built, Descriptor);
    ASSERT_EQ(Built, GetLaterCharacterClass());
    EXPECT_EQ(Utf8(Built->GetPathName()), "/Game/Later.LaterCharacter_C");
    EXPECT_TRUE(Built->IsChildOf(AvuskCharacter::GetOrRegisterClass()));
    EXPECT_TRUE(Built->IsChildOf(AActor::GetOrRegisterClass()));
    EXPECT_FALSE(AvuskCharacter::GetOrRegisterClass()->IsChildOf(Built));
    // It takes the inheritable flags of its base.
    EXPECT_TRUE(Built->HasAnyClassFlags(CLASS_HasInstancedReference));

    // The template type is only the static type; the second argument decides the class. The
    // capsule checked below is there because the class was registered with AvuskCharacter's
    // constructor.
    AvuskCharacter* const Instance = NewObject<AvuskCharacter>(nullptr, Built);
    EXPECT_EQ(Instance->GetClass(), Built);
    EXPECT_TRUE(Instance->IsA<ACharacter>());
    EXPECT_EQ(Cast<AvuskProjectile>(Instance), nullptr);
    EXPECT_EQ(Cast<AvuskCharacter>(Instance), Instance);
    EXPECT_NE(Instance->CapsuleComponent, nullptr);
}
} // namespace
