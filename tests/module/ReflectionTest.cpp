// The module's four classes as the start-up pass leaves them: lookups and
// builds, flags, members, configuration names, the bit probe, the order of
// registration and the package's checksums.
#include "gameplay/AnimMontage.h"
#include "gameplay/CameraComponent.h"
#include "gameplay/Character.h"
#include "gameplay/GameModeBase.h"
#include "gameplay/HUD.h"
#include "gameplay/MotionControllerComponent.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "gameplay/SoundBase.h"
#include "object/Function.h"
#include "object/GarbageCollection.h"
#include "object/Property.h"
#include "object/Registration.h"
#include "object/UObjectGlobals.h"
#include "reflection/vuskPackage.h"
#include "support/Reflection.h"
#include "vuskCharacter.h"
#include "vuskGameMode.h"
#include "vuskHUD.h"
#include "vuskProjectile.h"
#include "world/CoreStructs.h"
#include "world/HitResult.h"
#include "world/PrimitiveComponent.h"
#include "world/ProjectileMovementComponent.h"
#include "world/SceneComponent.h"
#include "world/SphereComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
std::string Utf8(const FString& Text)
{
    return Text.ToUtf8();
}

using VuskTest::MemberNames;

// One row for each module class: the two ways to reach its class object and the flags expected at
// each stage. The parameterised tests take a row at a time, and the plain tests loop over the
// table.
struct FModuleClass
{
    const char* Name;
    UClass* (*GetOrRegisterClass)();
    UClass* (*BuildReflectedClass)();
    EClassFlags RegistrationFlags;
    EClassFlags DescriptorFlags;
    // The whole flag word, compared for equality, so a stray extra flag fails as well as a missing
    // one. For vuskCharacter, 0x10000000 and 0x008000A0 join to 0x108000A0, and the mark for a
    // built class adds 0x20000000, which gives 0x308000A0.
    uint32 FlagsAfterBuild;
};

// The order of the rows matters: ModuleClassesRegisterInRecordOrder expects the classes to have
// been registered in this sequence.
const FModuleClass ModuleClasses[] = {
    {"vuskCharacter", &AvuskCharacter::GetOrRegisterClass, &AvuskCharacter::BuildReflectedClass,
     static_cast<EClassFlags>(0x10000000), static_cast<EClassFlags>(0x008000A0), 0x308000A0},
    {"vuskGameMode", &AvuskGameMode::GetOrRegisterClass, &AvuskGameMode::BuildReflectedClass,
     static_cast<EClassFlags>(0x10000008), static_cast<EClassFlags>(0x008802A8), 0x308802A8},
    {"vuskHUD", &AvuskHUD::GetOrRegisterClass, &AvuskHUD::BuildReflectedClass, static_cast<EClassFlags>(0x1000000C),
     static_cast<EClassFlags>(0x008002AC), 0x308002AC},
    {"vuskProjectile", &AvuskProjectile::GetOrRegisterClass, &AvuskProjectile::BuildReflectedClass,
     static_cast<EClassFlags>(0x10000000), static_cast<EClassFlags>(0x008000A0), 0x308000A0},
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a parameter; without it
// a failure would show the row's raw bytes.
void PrintTo(const FModuleClass& Class, std::ostream* Stream)
{
    *Stream << Class.Name;
}

class ModuleClassTest : public ::testing::TestWithParam<FModuleClass>
{};
// The class name becomes the last part of the test name. GoogleTest needs such suffixes to be
// unique and made of letters, digits and underscores, which a new row's name must respect too.
INSTANTIATE_TEST_SUITE_P(FourClasses, ModuleClassTest, ::testing::ValuesIn(ModuleClasses),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Relies on the start-up pass having registered and built the classes already; a first build
// inside this test would raise the count of live objects.
TEST_P(ModuleClassTest, RepeatedLookupsAndBuildsReturnTheSameClassAndMakeNothing)
{
    // Taken before the first lookup, so that an object made by any of the four calls below shows
    // in the final comparison.
    const int32 LiveBefore = GetNumLiveObjects();
    UClass* const Registered = GetParam().GetOrRegisterClass();
    EXPECT_EQ(GetParam().GetOrRegisterClass(), Registered);
    EXPECT_EQ(GetParam().BuildReflectedClass(), Registered);
    EXPECT_EQ(GetParam().BuildReflectedClass(), Registered);
    EXPECT_EQ(GetNumLiveObjects(), LiveBefore);
}

TEST_P(ModuleClassTest, IsNamedInTheModulePackageWithConfigurationGame)
{
    UClass* const Class = GetParam().GetOrRegisterClass();
    EXPECT_EQ(Utf8(Class->GetPathName()), std::string("/Script/vusk.") + GetParam().Name);
    // The lookup by bare name must lead to the same object as the class's own getter, not to a
    // second class of that name.
    EXPECT_EQ(FindClassByName(FName(GetParam().Name)), Class);
    // The game mode's descriptor names none: it keeps the registered one.
    EXPECT_EQ(Utf8(Class->ClassConfigName.ToString()), "Game");
}

// The first three checks say which group of flags is missing when the exact comparison at the end
// fails.
TEST_P(ModuleClassTest, FlagsAfterBuildAreTheUnionOfBothSetsAndTheBuiltMark)
{
    const UClass* const Class = GetParam().GetOrRegisterClass();
    EXPECT_TRUE(Class->HasAllClassFlags(GetParam().RegistrationFlags));
    EXPECT_TRUE(Class->HasAllClassFlags(GetParam().DescriptorFlags));
    EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Constructed));
    EXPECT_EQ(static_cast<uint32>(Class->ClassFlags), GetParam().FlagsAfterBuild);
}

