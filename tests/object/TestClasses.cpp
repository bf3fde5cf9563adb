/*
 * Defines the probe classes the object tests work on, together with the descriptors that make
 * their members known to reflection. The two start-up probes enter themselves in the compiled-in
 * lists during static initialization; when the start-up pass builds them and makes their default
 * objects, they append to one shared list of snapshots that the tests read later. The remaining
 * classes record calls, construction or destruction in their own members, or simply carry
 * properties or a function. Functions are built on demand and kept in static pointers, so a
 * repeated request gives the same object.
 */
#include "TestClasses.h"

#include "ObjectTestSupport.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "object/ClassDefinition.h"
#include "object/EngineMembers.h"
#include "object/Function.h"
#include "object/Stack.h"
#include "support/TestClassPackage.h"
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
    // The values must stand in the field order of FStartupSnapshot. GetDefaultObject is asked with
    // false so that looking does not make the default object whose absence is being recorded.
    Snapshots().push_back({Event, AvuskCharacter::GetOrRegisterClass()->HasAnyClassFlags(CLASS_Constructed),
                           AvuskCharacter::GetOrRegisterClass()->GetDefaultObject(false) != nullptr,
                           AActor::GetOrRegisterClass()->GetDefaultObject(false) != nullptr,
                           UObject::GetOrRegisterClass()->GetDefaultObject(false) != nullptr});
}

constexpr char TestPackagePath[] = "/Script/ObjectTests";
constexpr FClassPackage TestClassPackage = VuskTest::TTestClassPackage<TestPackagePath>::Package;

// The probes' entries in the compiled-in lists build them through this, so
// that each records the moment of its own build.
template <class TProbe>
UClass* BuildObserved()
{
    // The snapshot comes before the build, which sets CLASS_Constructed. The check keeps a
    // repeated call from adding a second entry, since the order test expects exactly four
    // snapshots, one build and one default object for each of the two probes.
    if (!TProbe::GetOrRegisterClass()->HasAnyClassFlags(CLASS_Constructed))
    {
        TakeSnapshot("build");
    }
    return TProbe::BuildReflectedClass();
}

// Constructing one adds the class record and then queues the deferred build, with BuildObserved
// handed over in place of TProbe::BuildReflectedClass.
template <class TProbe>
struct TObservedClass
{
    TObservedClass()
    {
        FClassRecord& Record = TReflectedClass<TProbe>::Record;
        const TCHAR* const NameWithPrefix = TReflectedClass<TProbe>::NameWithPrefix;
        AddClassRecord(Record, NameWithPrefix, Record.ClassSize, Record.VersionChecksum);
        AddDeferredConstruction(&BuildObserved<TProbe>, &TProbe::GetOrRegisterClass, NameWithPrefix,
                                Record.PackageName(), false, nullptr, nullptr);
    }
};
} // namespace

const std::vector<FStartupSnapshot>& GetStartupSnapshots()
{
    return Snapshots();
}

// The probes: each records when it is built and when its default object is made.

UStartupProbe::UStartupProbe()
{
    // The constructor runs for every instance, so the flag picks out the default object. It is
    // already set at this point, before the constructor body runs.
    if (HasAnyFlags(RF_ClassDefaultObject))
    {
        TakeSnapshot("default object of another package");
    }
}

DEFINE_REFLECTED_CLASS(UStartupProbe, TestClassPackage, {})

namespace
{
const TObservedClass<UStartupProbe> StartupProbeEntry;
} // namespace

UEngineStartupProbe::UEngineStartupProbe()
{
    if (HasAnyFlags(RF_ClassDefaultObject))
    {
        TakeSnapshot("default object of /Script/Engine");
    }
}

// EngineClassPackage puts this probe in /Script/Engine, whose default objects come before those of
// UStartupProbe's package; that gives the third snapshot here and the fourth there.
DEFINE_REFLECTED_CLASS(UEngineStartupProbe, EngineClassPackage, {})

