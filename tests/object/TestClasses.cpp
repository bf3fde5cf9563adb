#include "TestClasses.h"

#include "ObjectTestSupport.h"
#include "object/EngineClass.h"
#include "object/Function.h"
#include "object/Stack.h"
#include "vuskCharacter.h"
#include "world/Actor.h"
#include "world/CoreStructs.h"
#include "world/EnginePackage.h"
#include "world/PrimitiveComponent.h"

#include <cstddef>
#include <iterator>

// The descriptors below take offsets in classes with virtual functions.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace
{
std::vector<FStartupSnapshot>& Snapshots()
{
    static std::vector<FStartupSnapshot> List;
    return List;
}

void TakeSnapshot(const std::string& Event)
{
    Snapshots().push_back({Event, AvuskCharacter::GetOrRegisterClass()->HasAnyClassFlags(CLASS_Constructed),
                           AvuskCharacter::GetOrRegisterClass()->GetDefaultObject(false) != nullptr,
                           AActor::GetOrRegisterClass()->GetDefaultObject(false) != nullptr,
                           UObject::GetOrRegisterClass()->GetDefaultObject(false) != nullptr});
}

const TCHAR* GetTestPackageName()
{
    return TEXT("/Script/ObjectTests");
}

constexpr FPackageDescriptor TestPackageDescriptor{"/Script/ObjectTests", nullptr, 0, PKG_CompiledIn, 0, 0};
UPackage* TestPackage = nullptr;

UPackage* BuildTestPackage()
{
    if (!TestPackage)
    {
        BuildPackageFromDescriptor(TestPackage, TestPackageDescriptor);
    }
    return TestPackage;
}

constexpr FEngineClassParams TestClassParams(const TCHAR* NameWithPrefix)
{
    return {
        &GetTestPackageName,         NameWithPrefix, CLASS_Intrinsic, TEXT("Engine"), &UObject::AddReferencedObjects,
        &UObject::GetOrRegisterClass};
}
} // namespace

const std::vector<FStartupSnapshot>& GetStartupSnapshots()
{
    return Snapshots();
}

// The probes: each records when it is built and when its default object is made.

UStartupProbe::UStartupProbe()
{
    if (HasAnyFlags(RF_ClassDefaultObject))
    {
        TakeSnapshot("default object of another package");
    }
}

namespace
{
constexpr FEngineClassParams StartupProbeParams = TestClassParams(TEXT("UStartupProbe"));
constexpr FClassDescriptor StartupProbeDescriptor =
    MakeEngineClassDescriptor<UStartupProbe, &BuildTestPackage>(CLASS_Native);
const TEngineClassRegistrant<UStartupProbe> StartupProbeRegistrant(StartupProbeParams);
} // namespace

UClass* UStartupProbe::RegisterOnFirstCall()
{
    return TEngineClass<UStartupProbe>::Register(StartupProbeParams, RegisteredClass);
}

UClass* UStartupProbe::BuildReflectedClass()
{
    if (!TEngineClass<UStartupProbe>::BuiltClass)
    {
        TakeSnapshot("build");
    }
    return TEngineClass<UStartupProbe>::Build(StartupProbeDescriptor);
}

void UStartupProbe::ConstructInPlace(const FObjectInitializer& ObjectInitializer)
{
    ConstructDefaultInPlace<UStartupProbe>(ObjectInitializer);
}

void UStartupProbe::RegisterNativeFunctions() {}

UEngineStartupProbe::UEngineStartupProbe()
{
    if (HasAnyFlags(RF_ClassDefaultObject))
    {
        TakeSnapshot("default object of /Script/Engine");
    }
}

namespace
{
constexpr FEngineClassParams EngineStartupProbeParams{
    &GetEnginePackageName, TEXT("UEngineStartupProbe"),    CLASS_Intrinsic,
    TEXT("Engine"),        &UObject::AddReferencedObjects, &UObject::GetOrRegisterClass};
constexpr FClassDescriptor EngineStartupProbeDescriptor =
    MakeEngineClassDescriptor<UEngineStartupProbe, &BuildEnginePackage>(CLASS_Native);
const TEngineClassRegistrant<UEngineStartupProbe> EngineStartupProbeRegistrant(EngineStartupProbeParams);
} // namespace

UClass* UEngineStartupProbe::RegisterOnFirstCall()
{
    return TEngineClass<UEngineStartupProbe>::Register(EngineStartupProbeParams, RegisteredClass);
}

UClass* UEngineStartupProbe::BuildReflectedClass()
{
    if (!TEngineClass<UEngineStartupProbe>::BuiltClass)
    {
        TakeSnapshot("build");
    }
    return TEngineClass<UEngineStartupProbe>::Build(EngineStartupProbeDescriptor);
}