TEST_P(ModuleClassTest, HasItsDefaultObjectAndNoVTableHelperObject)
{
    UClass* const Class = GetParam().GetOrRegisterClass();
    // With false the getter does not create the object on demand, so null here would mean that
    // start-up had not made it.
    UObject* const DefaultObject = Class->GetDefaultObject(false);
    ASSERT_NE(DefaultObject, nullptr);
    EXPECT_EQ(DefaultObject->GetClass(), Class);
    // The default object lies in the package beside its class, under the class name with a
    // Default__ prefix, for example /Script/vusk.Default__vuskHUD.
    EXPECT_EQ(FindObjectByPath(FString(std::string_view(std::string("/Script/vusk.Default__") + GetParam().Name))),
              DefaultObject);
    // The module classes use the actor base's function for reporting references to the garbage
    // collector; comparing the addresses shows that none has put its own in its place.
    EXPECT_EQ(Class->ClassAddReferencedObjects, &AActor::AddReferencedObjects);
    FVTableHelper Helper;
    // The caller must be set, since it is called here, but it answers null instead of constructing
    // an object.
    EXPECT_EQ(Class->ClassVTableHelperCtorCaller(Helper), nullptr);
}

TEST(ModuleClasses, DeriveFromTheirEngineBases)
{
    EXPECT_EQ(AvuskCharacter::GetOrRegisterClass()->GetSuperClass(), ACharacter::GetOrRegisterClass());
    EXPECT_EQ(AvuskGameMode::GetOrRegisterClass()->GetSuperClass(), AGameModeBase::GetOrRegisterClass());
    EXPECT_EQ(AvuskHUD::GetOrRegisterClass()->GetSuperClass(), AHUD::GetOrRegisterClass());
    EXPECT_EQ(AvuskProjectile::GetOrRegisterClass()->GetSuperClass(), AActor::GetOrRegisterClass());
    for (const FModuleClass& Class : ModuleClasses)
    {
        // UObject as the within class puts no restriction on what kind of object may be the outer
        // of an instance.
        EXPECT_EQ(Class.GetOrRegisterClass()->ClassWithin, UObject::GetOrRegisterClass()) << Class.Name;
    }
}

