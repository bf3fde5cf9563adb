// Registration and reflection of AvuskCharacter.
#include "reflection/vuskPackage.h"
#include "vuskCharacter.h"
#include "vuskProjectile.h"

#include "gameplay/AnimMontage.h"
#include "gameplay/CameraComponent.h"
#include "gameplay/MotionControllerComponent.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "gameplay/SoundBase.h"
#include "world/CoreStructs.h"
#include "world/SceneComponent.h"

#include <cstddef>
#include <iterator>

namespace
{
// The character registers with its base's flags and configuration.
constexpr EClassFlags RegistrationFlags = CLASS_Intrinsic;
// What the built class must carry, as opposed to RegistrationFlags, which it carries from
// registration on.
constexpr EClassFlags DescriptorFlags = CLASS_HasInstancedReference | CLASS_Native | CLASS_MatchedSerializers;
// Pins the numeric values, so a changed flag constant or an edited list stops the build instead of
// silently changing the class.
static_assert(RegistrationFlags == 0x10000000 && DescriptorFlags == 0x008000A0);
// Each registration flag other than CLASS_Intrinsic has to appear in the descriptor flags too.
// Here nothing is left after CLASS_Intrinsic is masked out, so the test guards flags added later.
static_assert((RegistrationFlags & ~CLASS_Intrinsic & ~DescriptorFlags) == 0);

// The five ways the character exposes its properties.
constexpr EPropertyFlags ComponentOnDefaults = CPF_Edit | CPF_ExportObject | CPF_DisableEditOnInstance | CPF_EditConst |
                                               CPF_InstancedReference | CPF_NativeAccessSpecifierPrivate;
// Unlike ComponentOnDefaults, this set leaves out CPF_DisableEditOnInstance and adds read-only
// access from blueprints. CPF_EditConst stays in both, so the component reference itself is shown
// but not replaced.
constexpr EPropertyFlags ComponentEverywhere = CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject |
                                               CPF_BlueprintReadOnly | CPF_EditConst | CPF_InstancedReference |
                                               CPF_NativeAccessSpecifierPrivate;
// Visible in the editor and to blueprints, yet changed by neither: CPF_EditConst closes the first
// and CPF_BlueprintReadOnly the second.
constexpr EPropertyFlags ReadOnlyValue =
    CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_EditConst | CPF_NativeAccessSpecifierPublic;
// ReadOnlyValue without its two restrictions, so both the editor and blueprints may write the
// property.
constexpr EPropertyFlags EditableValue = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;
// Editable on the class defaults but not on a placed instance. CPF_UObjectWrapper marks a property
// whose C++ type wraps the object pointer.
constexpr EPropertyFlags ClassOnDefaults =
    CPF_Edit | CPF_DisableEditOnInstance | CPF_UObjectWrapper | CPF_NativeAccessSpecifierPublic;
} // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Holds the constant descriptors from which the class's properties are built. The character is not
// a standard-layout type, so offsetof on it draws the warning silenced around this block.
template <>
struct TClassReflection<AvuskCharacter>
{
    using T = AvuskCharacter;