void UEngineStartupProbe::ConstructInPlace(const FObjectInitializer& ObjectInitializer)
{
    ConstructDefaultInPlace<UEngineStartupProbe>(ObjectInitializer);
}

void UEngineStartupProbe::RegisterNativeFunctions() {}

// The hit reader.

UHitReader::UHitReader() = default;

void UHitReader::ReadHit(UPrimitiveComponent* HitComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                         FVector NormalImpulse, const FHitResult& Hit)
{
    Reading.Self = this;
    Reading.HitComp = HitComp;
    Reading.OtherActor = OtherActor;
    Reading.OtherComp = OtherComp;
    Reading.NormalImpulse = NormalImpulse;
    Reading.Hit = &Hit;
    Reading.HitValue = Hit;
    ++Reading.Calls;
    ++TotalCalls;
}

void UHitReader::ReadHitThunk(UObject* Context, FFrame& Stack, void*)
{
    UPrimitiveComponent* HitComp = nullptr;
    Stack.StepCompiledIn(&HitComp);
    AActor* OtherActor = nullptr;
    Stack.StepCompiledIn(&OtherActor);
    UPrimitiveComponent* OtherComp = nullptr;
    Stack.StepCompiledIn(&OtherComp);
    FVector NormalImpulse;
    Stack.StepCompiledIn(&NormalImpulse);
    FHitResult HitTemporary;
    const FHitResult& Hit = Stack.StepCompiledInRef(&HitTemporary);
    if (Stack.Code)
    {
        ++Stack.Code;
    }
    static_cast<UHitReader*>(Context)->ReadHit(HitComp, OtherActor, OtherComp, NormalImpulse, Hit);
}

namespace
{
constexpr FObjectPropertyDescriptor HitCompParm =
    EngineObjectProperty("HitComp", CPF_Parm | CPF_InstancedReference, offsetof(FOnHitParms, HitComp),
                         &UPrimitiveComponent::GetOrRegisterClass);
constexpr FObjectPropertyDescriptor OtherActorParm =
    EngineObjectProperty("OtherActor", CPF_Parm, offsetof(FOnHitParms, OtherActor), &AActor::GetOrRegisterClass);
constexpr FObjectPropertyDescriptor OtherCompParm =
    EngineObjectProperty("OtherComp", CPF_Parm | CPF_InstancedReference, offsetof(FOnHitParms, OtherComp),
                         &UPrimitiveComponent::GetOrRegisterClass);
constexpr FStructPropertyDescriptor NormalImpulseParm = EngineStructProperty(
    "NormalImpulse", CPF_Parm, offsetof(FOnHitParms, NormalImpulse), &TBaseStructure<FVector>::Get);
constexpr FStructPropertyDescriptor HitParm =
    EngineStructProperty("Hit", CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm, offsetof(FOnHitParms, Hit),
                         &TBaseStructure<FHitResult>::Get);
constexpr const FPropertyDescriptor* HitParms[] = {&HitParm, &NormalImpulseParm, &OtherCompParm, &OtherActorParm,
                                                   &HitCompParm};

constexpr FFunctionDescriptor ReadHitDescriptor{&AsDependency<&UHitReader::BuildReflectedClass>,
                                                nullptr,
                                                "ReadHit",
                                                nullptr,
                                                nullptr,
                                                sizeof(FOnHitParms),
                                                HitParms,
                                                static_cast<int32>(std::size(HitParms)),
                                                EngineMemberObjectFlags,
                                                FUNC_Native | FUNC_Final | FUNC_Public | FUNC_HasOutParms,
                                                0,
                                                0};
UFunction* ReadHitFunction = nullptr;

constexpr FClassFunctionLink HitReaderLinks[] = {{&UHitReader::BuildReadHitFunction, "ReadHit"}};
constexpr FDependencyFunction HitReaderDependencies[] = {&AsDependency<&UObject::BuildReflectedClass>,
                                                         &AsDependency<&BuildTestPackage>};
constexpr FClassDescriptor HitReaderDescriptor{&UHitReader::GetOrRegisterClass,
                                               nullptr,
                                               {false},
                                               HitReaderDependencies,
                                               HitReaderLinks,
                                               nullptr,
                                               nullptr,
                                               2,
                                               1,
                                               0,
                                               0,
                                               CLASS_Native};
constexpr FEngineClassParams HitReaderParams = TestClassParams(TEXT("UHitReader"));
constexpr FNameNativePtrPair HitReaderNatives[] = {{"ReadHit", &UHitReader::ReadHitThunk}};
const TEngineClassRegistrant<UHitReader> HitReaderRegistrant(HitReaderParams);
} // namespace