// Compares whole lists, so an added, lost, doubled or moved member fails. A new reflected member
// has to be entered here at its place in the declaration.
TEST(ModuleClasses, MembersRunInDeclarationOrder)
{
    EXPECT_EQ(MemberNames(AvuskCharacter::GetOrRegisterClass()),
              (std::vector<std::string>{"Mesh1P", "FP_Gun", "FP_MuzzleLocation", "VR_Gun", "VR_MuzzleLocation",
                                        "FirstPersonCameraComponent", "R_MotionController", "L_MotionController",
                                        "BaseTurnRate", "BaseLookUpRate", "GunOffset", "ProjectileClass", "FireSound",
                                        "FireAnimation", "bUsingMotionControllers"}));
    // Properties ahead of the function; one of each, so the re-entered build
    // from OnHit's construction started no second build.
    EXPECT_EQ(MemberNames(AvuskProjectile::GetOrRegisterClass()),
              (std::vector<std::string>{"CollisionComp", "ProjectileMovement", "OnHit"}));
    // These two classes add no reflected members of their own; what they inherit is not part of
    // the list.
    EXPECT_TRUE(MemberNames(AvuskGameMode::GetOrRegisterClass()).empty());
    EXPECT_TRUE(MemberNames(AvuskHUD::GetOrRegisterClass()).empty());
}

// Looks at the function object itself; the flags of its parameters are checked in
// ProjectilePropertiesAndOnHitParametersCarryTheirFlags.
TEST(ModuleClasses, OnHitIsBuiltOnceInsideTheProjectileClass)
{
    UClass* const Projectile = AvuskProjectile::GetOrRegisterClass();
    UFunction* const OnHit = Projectile->FindFunctionByName(FName("OnHit"));
    ASSERT_NE(OnHit, nullptr);
    // Asking for the build again returns the existing function, so there is one object for the
    // name lookup and for direct callers.
    EXPECT_EQ(AvuskProjectile::BuildOnHitFunction(), OnHit);
    EXPECT_EQ(OnHit->GetOuter(), Projectile);
    EXPECT_EQ(OnHit->GetOwnerClass(), Projectile);
    EXPECT_EQ(static_cast<uint32>(OnHit->FunctionFlags), 0x00C20401u);
    EXPECT_EQ(OnHit->GetNativeFunc(), &AvuskProjectile::OnHitThunk);
    EXPECT_EQ(MemberNames(OnHit),
              (std::vector<std::string>{"HitComp", "OtherActor", "OtherComp", "NormalImpulse", "Hit"}));
    EXPECT_EQ(OnHit->GetNumParms(), 5);
    // Of the five parameters just Hit counts as an out parameter, because it is passed by
    // reference; the other four are passed by value.
    ASSERT_EQ(OnHit->GetOutParms().size(), 1u);
    EXPECT_EQ(Utf8(OnHit->GetOutParms()[0]->GetName()), "Hit");
}

// What a reflected property should look like. ExpectProperties finds the property by Name and
// compares the rest.
struct FExpectedProperty
{
    const char* Name;
    // A getter, not a class pointer, so that the class is looked up when the test runs and not
    // when the table is initialised.
    UClass* (*PropertyKind)();
    EPropertyFlags Flags;
    // The class an object reference holds, a class reference's meta-class, a
    // structure's structure.
    UObject* (*Referenced)();
};

// Wraps a getter so that its result becomes a UObject pointer. The getters for classes and
// structures return different pointer types, and function pointers do not convert along with their
// return types, so they could not share the Referenced field directly.
template <auto Function>
UObject* Referenced()
{
    return Function();
}

// Brings the three kinds of reference down to one pointer that can be compared with the table.
const UObject* ReferencedBy(const UProperty* Property)
{
    // Has to come before the object case, because a class property is an object property as well.
    // For ProjectileClass the object case would answer UClass, the type of the value held, instead
    // of the projectile class that limits it.
    if (const UClassProperty* const Class = Cast<UClassProperty>(Property))
    {
        return Class->MetaClass;
    }
    if (const UObjectProperty* const Object = Cast<UObjectProperty>(Property))
    {
        return Object->PropertyClass;
    }
    if (const UStructProperty* const Struct = Cast<UStructProperty>(Property))
    {
        return Struct->Struct;
    }
    // Floats and bit flags refer to nothing; their rows have a null Referenced, which
    // ExpectProperties turns into the same null.
    return nullptr;
}

