// Registration and reflection of AvuskProjectile, with its one native
// function, OnHit.
#include "reflection/vuskPackage.h"
#include "vuskProjectile.h"

#include "object/Stack.h"
#include "world/CoreStructs.h"
#include "world/HitResult.h"
#include "world/PrimitiveComponent.h"
#include "world/ProjectileMovementComponent.h"
#include "world/SphereComponent.h"

#include <cstddef>
#include <iterator>

namespace
{
// Null until BuildOnHitFunction first runs; from then on it holds the one function object that all
// later calls return.
UFunction* OnHitFunction = nullptr;

constexpr EClassFlags RegistrationFlags = CLASS_Intrinsic;
constexpr EClassFlags DescriptorFlags = CLASS_HasInstancedReference | CLASS_Native | CLASS_MatchedSerializers;
// Fixes both values at compile time, so an edit to either list has to be made here as well.
static_assert(RegistrationFlags == 0x10000000 && DescriptorFlags == 0x008000A0);
static_assert((RegistrationFlags & ~CLASS_Intrinsic & ~DescriptorFlags) == 0);

// FUNC_HasOutParms belongs with Hit, the one parameter described with CPF_OutParm. If Hit were
// passed by value, both would have to go.
constexpr EFunctionFlags OnHitFunctionFlags =
    FUNC_HasDefaults | FUNC_HasOutParms | FUNC_Public | FUNC_Native | FUNC_Final;
static_assert(OnHitFunctionFlags == 0x00C20401);

// The hit event hands its own parameter block to OnHit unchanged.
static_assert(sizeof(FOnHitParms) == sizeof(FComponentHitSignature::FParms) &&
              offsetof(FOnHitParms, Hit) == offsetof(FComponentHitSignature::FParms, Hit));

// Ties the reflected name to the native entry point. The same name is spelled out in
// OnHitDescriptor and in FunctionLinks, so a rename has to touch all three.
constexpr FNameNativePtrPair NativeFunctions[] = {{"OnHit", &AvuskProjectile::OnHitThunk}};
} // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Two groups of descriptors live here, and their offsets count from different starts: the
// properties from the projectile itself, the parameters from the block FOnHitParms.
template <>
struct TClassReflection<AvuskProjectile>
{
    using T = AvuskProjectile;