namespace
{
const TObservedClass<UEngineStartupProbe> EngineStartupProbeEntry;
} // namespace

// The hit reader.

UHitReader::UHitReader() = default;

// Keeps both the address and a copy of the hit: the address shows whether the argument came
// through by reference, and the copy can still be read once the caller's hit is gone.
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

// Unpacks a reflected call. The arguments are taken in the order ReadHit declares them, and each
// step moves the frame on, so swapping two of them would give both the wrong value.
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
    // HitTemporary lives until the end of this function, so the reference stays valid through
    // ReadHit even where it refers to the temporary and not to the caller's hit.
    const FHitResult& Hit = Stack.StepCompiledInRef(&HitTemporary);
    // When the call comes from bytecode, one more byte follows the arguments and is stepped over.
    // Without bytecode Code is null and must remain so.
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
// The list runs backwards, from Hit, the fifth parameter, to HitComp, the first, while
// ReadHitThunk reads them forwards.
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

// The link builds the UFunction and the pair supplies the thunk it calls; both must use the same
// name to meet.
constexpr FClassFunctionLink HitReaderLinks[] = {{&UHitReader::BuildReadHitFunction, "ReadHit"}};
constexpr FNameNativePtrPair HitReaderNatives[] = {{"ReadHit", &UHitReader::ReadHitThunk}};
} // namespace

UFunction* UHitReader::BuildReadHitFunction()
{
    if (!ReadHitFunction)
    {
        BuildFunctionFromDescriptor(ReadHitFunction, ReadHitDescriptor);
    }
    return ReadHitFunction;
}

IMPLEMENT_REFLECTED_CLASS(UHitReader, TestClassPackage,
                          {.FunctionLinks = HitReaderLinks, .NativeFunctions = HitReaderNatives})

// The class whose native function has no entry.

UUnboundNative::UUnboundNative() = default;

namespace
{
// FUNC_Native asks for a native entry, but the class is implemented with FunctionLinks alone. A
// NativeFunctions entry added there would take the case away.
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
} // namespace

UFunction* UUnboundNative::BuildMissingFunction()
{
    if (!MissingFunction)
    {
        BuildFunctionFromDescriptor(MissingFunction, MissingDescriptor);
    }
    return MissingFunction;
}

IMPLEMENT_REFLECTED_CLASS(UUnboundNative, TestClassPackage, {.FunctionLinks = UnboundLinks})

// The reference holder.

UReferenceHolder::UReferenceHolder() = default;