// The array is taken by reference so that its length is deduced from the table. Properties of
// Owner that the table leaves out are not noticed here; the member lists in
// MembersRunInDeclarationOrder cover those.
template <size_t Count>
void ExpectProperties(const UStruct* Owner, const FExpectedProperty (&Expected)[Count])
{
    for (const FExpectedProperty& Property : Expected)
    {
        const UProperty* const Found = Owner->FindPropertyByName(FName(Property.Name));
        // A fatal assertion leaves just this function: the remaining rows are skipped, but the
        // calling test goes on.
        ASSERT_NE(Found, nullptr) << Property.Name;
        EXPECT_EQ(Found->GetClass(), Property.PropertyKind()) << Property.Name;
        // Compared as a whole, so an unexpected extra flag is a failure too.
        EXPECT_EQ(Found->PropertyFlags, Property.Flags) << Property.Name;
        EXPECT_EQ(Found->GetFlags(), RF_Public | RF_Transient | RF_MarkAsNative) << Property.Name;
        // None of the listed members is a fixed-size array.
        EXPECT_EQ(Found->ArrayDim, 1) << Property.Name;
        EXPECT_EQ(ReferencedBy(Found), Property.Referenced ? Property.Referenced() : nullptr) << Property.Name;
    }
}

constexpr auto ObjectKind = &UObjectProperty::GetOrRegisterClass;
constexpr auto StructKind = &UStructProperty::GetOrRegisterClass;

TEST(ModuleClasses, CharacterPropertiesCarryTheirKindsAndExposureFlags)
{
    // For components that can be inspected on the class defaults but not on placed instances, and
    // that are not visible to Blueprints. EditConst keeps the reference itself from being replaced
    // in the editor.
    constexpr EPropertyFlags ComponentOnDefaults = CPF_Edit | CPF_ExportObject | CPF_DisableEditOnInstance |
                                                   CPF_EditConst | CPF_InstancedReference |
                                                   CPF_NativeAccessSpecifierPrivate;
    // Differs from the set above in that instances show the component too and Blueprints may read
    // it, though not assign it.
    constexpr EPropertyFlags ComponentEverywhere = CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject |
                                                   CPF_BlueprintReadOnly | CPF_EditConst | CPF_InstancedReference |
                                                   CPF_NativeAccessSpecifierPrivate;
    // Shown in the editor and to Blueprints, but changeable in neither; C++ code and direct
    // property writes are not bound by this.
    constexpr EPropertyFlags ReadOnlyValue =
        CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_EditConst | CPF_NativeAccessSpecifierPublic;
    constexpr EPropertyFlags EditableValue = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;
    // The wrapper flag marks a member declared through a class-reference template instead of a
    // bare UClass pointer.
    constexpr EPropertyFlags ClassOnDefaults =
        CPF_Edit | CPF_DisableEditOnInstance | CPF_UObjectWrapper | CPF_NativeAccessSpecifierPublic;
    constexpr auto SkeletalMesh = &Referenced<&USkeletalMeshComponent::GetOrRegisterClass>;
    constexpr auto Scene = &Referenced<&USceneComponent::GetOrRegisterClass>;
    constexpr auto MotionController = &Referenced<&UMotionControllerComponent::GetOrRegisterClass>;
    const FExpectedProperty Expected[] = {
        {"Mesh1P", ObjectKind, ComponentOnDefaults, SkeletalMesh},
        {"FP_Gun", ObjectKind, ComponentOnDefaults, SkeletalMesh},
        {"FP_MuzzleLocation", ObjectKind, ComponentOnDefaults, Scene},
        {"VR_Gun", ObjectKind, ComponentOnDefaults, SkeletalMesh},
        {"VR_MuzzleLocation", ObjectKind, ComponentOnDefaults, Scene},
        {"FirstPersonCameraComponent", ObjectKind, ComponentEverywhere,
         &Referenced<&UCameraComponent::GetOrRegisterClass>},
        {"R_MotionController", ObjectKind, ComponentEverywhere, MotionController},
        {"L_MotionController", ObjectKind, ComponentEverywhere, MotionController},
        {"BaseTurnRate", &UFloatProperty::GetOrRegisterClass, ReadOnlyValue, nullptr},
        {"BaseLookUpRate", &UFloatProperty::GetOrRegisterClass, ReadOnlyValue, nullptr},
        {"GunOffset", StructKind, EditableValue, &Referenced<&TBaseStructure<FVector>::Get>},
        {"ProjectileClass", &UClassProperty::GetOrRegisterClass, ClassOnDefaults,
         &Referenced<&AvuskProjectile::GetOrRegisterClass>},
        {"FireSound", ObjectKind, EditableValue, &Referenced<&USoundBase::GetOrRegisterClass>},
        {"FireAnimation", ObjectKind, EditableValue, &Referenced<&UAnimMontage::GetOrRegisterClass>},
        {"bUsingMotionControllers", &UBoolProperty::GetOrRegisterClass, EditableValue, nullptr},
    };
    const UClass* const Character = AvuskCharacter::GetOrRegisterClass();
    ExpectProperties(Character, Expected);
    const auto* const ProjectileClass =
        static_cast<const UClassProperty*>(Character->FindPropertyByName(FName("ProjectileClass")));
    // A class reference names two classes: the value held is a UClass, while the meta-class,
    // checked through the table above, says which classes it may hold.
    EXPECT_EQ(ProjectileClass->PropertyClass, UClass::GetOrRegisterClass());
}