    static constexpr FObjectPropertyDescriptor CollisionComp{{"CollisionComp", nullptr,
                                                              CPF_Edit | CPF_ExportObject | CPF_DisableEditOnInstance |
                                                                  CPF_EditConst | CPF_InstancedReference |
                                                                  CPF_NativeAccessSpecifierPrivate,
                                                              EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
                                                             offsetof(T, CollisionComp),
                                                             &USphereComponent::GetOrRegisterClass};
    // Unlike CollisionComp, this component is visible to blueprints, read-only, and lacks
    // CPF_DisableEditOnInstance.
    static constexpr FObjectPropertyDescriptor ProjectileMovement{
        {"ProjectileMovement", nullptr,
         CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject | CPF_BlueprintReadOnly | CPF_EditConst |
             CPF_InstancedReference | CPF_NativeAccessSpecifierPrivate,
         EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
        offsetof(T, ProjectileMovement),
        &UProjectileMovementComponent::GetOrRegisterClass};

    static constexpr const FPropertyDescriptor* Properties[] = {&ProjectileMovement, &CollisionComp};
    static_assert(std::size(Properties) == 2);
    // ProjectileMovement is declared after CollisionComp, so its offset must be the higher one.
    // Swapping the two in the list stops the build.
    static_assert(vuskReflectionChecks::IsLastDeclaredFirst(Properties, sizeof(T)));

    // The first of the parameters. CPF_Parm sets them apart from member properties, and the offset
    // is that of the field within FOnHitParms.
    static constexpr FObjectPropertyDescriptor HitComp{
        {"HitComp", nullptr, CPF_Parm | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic,
         EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
        offsetof(FOnHitParms, HitComp),
        &UPrimitiveComponent::GetOrRegisterClass};
    // An actor is no component, so CPF_InstancedReference, which both component parameters carry,
    // is absent here.
    static constexpr FObjectPropertyDescriptor OtherActor{{"OtherActor", nullptr,
                                                           CPF_Parm | CPF_NativeAccessSpecifierPublic,
                                                           EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
                                                          offsetof(FOnHitParms, OtherActor),
                                                          &AActor::GetOrRegisterClass};
    static constexpr FObjectPropertyDescriptor OtherComp{
        {"OtherComp", nullptr, CPF_Parm | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic,
         EPropertyGenFlags::Object, vuskMemberObjectFlags, 1},
        offsetof(FOnHitParms, OtherComp),
        &UPrimitiveComponent::GetOrRegisterClass};
    // Passed by value: no out or reference flag, so OnHitThunk reads it into a local of its own.
    static constexpr FStructPropertyDescriptor NormalImpulse{{"NormalImpulse", nullptr,
                                                              CPF_Parm | CPF_NativeAccessSpecifierPublic,
                                                              EPropertyGenFlags::Struct, vuskMemberObjectFlags, 1},
                                                             offsetof(FOnHitParms, NormalImpulse),
                                                             &TBaseStructure<FVector>::Get};
    // Describes a const reference. CPF_ReferenceParm and CPF_OutParm say that the caller's storage
    // is used, and CPF_ConstParm that the function does not write to it. OnHitThunk matches this
    // by fetching it with StepCompiledInRef.
    static constexpr FStructPropertyDescriptor Hit{{"Hit", nullptr,
                                                    CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm |
                                                        CPF_ContainsInstancedReference |
                                                        CPF_NativeAccessSpecifierPublic,
                                                    EPropertyGenFlags::Struct, vuskMemberObjectFlags, 1},
                                                   offsetof(FOnHitParms, Hit),
                                                   &TBaseStructure<FHitResult>::Get};

    // Last declared first, like the properties. OnHitThunk reads the same five in the opposite
    // order, so a new parameter has to be placed in both.
    static constexpr const FPropertyDescriptor* Parameters[] = {&Hit, &NormalImpulse, &OtherComp, &OtherActor,
                                                                &HitComp};
    static_assert(std::size(Parameters) == 5);
    // The owner is the parameter block this time, so its size is the upper bound for the offsets.
    static_assert(vuskReflectionChecks::IsLastDeclaredFirst(Parameters, sizeof(FOnHitParms)));

    // Describes OnHit for BuildOnHitFunction. The owning class is given as a function to call, not
    // as a pointer, since no class object exists when this constant is made. The block size and
    // the parameter count are derived from FOnHitParms and Parameters, so they follow changes
    // there.
    static constexpr FFunctionDescriptor OnHitDescriptor{&AsDependency<&T::BuildReflectedClass>,
                                                         nullptr,
                                                         "OnHit",
                                                         nullptr,
                                                         nullptr,
                                                         sizeof(FOnHitParms),
                                                         Parameters,
                                                         static_cast<int32>(std::size(Parameters)),
                                                         vuskMemberObjectFlags,
                                                         OnHitFunctionFlags,
                                                         0,
                                                         0};

    // Gives the class a builder for each of its functions, under the function's name.
    static constexpr FClassFunctionLink FunctionLinks[] = {{&T::BuildOnHitFunction, "OnHit"}};
    // A function with a builder but no native entry, or the reverse, makes the counts differ and
    // stops the build. The names themselves are not compared.
    static_assert(std::size(FunctionLinks) == std::size(NativeFunctions));

    // Folds the class and its function into one value. The OnHit part reuses the class checksum
    // with CLASS_None, as a function has no class flags; its own flags are added afterwards. A
    // change to a parameter's offset therefore changes the class's checksum too.
    static constexpr uint32 VersionChecksum =
        FDescriptorChecksum()
            .Add(vuskReflectionChecks::Checksum("vuskProjectile", sizeof(T), DescriptorFlags, Properties))
            .Add(vuskReflectionChecks::Checksum("OnHit", sizeof(FOnHitParms), CLASS_None, Parameters))
            .Add(static_cast<uint64>(OnHitFunctionFlags))
            .Get();
};
#pragma GCC diagnostic pop

// Besides the properties, this class hands over the function links and the native entry points,
// which must describe the same functions.
DEFINE_REFLECTED_CLASS(AvuskProjectile, vuskClassPackage,
                       {.RegistrationFlags = RegistrationFlags,
                        .ConfigName = TEXT("Game"),
                        .DescriptorFlags = DescriptorFlags,
                        .DescriptorConfigName = "Game",
                        .Properties = TClassReflection<AvuskProjectile>::Properties,
                        .FunctionLinks = TClassReflection<AvuskProjectile>::FunctionLinks,
                        .NativeFunctions = NativeFunctions,
                        .VersionChecksum = TClassReflection<AvuskProjectile>::VersionChecksum})

UFunction* AvuskProjectile::BuildOnHitFunction()
{
    // Built on first use, so whoever asks first pays for it and every later call gets the same
    // object.
    if (!OnHitFunction)
    {
        BuildFunctionFromDescriptor(OnHitFunction, TClassReflection<AvuskProjectile>::OnHitDescriptor);
    }
    return OnHitFunction;
}

// Bridges a reflected call to the C++ method: it takes the arguments from the frame one by one and
// passes them on. The result pointer stays unnamed because OnHit has no return value described.
void AvuskProjectile::OnHitThunk(UObject* Context, FFrame& Stack, void* const)
{
    // Each step moves the frame on to the next argument, so the reads must follow the declared
    // order: HitComp, OtherActor, OtherComp, NormalImpulse, Hit. Exchanging two of them would hand
    // OnHit the wrong values without any error.
    UPrimitiveComponent* HitComp = nullptr;
    Stack.StepCompiledIn(&HitComp);
    AActor* OtherActor = nullptr;
    Stack.StepCompiledIn(&OtherActor);
    UPrimitiveComponent* OtherComp = nullptr;
    Stack.StepCompiledIn(&OtherComp);
    FVector NormalImpulse;
    Stack.StepCompiledIn(&NormalImpulse);

    // The hit record is passed by reference: the caller's own record, when
    // the frame has one.
    FHitResult HitTemporary;
    // Hit may refer to HitTemporary, which therefore has to stay in scope until OnHit returns.
    const FHitResult& Hit = Stack.StepCompiledInRef(&HitTemporary);

    // Past the end-of-parameters token.
    if (Stack.Code)
    {
        // Only a call from script has code to advance. When the arguments come straight from a
        // parameter block, Code is null and there is no token to pass.
        ++Stack.Code;
    }
    // The cast is not checked: the context has to be an AvuskProjectile, which holds as long as
    // the function is called on objects of the class that owns it.
    static_cast<AvuskProjectile*>(Context)->OnHit(HitComp, OtherActor, OtherComp, NormalImpulse, Hit);
}