UFunction* UHitReader::BuildReadHitFunction()
{
    if (!ReadHitFunction)
    {
        BuildFunctionFromDescriptor(ReadHitFunction, ReadHitDescriptor);
    }
    return ReadHitFunction;
}

UClass* UHitReader::RegisterOnFirstCall()
{
    return TEngineClass<UHitReader>::Register(HitReaderParams, RegisteredClass);
}

UClass* UHitReader::BuildReflectedClass()
{
    return TEngineClass<UHitReader>::Build(HitReaderDescriptor);
}

void UHitReader::ConstructInPlace(const FObjectInitializer& ObjectInitializer)
{
    ConstructDefaultInPlace<UHitReader>(ObjectInitializer);
}

void UHitReader::RegisterNativeFunctions()
{
    RegisterNativeFunctionTable(GetOrRegisterClass(), HitReaderNatives, 1);
}

// The class whose native function has no entry.

UUnboundNative::UUnboundNative() = default;

namespace
{
constexpr FFunctionDescriptor MissingDescriptor{&AsDependency<&UUnboundNative::BuildReflectedClass>,
                                                nullptr,
                                                "Missing",
                                                nullptr,
                                                nullptr,
                                                0,
                                                nullptr,
                                                0,
                                                EngineMemberObjectFlags,
                                                FUNC_Native | FUNC_Final | FUNC_Public,
                                                0,
                                                0};
UFunction* MissingFunction = nullptr;
constexpr FClassFunctionLink UnboundLinks[] = {{&UUnboundNative::BuildMissingFunction, "Missing"}};
constexpr FDependencyFunction UnboundDependencies[] = {&AsDependency<&UObject::BuildReflectedClass>,
                                                       &AsDependency<&BuildTestPackage>};
constexpr FClassDescriptor UnboundDescriptor{&UUnboundNative::GetOrRegisterClass,
                                             nullptr,
                                             {false},
                                             UnboundDependencies,
                                             UnboundLinks,
                                             nullptr,
                                             nullptr,
                                             2,
                                             1,
                                             0,
                                             0,
                                             CLASS_Native};
constexpr FEngineClassParams UnboundParams = TestClassParams(TEXT("UUnboundNative"));
} // namespace

UFunction* UUnboundNative::BuildMissingFunction()
{
    if (!MissingFunction)
    {
        BuildFunctionFromDescriptor(MissingFunction, MissingDescriptor);
    }
    return MissingFunction;
}

IMPLEMENT_ENGINE_CLASS(UUnboundNative, UnboundParams, UnboundDescriptor)

// The reference holder.

UReferenceHolder::UReferenceHolder() = default;

namespace
{
constexpr FObjectPropertyDescriptor HeldProperty =
    EngineObjectProperty("Held", CPF_Edit, offsetof(UReferenceHolder, Held), &UObject::GetOrRegisterClass);
constexpr const FPropertyDescriptor* HolderProperties[] = {&HeldProperty};
constexpr FClassDescriptor HolderDescriptor =
    MakeEngineClassDescriptor<UReferenceHolder, &BuildTestPackage>(CLASS_Native, HolderProperties, 1);
constexpr FEngineClassParams HolderParams = TestClassParams(TEXT("UReferenceHolder"));
} // namespace

IMPLEMENT_ENGINE_CLASS(UReferenceHolder, HolderParams, HolderDescriptor)

// The construction probe: an instance made in the transient package makes
// one subobject of its own class, which makes none.

UConstructionProbe::UConstructionProbe()
{
    InitializerObjectBefore = FObjectInitializer::Get().GetObj();
    if (!HasAnyFlags(RF_ClassDefaultObject | RF_DefaultSubObject))
    {
        Inner = CreateDefaultSubobject<UConstructionProbe>(TEXT("Inner"));
    }
    InitializerObjectAfter = FObjectInitializer::Get().GetObj();
}

namespace
{
constexpr FObjectPropertyDescriptor InnerProperty =
    EngineObjectProperty("Inner", CPF_ExportObject | CPF_InstancedReference, offsetof(UConstructionProbe, Inner),
                         &UConstructionProbe::GetOrRegisterClass);
constexpr const FPropertyDescriptor* ConstructionProbeProperties[] = {&InnerProperty};
constexpr FClassDescriptor ConstructionProbeDescriptor =
    MakeEngineClassDescriptor<UConstructionProbe, &BuildTestPackage>(CLASS_Native, ConstructionProbeProperties, 1);
constexpr FEngineClassParams ConstructionProbeParams = TestClassParams(TEXT("UConstructionProbe"));
} // namespace

IMPLEMENT_ENGINE_CLASS(UConstructionProbe, ConstructionProbeParams, ConstructionProbeDescriptor)