// ExpectProperties takes any structure, so the same check serves the members of the class and the
// parameters of its function.
TEST(ModuleClasses, ProjectilePropertiesAndOnHitParametersCarryTheirFlags)
{
    const FExpectedProperty Properties[] = {
        {"CollisionComp", ObjectKind,
         CPF_Edit | CPF_ExportObject | CPF_DisableEditOnInstance | CPF_EditConst | CPF_InstancedReference |
             CPF_NativeAccessSpecifierPrivate,
         &Referenced<&USphereComponent::GetOrRegisterClass>},
        {"ProjectileMovement", ObjectKind,
         CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject | CPF_BlueprintReadOnly | CPF_EditConst |
             CPF_InstancedReference | CPF_NativeAccessSpecifierPrivate,
         &Referenced<&UProjectileMovementComponent::GetOrRegisterClass>},
    };
    const UClass* const Projectile = AvuskProjectile::GetOrRegisterClass();
    ExpectProperties(Projectile, Properties);

    constexpr auto Primitive = &Referenced<&UPrimitiveComponent::GetOrRegisterClass>;
    // Component references carry the instanced flag and the plain actor reference does not. Hit is
    // a const reference, so it has the const flag together with the out and reference flags: it
    // travels by address like an out parameter although OnHit may not change it.
    const FExpectedProperty Parameters[] = {
        {"HitComp", ObjectKind, CPF_Parm | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic, Primitive},
        {"OtherActor", ObjectKind, CPF_Parm | CPF_NativeAccessSpecifierPublic,
         &Referenced<&AActor::GetOrRegisterClass>},
        {"OtherComp", ObjectKind, CPF_Parm | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic, Primitive},
        {"NormalImpulse", StructKind, CPF_Parm | CPF_NativeAccessSpecifierPublic,
         &Referenced<&TBaseStructure<FVector>::Get>},
        {"Hit", StructKind,
         CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ContainsInstancedReference |
             CPF_NativeAccessSpecifierPublic,
         &Referenced<&TBaseStructure<FHitResult>::Get>},
    };
    const UFunction* const OnHit = Projectile->FindFunctionByName(FName("OnHit"));
    ASSERT_NE(OnHit, nullptr);
    ExpectProperties(OnHit, Parameters);
    EXPECT_EQ(OnHit->GetFlags(), RF_Public | RF_Transient | RF_MarkAsNative);
    EXPECT_EQ(OnHit->RPCId, 0);
    EXPECT_EQ(OnHit->RPCResponseId, 0);
}