    // The inner braces hold what all property kinds share: name, flags, kind and object flags.
    // After them come the member's offset and a pointer to the function that yields its class.
    // Only the function's address is stored, so the descriptor stays a compile-time constant and
    // registers no class by itself.
    static constexpr FObjectPropertyDescriptor Mesh1P{
        {"Mesh1P", nullptr, ComponentOnDefaults, EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
        offsetof(T, Mesh1P),
        &USkeletalMeshComponent::GetOrRegisterClass};
    static constexpr FObjectPropertyDescriptor FP_Gun{
        {"FP_Gun", nullptr, ComponentOnDefaults, EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
        offsetof(T, FP_Gun),
        &USkeletalMeshComponent::GetOrRegisterClass};
    // A muzzle is a plain scene component, a position and rotation without a mesh, so its declared
    // class is USceneComponent.
    static constexpr FObjectPropertyDescriptor FP_MuzzleLocation{
        {"FP_MuzzleLocation", nullptr, ComponentOnDefaults, EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
        offsetof(T, FP_MuzzleLocation),
        &USceneComponent::GetOrRegisterClass};
    static constexpr FObjectPropertyDescriptor VR_Gun{
        {"VR_Gun", nullptr, ComponentOnDefaults, EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
        offsetof(T, VR_Gun),
        &USkeletalMeshComponent::GetOrRegisterClass};
    static constexpr FObjectPropertyDescriptor VR_MuzzleLocation{
        {"VR_MuzzleLocation", nullptr, ComponentOnDefaults, EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
        offsetof(T, VR_MuzzleLocation),
        &USceneComponent::GetOrRegisterClass};
    static constexpr FObjectPropertyDescriptor FirstPersonCameraComponent{
        {"FirstPersonCameraComponent", nullptr, ComponentEverywhere, EPropertyGenFlags::Object, vuskMemberObjectFlags,
         1},
        offsetof(T, FirstPersonCameraComponent),
        &UCameraComponent::GetOrRegisterClass};
    static constexpr FObjectPropertyDescriptor R_MotionController{
        {"R_MotionController", nullptr, ComponentEverywhere, EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
        offsetof(T, R_MotionController),
        &UMotionControllerComponent::GetOrRegisterClass};
    static constexpr FObjectPropertyDescriptor L_MotionController{
        {"L_MotionController", nullptr, ComponentEverywhere, EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
        offsetof(T, L_MotionController),
        &UMotionControllerComponent::GetOrRegisterClass};
    // A float needs no class or struct getter; the offset completes the descriptor.
    static constexpr FFloatPropertyDescriptor BaseTurnRate{
        {"BaseTurnRate", nullptr, ReadOnlyValue, EPropertyGenFlags::Float, vuskMemberObjectFlags, 1},
        offsetof(T, BaseTurnRate)};
    static constexpr FFloatPropertyDescriptor BaseLookUpRate{
        {"BaseLookUpRate", nullptr, ReadOnlyValue, EPropertyGenFlags::Float, vuskMemberObjectFlags, 1},
        offsetof(T, BaseLookUpRate)};
    // The struct getter takes the place of the class getter, again as an address that is not
    // called here.
    static constexpr FStructPropertyDescriptor GunOffset{
        {"GunOffset", nullptr, EditableValue, EPropertyGenFlags::Struct, vuskMemberObjectFlags, 1},
        offsetof(T, GunOffset),
        &TBaseStructure<FVector>::Get};
    // Two getters are needed: one for the class that limits the choice, AvuskProjectile, and one
    // for UClass, the type of the object the property refers to.
    static constexpr FClassPropertyDescriptor ProjectileClass{
        {"ProjectileClass", nullptr, ClassOnDefaults, EPropertyGenFlags::Class, vuskMemberObjectFlags, 1},
        offsetof(T, ProjectileClass),
        &AvuskProjectile::GetOrRegisterClass,
        &UClass::GetOrRegisterClass};
    static constexpr FObjectPropertyDescriptor FireSound{
        {"FireSound", nullptr, EditableValue, EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
        offsetof(T, FireSound),
        &USoundBase::GetOrRegisterClass};
    static constexpr FObjectPropertyDescriptor FireAnimation{
        {"FireAnimation", nullptr, EditableValue, EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
        offsetof(T, FireAnimation),
        &UAnimMontage::GetOrRegisterClass};
    // A bit-field has no address for offsetof to take. The descriptor therefore gives the size of
    // the whole owner and a function that sets the bit, so that the bit can be found by looking
    // for what changed.
    static constexpr FBoolPropertyDescriptor bUsingMotionControllers{
        {"bUsingMotionControllers", nullptr, EditableValue, EPropertyGenFlags::Bool, vuskMemberObjectFlags, 1},
        1,
        sizeof(T),
        &T::SetUsingMotionControllersBit};

    // Listed from the last declared member to the first. A new member goes in at the place that
    // mirrors its declaration, not simply at the end.
    static constexpr const FPropertyDescriptor* Properties[] = {&bUsingMotionControllers,
                                                                &FireAnimation,
                                                                &FireSound,
                                                                &ProjectileClass,
                                                                &GunOffset,
                                                                &BaseLookUpRate,
                                                                &BaseTurnRate,
                                                                &L_MotionController,
                                                                &R_MotionController,
                                                                &FirstPersonCameraComponent,
                                                                &VR_MuzzleLocation,
                                                                &VR_Gun,
                                                                &FP_MuzzleLocation,
                                                                &FP_Gun,
                                                                &Mesh1P};
    // Eight components, two rates, the offset, the projectile class, the sound, the animation and
    // the flag make 15. The number has to be changed along with the list.
    static_assert(std::size(Properties) == 15);
    // The check begins with sizeof(T) as its bound, so the first offset must lie inside the object
    // and each later one strictly below its predecessor. Two entries with the same offset fail as
    // well. The boolean, whose offset reads as -1, is passed over.
    static_assert(vuskReflectionChecks::IsLastDeclaredFirst(Properties, sizeof(T)));
    // SetUsingMotionControllersBit treats its block as a whole character, so a block sized for
    // anything smaller would be written past its end.
    static_assert(bUsingMotionControllers.SizeOfOuter == sizeof(T));

    // Covers name, size, flags and every listed property with its offset, so moving a member
    // changes the checksum even when its name and flags stay the same.
    static constexpr uint32 VersionChecksum =
        vuskReflectionChecks::Checksum("vuskCharacter", sizeof(T), DescriptorFlags, Properties);
};
#pragma GCC diagnostic pop

// Defines the class's registration functions but does not fix its place among the module's
// classes; that order comes from the calls to AddCompiledInClass in the package's unit.
DEFINE_REFLECTED_CLASS(AvuskCharacter, vuskClassPackage,
                       {.RegistrationFlags = RegistrationFlags,
                        .ConfigName = TEXT("Game"),
                        .DescriptorFlags = DescriptorFlags,
                        .DescriptorConfigName = "Game",
                        .Properties = TClassReflection<AvuskCharacter>::Properties,
                        .VersionChecksum = TClassReflection<AvuskCharacter>::VersionChecksum})

// The engine runs this on a zero-filled block, not on a constructed
// character, to find where the flag lies.
__attribute__((no_sanitize("vptr"))) void AvuskCharacter::SetUsingMotionControllersBit(void* Object)
{
    // A plain store to the one bit. Nothing here may call a virtual function or follow a member
    // pointer, because in a zero-filled block these are all null.
    static_cast<AvuskCharacter*>(Object)->bUsingMotionControllers = 1;
}