namespace
{
constexpr FObjectPropertyDescriptor HeldProperty =
    EngineObjectProperty("Held", CPF_Edit, offsetof(UReferenceHolder, Held), &UObject::GetOrRegisterClass);
constexpr const FPropertyDescriptor* HolderProperties[] = {&HeldProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(UReferenceHolder, TestClassPackage, {.Properties = HolderProperties})

std::vector<int32> UDestructionProbe::DestroyedAtEachBegin;
int32 UDestructionProbe::NumDestroyed = 0;

UDestructionProbe::UDestructionProbe() = default;

UDestructionProbe::~UDestructionProbe()
{
    ++NumDestroyed;
}

// Notes how many probes were already destroyed when this one began. Two probes that both begin
// before either is destroyed add 0 and 0 to a fresh list, while destroying the first one early
// would give 0 and 1.
void UDestructionProbe::BeginDestroy()
{
    DestroyedAtEachBegin.push_back(NumDestroyed);
    UObject::BeginDestroy();
}

IMPLEMENT_REFLECTED_CLASS(UDestructionProbe, TestClassPackage, {})

// The construction probe: an instance made in the transient package makes
// one subobject of its own class, which makes none.

UConstructionProbe::UConstructionProbe()
{
    // NeverWritten and NeverWrittenBytes must not be assigned here, since a test reads them to see
    // that the memory arrived zeroed.
    InitializerObjectBefore = FObjectInitializer::Get().GetObj();
    // Without the RF_DefaultSubObject test each Inner would make another Inner without end. The
    // instance asked for makes one, that one carries the flag, and the chain stops at two objects.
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
} // namespace

IMPLEMENT_REFLECTED_CLASS(UConstructionProbe, TestClassPackage, {.Properties = ConstructionProbeProperties})

// The base of content classes.

AContentBaseProbe::AContentBaseProbe()
{
    Arms = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Arms"));
    RootComponent = Arms;
}

void AContentBaseProbe::BeginPlay()
{
    Super::BeginPlay();
    Events.push_back("begin play");
}

// A struct can be given access to the private Arms, which offsetof needs and which constants at
// namespace scope could not have. The specialization must stand before the first use of
// TClassReflection<AContentBaseProbe>.
template <>
struct TClassReflection<AContentBaseProbe>
{
    using T = AContentBaseProbe;
    static constexpr FObjectPropertyDescriptor Arms =
        EngineObjectProperty("Arms", CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPrivate,
                             offsetof(T, Arms), &USkeletalMeshComponent::GetOrRegisterClass);
    static constexpr FClassPropertyDescriptor SpawnClass =
        EngineClassProperty("SpawnClass", CPF_Edit, offsetof(T, SpawnClass), &AActor::GetOrRegisterClass);
    static constexpr FObjectPropertyDescriptor Held =
        EngineObjectProperty("Held", CPF_Edit, offsetof(T, Held), &UObject::GetOrRegisterClass);
    static constexpr FStructPropertyDescriptor Offset =
        EngineStructProperty("Offset", CPF_Edit, offsetof(T, Offset), &TBaseStructure<FVector>::Get);
    // A bool is described by the size of the whole class and a function that sets it, not by an
    // offset as its neighbours are; the offset goes in as the function's template argument.
    static constexpr FBoolPropertyDescriptor bFlag =
        EngineBoolProperty("bFlag", CPF_Edit, sizeof(T), &SetWholeBool<offsetof(T, bFlag)>);
    static constexpr FFloatPropertyDescriptor TurnRate =
        EngineFloatProperty("TurnRate", CPF_Edit, offsetof(T, TurnRate));
    static constexpr const FPropertyDescriptor* Properties[] = {&Arms, &SpawnClass, &Held, &Offset, &bFlag, &TurnRate};

    // Shares its name with the property above, but its offset counts from the start of
    // FReceiveOffsetParms.
    static constexpr FStructPropertyDescriptor OffsetParm = EngineStructProperty(
        "Offset", CPF_Parm, offsetof(T::FReceiveOffsetParms, Offset), &TBaseStructure<FVector>::Get);
    static constexpr const FPropertyDescriptor* ReceiveOffsetParms[] = {&OffsetParm};
    static constexpr FFunctionDescriptor ReceiveOffset =
        EngineEventFunction(&AsDependency<&T::BuildReflectedClass>, "ReceiveOffset", FUNC_Public,
                            sizeof(T::FReceiveOffsetParms), ReceiveOffsetParms);
    static constexpr FClassFunctionLink Functions[] = {{&T::BuildReceiveOffsetFunction, "ReceiveOffset"}};
    static inline UFunction* ReceiveOffsetFunction = nullptr;
};

UFunction* AContentBaseProbe::BuildReceiveOffsetFunction()
{
    using FReflection = TClassReflection<AContentBaseProbe>;
    if (!FReflection::ReceiveOffsetFunction)
    {
        BuildFunctionFromDescriptor(FReflection::ReceiveOffsetFunction, FReflection::ReceiveOffset);
    }
    return FReflection::ReceiveOffsetFunction;
}

IMPLEMENT_REFLECTED_CLASS(AContentBaseProbe, TestClassPackage,
                          {.DescriptorFlags = EngineClassDescriptorFlags,
                           .Properties = TClassReflection<AContentBaseProbe>::Properties,
                           .FunctionLinks = TClassReflection<AContentBaseProbe>::Functions})