// Compares the place of the flag according to reflection with the place the compiler gave the
// bit-field. If they differed, access by name would change some other bit.
TEST(ModuleClasses, TheMotionControllerFlagIsTheLowestBitOfItsWord)
{
    UClass* const Class = AvuskCharacter::GetOrRegisterClass();
    const auto* const Flag =
        static_cast<const UBoolProperty*>(Class->FindPropertyByName(FName("bUsingMotionControllers")));
    ASSERT_NE(Flag, nullptr);
    // A bit-field shares its byte with other storage, so access has to go through a mask; a native
    // bool would own the whole byte.
    EXPECT_FALSE(Flag->IsNativeBool());
    EXPECT_EQ(Flag->ElementSize, 1);
    EXPECT_EQ(Flag->GetByteMask(), 1);
    EXPECT_EQ(Flag->GetFieldMask(), 1);

    // Setting the field in C++ changes exactly the probed byte, by its lowest bit.
    AvuskCharacter* const Character = NewObject<AvuskCharacter>();
    // A copy of the whole object, so that a change at any offset is seen and not just one at the
    // expected place.
    std::vector<uint8> Before(sizeof(AvuskCharacter));
    // The cast to void pointer states that a raw copy of a class type is intended; the bytes are
    // only compared, never used as an object.
    std::memcpy(Before.data(), static_cast<void*>(Character), Before.size());
    // This changes a byte only because a new character starts with the flag clear. If the
    // constructor set it, Changed would be empty and the assertion below would fail.
    Character->bUsingMotionControllers = 1;
    const uint8* const After = reinterpret_cast<const uint8*>(Character);
    std::vector<size_t> Changed;
    for (size_t Index = 0; Index < Before.size(); ++Index)
    {
        if (Before[Index] != After[Index])
        {
            Changed.push_back(Index);
        }
    }
    ASSERT_EQ(Changed.size(), 1u);
    // The property's offset leads to its storage in the object, and the byte offset leads from
    // there to the byte that holds the bit.
    EXPECT_EQ(Changed[0], static_cast<size_t>(Flag->GetOffset() + Flag->GetByteOffset()));
    // The exclusive or leaves the bits that differ; a result of 1 means the lowest bit changed and
    // its seven neighbours did not.
    EXPECT_EQ(After[Changed[0]] ^ Before[Changed[0]], 1);

    // Both directions are tried: a value set in C++ is read by reflection, then one cleared by
    // reflection is read in C++.
    EXPECT_TRUE(Flag->GetPropertyValue_InContainer(Character));
    Flag->SetPropertyValue_InContainer(Character, false);
    EXPECT_EQ(Character->bUsingMotionControllers, 0u);
}

// Writes through the property and reads through the C++ member, so a wrong offset shows as a value
// that never arrives.
TEST(ModuleClasses, PropertiesReadAndWriteByName)
{
    AvuskCharacter* const Character = NewObject<AvuskCharacter>();
    const UClass* const Class = Character->GetClass();

    const auto* const TurnRate = static_cast<const UFloatProperty*>(Class->FindPropertyByName(FName("BaseTurnRate")));
    TurnRate->SetPropertyValue_InContainer(Character, 45.f);
    EXPECT_EQ(Character->BaseTurnRate, 45.f);

    // Only Y changes, whatever the constructor put in the others.
    const FVector GunOffsetBefore = Character->GunOffset;
    const auto* const GunOffset = static_cast<const UStructProperty*>(Class->FindPropertyByName(FName("GunOffset")));
    const auto* const Y = static_cast<const UFloatProperty*>(GunOffset->Struct->FindPropertyByName(FName("Y")));
    // Nested access takes two steps. The outer property turns the character into the address of
    // its GunOffset, and that vector is the container for Y. Passing the character itself would
    // apply Y's small offset to the start of the object.
    Y->SetPropertyValue_InContainer(GunOffset->ContainerPtrToValuePtr(Character), 7.f);
    EXPECT_EQ(Character->GunOffset, FVector(GunOffsetBefore.X, 7.f, GunOffsetBefore.Z));

    const auto* const ProjectileClass =
        static_cast<const UClassProperty*>(Class->FindPropertyByName(FName("ProjectileClass")));
    ProjectileClass->SetObjectPropertyValue_InContainer(Character, AvuskProjectile::GetOrRegisterClass());
    EXPECT_EQ(Character->ProjectileClass.Get(), AvuskProjectile::GetOrRegisterClass());
    // A class that is not the meta-class or derived reads as empty.
    Character->ProjectileClass = AActor::GetOrRegisterClass();
    // AActor is the base of the projectile class and not derived from it, so the typed reference
    // does not hand it out. The check happens on reading, as the assignment above is accepted.
    EXPECT_EQ(Character->ProjectileClass.Get(), nullptr);

    // A name without a reflected property gives null, which callers have to expect.
    EXPECT_EQ(Class->FindPropertyByName(FName("TouchState")), nullptr);
    // Inherited properties are found through the base's chain.
    EXPECT_NE(Class->FindPropertyByName(FName("CapsuleComponent")), nullptr);
    // This one belongs to AActor, at least two steps up from the module's character, so the search
    // must go beyond the direct base.
    EXPECT_NE(Class->FindPropertyByName(FName("RootComponent")), nullptr);
}

TEST(StartupOrder, ModuleClassesRegisterInRecordOrder)
{
    // Class objects are made at registration, so their slots tell the order.
    std::vector<int32> Slots;
    for (const FModuleClass& Class : ModuleClasses)
    {
        // These lookups create nothing, as the classes exist since start-up; the numbers were
        // given out at registration.
        Slots.push_back(Class.GetOrRegisterClass()->GetUniqueID());
    }
    EXPECT_TRUE(std::is_sorted(Slots.begin(), Slots.end()));

    // The second check is independent of slot numbers: it reads the names recorded for the
    // package, where each class is followed directly by its default object.
    const std::vector<FString> Names = GetCompiledInObjectNames(FString(TEXT("/Script/vusk")));
    std::vector<std::string> Utf8Names;
    for (const FString& Name : Names)
    {
        Utf8Names.push_back(Utf8(Name));
    }
    EXPECT_EQ(Utf8Names, (std::vector<std::string>{"vuskCharacter", "Default__vuskCharacter", "vuskGameMode",
                                                   "Default__vuskGameMode", "vuskHUD", "Default__vuskHUD",
                                                   "vuskProjectile", "Default__vuskProjectile"}));
}

// The checksums are compared with the package descriptor and not with literal values, so a change
// to the module's declarations does not require an edit here.
TEST(StartupOrder, TheModulePackageIsCompiledInWithItsChecksums)
{
    UPackage* const Package = FindPackage(FString(TEXT("/Script/vusk")));
    ASSERT_NE(Package, nullptr);
    EXPECT_EQ(Package, AvuskCharacter::GetOrRegisterClass()->GetOuter());
    EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
    // A rooted package is kept by the garbage collector even when nothing else refers to it.
    EXPECT_TRUE(Package->IsRooted());
    const FPackageDescriptor& Descriptor = GetScriptPackageDescriptor();
    // A zero checksum could not be told from an identifier that was left unset.
    EXPECT_NE(Descriptor.BodyChecksum, 0u);
    EXPECT_NE(Descriptor.DeclarationsChecksum, 0u);
    // The two must differ for the next two comparisons to notice if they were stored in swapped
    // order.
    EXPECT_NE(Descriptor.BodyChecksum, Descriptor.DeclarationsChecksum);
    EXPECT_EQ(Package->Guid[0], Descriptor.BodyChecksum);
    EXPECT_EQ(Package->Guid[1], Descriptor.DeclarationsChecksum);
    // The checksums fill the first two words of the identifier, and the other two stay zero.
    EXPECT_EQ(Package->Guid[2], 0u);
    EXPECT_EQ(Package->Guid[3], 0u);
}

} // namespace
