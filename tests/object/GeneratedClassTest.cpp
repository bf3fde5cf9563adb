// Classes made at run time on a reflected native base, as content makes
// them: their defaults by property name (also on default subobjects), the
// bodies of their events, their declared input action events, the class
// tests, and the collector's view of their objects.
#include "ObjectTestSupport.h"
#include "TestClasses.h"

#include "gameplay/AnimInstance.h"
#include "gameplay/SkeletalMesh.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "gameplay/SoundBase.h"
#include "object/BlueprintGeneratedClass.h"
#include "object/GarbageCollection.h"
#include "object/ScriptDelegates.h"
#include "object/Stack.h"
#include "object/UObjectGlobals.h"
#include "object/WeakObjectPtr.h"
#include "world/CoreStructs.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Builds classes at run time from descriptions and checks the objects, events and errors that come
// out. A test fills in a description, Make turns it into a rooted class, and Spawn or NewObject
// creates objects whose defaults and event bodies are then observed, often through the Events list
// a probe keeps. The fault cases at the end each spoil one valid description and expect creation
// to fail without leaving anything behind. This name picks the default subobject that several of
// the defaults are meant for.
const FName Arms(TEXT("Arms"));

// Pairs the vector with its reflected structure type. That type is what lets a default be matched
// against the property, so a value without it is refused, as the WrongStructure case shows.
FStructValue VectorValue(const FVector& Value)
{
    return FStructValue::Of(TBaseStructure<FVector>::Get(), Value);
}

// Null for an object that is not a probe. Noting uses the result unchecked, so its bodies may run
// only on objects derived from AContentBaseProbe.
AContentBaseProbe* ProbeOf(UObject* Self)
{
    return Cast<AContentBaseProbe>(Self);
}

// The body appends Event to the probe's list, which makes the order of calls visible. Event is
// captured by value because the body lives on in the class long after this function has returned.
FGeneratedFunctionBody Noting(const char* FunctionName, std::string Event)
{
    return {FName(FunctionName), [Event](UObject* Self, void*) { ProbeOf(Self)->Events.push_back(Event); }};
}

// Every test starts with a package, a mesh in it and a description of a class on the native probe,
// which it then completes. The mesh and the package are not rooted: once a collection runs, they
// survive only through what refers to them.
class GeneratedClassTest : public ::testing::Test
{
protected:
    GeneratedClassTest() : Package(CreatePackage(FString(TEXT("/Game/Tests/ContentProbe"))))
    {
        Mesh = NewObject<USkeletalMesh>(Package, FName(TEXT("ArmsMesh")));
        Description = Describe("ContentProbe_C", AContentBaseProbe::GetOrRegisterClass());
    }

    // The classes are unrooted and the world is destroyed before the collection, so that it can
    // take classes, actors and package together. Each entry of Made is dereferenced, so a test
    // that lets a class be collected must remove it from the list first.
    ~GeneratedClassTest() override
    {
        for (UBlueprintGeneratedClass* const Class : Made)
        {
            Class->RemoveFromRoot();
        }
        if (World)
        {
            World->DestroyWorld();
            World->RemoveFromRoot();
        }
        CollectGarbage();
        VerifyObjectArray();
    }

    // Rooted until the test ends, as a loaded content package would keep it.
    UBlueprintGeneratedClass* Make(const FGeneratedClassDescription& From)
    {
        FString Fault;
        UBlueprintGeneratedClass* const Class = UBlueprintGeneratedClass::Create(From, Fault);
        // Reports the reason for a failure and still returns null, so callers assert on the result
        // before using it.
        EXPECT_NE(Class, nullptr) << Fault.ToUtf8();
        if (Class)
        {
            Class->AddToRoot();
            Made.push_back(Class);
        }
        return Class;
    }

    // A class in the test's package.
    FGeneratedClassDescription Describe(const char* Name, UClass* Base) const
    {
        FGeneratedClassDescription Class;
        Class.Outer = Package;
        Class.Name = FName(Name);
        Class.SuperClass = Base;
        return Class;
    }

    // In a world of the test's own.
    AContentBaseProbe* Spawn(UClass* Class)
    {
        // The world is made on the first spawn and shared by later ones in the same test. It is
        // rooted because no other object holds it.
        if (!World)
        {
            World = NewObject<UWorld>();
            World->AddToRoot();
        }
        return World->SpawnActor<AContentBaseProbe>(Class, FVector::ZeroVector, FRotator::ZeroRotator);
    }

    UPackage* Package;
    // Its name is also the one the NameTaken case tries to give to a class, which works because
    // both share the package.
    USkeletalMesh* Mesh;
    FGeneratedClassDescription Description;
    // Classes that Make has rooted and that the destructor has to release.
    std::vector<UBlueprintGeneratedClass*> Made;
    UWorld* World = nullptr;
};

TEST_F(GeneratedClassTest, EveryObjectStartsWithTheNativeDefaultsAndThenTheClassOwn)
{
    UClass* const Held = USoundBase::GetOrRegisterClass();
    // Each entry gives a subobject, a property and a value. NAME_None addresses the object itself,
    // while Arms addresses its default subobject of that name. The list covers floats, booleans,
    // structures, object references and class references.
    Description.Defaults = {
        {NAME_None, FName(TEXT("TurnRate")), 90.f},
        {NAME_None, FName(TEXT("bFlag")), true},
        {NAME_None, FName(TEXT("Offset")), VectorValue({1.f, 2.f, 3.f})},
        {NAME_None, FName(TEXT("Held")), static_cast<UObject*>(Held)},
        {NAME_None, FName(TEXT("SpawnClass")), static_cast<UObject*>(AContentBaseProbe::GetOrRegisterClass())},
        {Arms, FName(TEXT("SkeletalMesh")), static_cast<UObject*>(Mesh)},
        {Arms, FName(TEXT("AnimClass")), static_cast<UObject*>(UAnimInstance::GetOrRegisterClass())},
        {Arms, FName(TEXT("CastShadow")), false},
    };
    UBlueprintGeneratedClass* const Class = Make(Description);
    ASSERT_NE(Class, nullptr);
    EXPECT_EQ(Class->GetOuter(), Package);
    EXPECT_EQ(Class->GetPathName().ToUtf8(), "/Game/Tests/ContentProbe.ContentProbe_C");

    auto* const Defaults = Cast<AContentBaseProbe>(Class->GetDefaultObject(false));
    auto* const Instance = NewObject<AContentBaseProbe>(nullptr, Class);
    // The default object and a fresh instance go through the same checks, since the values must
    // reach both.
    for (AContentBaseProbe* const Object : {Defaults, Instance})
    {
        ASSERT_NE(Object, nullptr);
        EXPECT_EQ(Object->GetClass(), Class);
        EXPECT_EQ(Object->TurnRate, 90.f);
        EXPECT_TRUE(Object->bFlag);
        EXPECT_EQ(Object->Offset, FVector(1.f, 2.f, 3.f));
        EXPECT_EQ(Object->Held, Held);
        EXPECT_EQ(Object->SpawnClass.Get(), AContentBaseProbe::GetOrRegisterClass());
        USkeletalMeshComponent* const ObjectArms = Object->GetArms();
        ASSERT_NE(ObjectArms, nullptr);
        // The outer shows that each object has arms of its own and does not share those of the
        // default object.
        EXPECT_EQ(ObjectArms->GetOuter(), Object);
        EXPECT_EQ(ObjectArms->SkeletalMesh, Mesh);
        EXPECT_EQ(ObjectArms->AnimClass.Get(), UAnimInstance::GetOrRegisterClass());
        EXPECT_FALSE(ObjectArms->CastShadow);
        // What the class leaves alone stays as the native constructor made it.
        EXPECT_TRUE(ObjectArms->bCastDynamicShadow);
    }
    EXPECT_TRUE(Defaults->HasAnyFlags(RF_ClassDefaultObject));
    EXPECT_EQ(Defaults->GetName().ToUtf8(), "Default__ContentProbe_C");
}

TEST_F(GeneratedClassTest, TestsOfClassHoldForTheChainOfBasesAtAnyDepth)
{
    Description.Defaults = {{NAME_None, FName(TEXT("TurnRate")), 60.f}, {NAME_None, FName(TEXT("bFlag")), true}};
    UBlueprintGeneratedClass* const Base = Make(Description);
    ASSERT_NE(Base, nullptr);
    FGeneratedClassDescription DerivedDescription = Describe("ContentProbeChild_C", Base);
    DerivedDescription.Defaults = {{NAME_None, FName(TEXT("TurnRate")), 30.f}};
    UBlueprintGeneratedClass* const Derived = Make(DerivedDescription);
    ASSERT_NE(Derived, nullptr);

    EXPECT_TRUE(Derived->IsChildOf(Base));
    EXPECT_TRUE(Derived->IsChildOf(AContentBaseProbe::GetOrRegisterClass()));
    EXPECT_TRUE(Derived->IsChildOf(AActor::GetOrRegisterClass()));
    EXPECT_FALSE(Base->IsChildOf(Derived));
    EXPECT_FALSE(Derived->IsChildOf(UWorld::GetOrRegisterClass()));
    // The generated base in between is skipped, and the search ends at the first class made in
    // C++.
    EXPECT_EQ(Derived->GetNativeSuperClass(), AContentBaseProbe::GetOrRegisterClass());

    // Requested as a plain UObject, so that the casts below must find the real class at run time
    // instead of knowing it from the pointer's type.
    UObject* const Object = NewObject<UObject>(nullptr, Derived);
    EXPECT_TRUE(Object->IsA(Base));
    AContentBaseProbe* const Probe = Cast<AContentBaseProbe>(Object);
    ASSERT_NE(Probe, nullptr);
    EXPECT_EQ(Cast<UWorld>(Object), nullptr);
    // The base's defaults apply first, so the class's own win.
    EXPECT_EQ(Probe->TurnRate, 30.f);
    // The child sets only TurnRate, so bFlag must come from the base class's defaults.
    EXPECT_TRUE(Probe->bFlag);
    EXPECT_EQ(NewObject<AContentBaseProbe>(nullptr, Base)->TurnRate, 60.f);
}

TEST_F(GeneratedClassTest, ReceiveBeginPlayRunsBeforeTheRestOfTheNativeBeginPlay)
{
    Description.Bodies = {Noting("ReceiveBeginPlay", "ReceiveBeginPlay")};
    UBlueprintGeneratedClass* const Class = Make(Description);
    ASSERT_NE(Class, nullptr);
    // The list records both parts in the order they ran: first the script body, then what the
    // native BeginPlay notes for itself.
    EXPECT_EQ(Spawn(Class)->Events, (std::vector<std::string>{"ReceiveBeginPlay", "begin play"}));
    // The native class has no body for the event: only its own part runs.
    EXPECT_EQ(Spawn(AContentBaseProbe::GetOrRegisterClass())->Events, std::vector<std::string>{"begin play"});
}

TEST_F(GeneratedClassTest, AnEventBodyReceivesTheCallsParameters)
{
    FVector Received;
    // Received is captured by reference, so the body may run only while this test is active. Parms
    // is untyped, and the body has to know which structure the event's parameters form.
    Description.Bodies = {{FName(TEXT("ReceiveOffset")), [&Received](UObject*, void* Parms) {
                               Received = static_cast<AContentBaseProbe::FReceiveOffsetParms*>(Parms)->Offset;
                           }}};
    UBlueprintGeneratedClass* const Class = Make(Description);
    ASSERT_NE(Class, nullptr);
    UObject* const Object = NewObject<UObject>(nullptr, Class);
    UFunction* const Event = Object->FindFunction(FName(TEXT("ReceiveOffset")));
    ASSERT_NE(Event, nullptr);
    // The class has a function of its own for the event, linked to the base's function of the same
    // name as its super. Lookup on the object finds the class's version first.
    EXPECT_EQ(Event->GetOwnerClass(), Class);
    EXPECT_EQ(Event->GetSuperStruct(), AContentBaseProbe::GetOrRegisterClass()->FindFunctionByName(Event->GetFName()));

    AContentBaseProbe::FReceiveOffsetParms Parms{{4.f, 5.f, 6.f}};
    Object->ProcessEvent(Event, &Parms);
    EXPECT_EQ(Received, FVector(4.f, 5.f, 6.f));

    // Called from bytecode, the arguments are evaluated into a block of the
    // event's own and the code steps past them.
    std::vector<uint8> Code{EX_VectorConst};
    for (const float Component : {7.f, 8.f, 9.f})
    {
        const uint8* const Bytes = reinterpret_cast<const uint8*>(&Component);
        // The floats are appended byte by byte in the machine's own order, as the frame reads them
        // back from the code the same way.
        Code.insert(Code.end(), Bytes, Bytes + sizeof(float));
    }
    Code.push_back(EX_EndFunctionParms);
    FFrame Frame(Object, Event, nullptr);
    Frame.Code = Code.data();
    Event->Invoke(Object, Frame, nullptr);
    EXPECT_EQ(Received, FVector(7.f, 8.f, 9.f));
    // The frame ends behind the end token, 14 bytes on, so a caller's code could continue from
    // there.
    EXPECT_EQ(Frame.Code, Code.data() + Code.size());
}

TEST_F(GeneratedClassTest, DeclaredInputActionEventsAreListedAndTheirFunctionsRunTheirBodies)
{
    // The two entries have opposite settings for consuming input and for running while paused, so
    // mixing up the fields would show in the checks below. Only the first gets a body.
    Description.InputActionEvents = {
        {FName(TEXT("Fire")), 0, true, false, FName(TEXT("InpActEvt_Fire_Pressed"))},
        {FName(TEXT("Fire")), 1, false, true, FName(TEXT("InpActEvt_Fire_Released"))},
    };
    Description.Bodies = {Noting("InpActEvt_Fire_Pressed", "fire pressed")};
    UBlueprintGeneratedClass* const Base = Make(Description);
    ASSERT_NE(Base, nullptr);
    FGeneratedClassDescription ChildDescription = Describe("ContentProbeChild_C", Base);
    ChildDescription.InputActionEvents = {{FName(TEXT("Jump")), 0, true, false, FName(TEXT("InpActEvt_Jump"))}};
    ChildDescription.Bodies = {Noting("InpActEvt_Jump", "jump")};
    UBlueprintGeneratedClass* const Child = Make(ChildDescription);
    ASSERT_NE(Child, nullptr);

    const std::vector<FInputActionEventDeclaration> Events = UBlueprintGeneratedClass::GetInputActionEventsOf(Child);
    // The base's two events come first and the child's one follows, which makes three. The
    // assertion protects the indexing below.
    ASSERT_EQ(Events.size(), 3u);
    EXPECT_EQ(Events[0].ActionName, FName(TEXT("Fire")));
    EXPECT_EQ(Events[0].KeyEvent, 0);
    EXPECT_TRUE(Events[0].bConsumeInput);
    EXPECT_FALSE(Events[0].bExecuteWhenPaused);
    EXPECT_EQ(Events[1].FunctionName, FName(TEXT("InpActEvt_Fire_Released")));
    EXPECT_EQ(Events[1].KeyEvent, 1);
    EXPECT_FALSE(Events[1].bConsumeInput);
    EXPECT_TRUE(Events[1].bExecuteWhenPaused);
    EXPECT_EQ(Events[2].ActionName, FName(TEXT("Jump")));
    EXPECT_TRUE(UBlueprintGeneratedClass::GetInputActionEventsOf(AContentBaseProbe::GetOrRegisterClass()).empty());

    // The input system binds them as (object, function name).
    auto* const Probe = NewObject<AContentBaseProbe>(nullptr, Child);
    for (const FInputActionEventDeclaration& Event : Events)
    {
        FScriptDelegate Binding;
        Binding.BindUFunction(Probe, Event.FunctionName);
        EXPECT_TRUE(Binding.IsBound()) << Event.FunctionName.ToString().ToUtf8();
        // The events take no parameters, so null is passed.
        Binding.ProcessDelegate(nullptr);
    }
    // The released event has no body: its function runs nothing.
    EXPECT_EQ(Probe->Events, (std::vector<std::string>{"fire pressed", "jump"}));
}

TEST_F(GeneratedClassTest, TheClassKeepsWhatItsDefaultsNameAndGoesWithItsObjectsOnceNothingHoldsIt)
{
    Description.Defaults = {{Arms, FName(TEXT("SkeletalMesh")), static_cast<UObject*>(Mesh)}};
    Description.Bodies = {Noting("ReceiveBeginPlay", "ReceiveBeginPlay")};
    UBlueprintGeneratedClass* const Class = Make(Description);
    ASSERT_NE(Class, nullptr);
    AContentBaseProbe* const Spawned = Spawn(Class);
    // Everything is watched through weak pointers from here on, because the raw ones cannot be
    // tested once their objects are gone.
    const TWeakObjectPtr<USkeletalMesh> WeakMesh = Mesh;
    const TWeakObjectPtr<AContentBaseProbe> WeakSpawned = Spawned;
    const TWeakObjectPtr<UObject> WeakDefaults = Class->GetDefaultObject(false);
    const TWeakObjectPtr<USkeletalMeshComponent> WeakDefaultArms =
        Cast<AContentBaseProbe>(WeakDefaults.Get())->GetArms();
    const TWeakObjectPtr<UFunction> WeakEvent = Class->FindFunctionByName(FName(TEXT("ReceiveBeginPlay")));
    const TWeakObjectPtr<UBlueprintGeneratedClass> WeakClass = Class;
    const TWeakObjectPtr<UPackage> WeakPackage = Package;

    // Only the class's defaults hold the mesh.
    CollectGarbage();
    EXPECT_TRUE(WeakMesh.IsValid());
    EXPECT_TRUE(WeakSpawned.IsValid());

    // The world's actor keeps the class after the class leaves the root set.
    Class->RemoveFromRoot();
    // The class is collected further down, and the fixture's destructor would otherwise
    // dereference it through this list.
    Made.clear();
    CollectGarbage();
    EXPECT_TRUE(WeakClass.IsValid());

    // This removes the last actor of the class. With it goes the only path to the class, its
    // defaults, the mesh those name and the package that is the outer of both. One collection has
    // to free the whole group, although its members refer to each other. Mesh and Package dangle
    // afterwards, and the destructor does not use them.
    World->DestroyWorld();
    CollectGarbage();
    VerifyObjectArray();
    EXPECT_FALSE(WeakSpawned.IsValid());
    EXPECT_FALSE(WeakClass.IsValid());
    EXPECT_FALSE(WeakDefaults.IsValid());
    EXPECT_FALSE(WeakDefaultArms.IsValid());
    EXPECT_FALSE(WeakEvent.IsValid());
    EXPECT_FALSE(WeakMesh.IsValid());
    EXPECT_FALSE(WeakPackage.IsValid());
}

using FChange = std::function<void(FGeneratedClassDescription&)>;

// One way to spoil a valid description. Change applies it, and Fault is a part of the message
// expected in return. Name becomes part of the test's name, so it must be unique and consist of
// letters, digits or underscores.
struct FFaultCase
{
    const char* Name;
    FChange Change;
    const char* Fault;
};

// Found by googletest through the argument's namespace, so that a case is printed by its name
// rather than as raw bytes.
void PrintTo(const FFaultCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

// Values are made when the case runs: objects do not exist before start-up.
FChange WithDefault(FName Subobject, const char* Property, std::function<FPropertyValue()> Value)
{
    // The assignment replaces all defaults with this one, so the case has a single possible fault.
    // Value is called inside the lambda, which delays the making of objects until then.
    return [=](FGeneratedClassDescription& D) { D.Defaults = {{Subobject, FName(Property), Value()}}; };
}

// The bodies are copied into the change and again into the description, so the table entry stays
// intact.
FChange WithBodies(std::vector<FGeneratedFunctionBody> Bodies)
{
    return [=](FGeneratedClassDescription& D) { D.Bodies = Bodies; };
}

FChange WithInputEvent(const char* ActionName, const char* FunctionName)
{
    return [=](FGeneratedClassDescription& D) {
        D.InputActionEvents = {{FName(ActionName), 0, true, false, FName(FunctionName)}};
    };
}

// Supplies an object that is neither a mesh nor a class, for the two cases that need a value of
// the wrong kind.
FPropertyValue ASound()
{
    return NewObject<USoundBase>();
}

// The table is built during static initialisation and copies Arms, which is ready by then because
// it is defined earlier in the same file. Cases need only the distinctive part of a message, as
// the test checks its beginning separately.
const FFaultCase FaultCases[] = {
    {"NoName", [](auto& D) { D.Name = NAME_None; }, "needs a name"},
    {"NoBase", [](auto& D) { D.SuperClass = nullptr; }, "base class is missing"},
    {"NameTaken", [](auto& D) { D.Name = FName(TEXT("ArmsMesh")); }, "already in the package"},
    {"UnknownProperty", WithDefault(NAME_None, "Nope", [] { return 1.f; }), "ContentBaseProbe has no property Nope"},
    {"UnknownSubobject", WithDefault(FName("Legs"), "CastShadow", [] { return false; }), "no default subobject Legs"},
    {"UnknownSubobjectProperty", WithDefault(Arms, "TurnRate", [] { return 1.f; }),
     "default subobject Arms: SkeletalMeshComponent has no property TurnRate"},
    {"WrongKind", WithDefault(NAME_None, "bFlag", [] { return 1.f; }),
     "property bFlag is a boolean, the value is a float"},
    {"WrongStructure", WithDefault(NAME_None, "Offset", [] { return FStructValue{}; }),
     "property Offset takes a Vector"},
    {"WrongObjectClass", WithDefault(Arms, "SkeletalMesh", &ASound),
     "property SkeletalMesh takes a SkeletalMesh, not SoundBase"},
    {"ClassNotDerivedFromMetaClass",
     WithDefault(NAME_None, "SpawnClass", [] { return static_cast<UObject*>(UWorld::GetOrRegisterClass()); }),
     "takes a class derived from Actor"},
    {"ObjectForAClass", WithDefault(NAME_None, "SpawnClass", &ASound), "takes a class derived from Actor"},
    {"BodyForNoEvent", WithBodies({Noting("ReceiveNothing", "")}), "the base has no event ReceiveNothing"},
    {"BodyForANativeFunction",
     [](auto& D) {
         // This case also changes the base, because it needs a function with a native entry, which
         // ReadHit of UHitReader is.
         D.SuperClass = UHitReader::GetOrRegisterClass();
         D.Bodies = {Noting("ReadHit", "")};
     },
     "ReadHit of the base is not an event"},
    {"EmptyBody", WithBodies({{FName(TEXT("ReceiveBeginPlay")), FScriptBody()}}), "is empty"},
    {"TwoBodies", WithBodies({Noting("ReceiveBeginPlay", "a"), Noting("ReceiveBeginPlay", "b")}),
     "ReceiveBeginPlay has two bodies"},
    {"InputEventOnABaseFunction", WithInputEvent("Fire", "ReceiveBeginPlay"), "is already a function"},
    {"InputEventWithoutAction", WithInputEvent("None", "InpActEvt"), "needs an action name"},
};

// Takes the valid description and the clean-up from the fixture and adds the fault case as its
// parameter.
class GeneratedClassFaultTest : public GeneratedClassTest, public ::testing::WithParamInterface<FFaultCase>
{};
INSTANTIATE_TEST_SUITE_P(Faults, GeneratedClassFaultTest, ::testing::ValuesIn(FaultCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_P(GeneratedClassFaultTest, IsToldAndNothingIsMade)
{
    GetParam().Change(Description);
    // Counted after the change has been applied, since some changes make a sound object of their
    // own. From here on, any difference comes from Create.
    const int32 LiveBefore = GetNumLiveObjects();
    FString Fault;
    EXPECT_EQ(UBlueprintGeneratedClass::Create(Description, Fault), nullptr);
    EXPECT_NE(Fault.ToUtf8().find(GetParam().Fault), std::string::npos) << Fault.ToUtf8();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with "Class ".
    EXPECT_EQ(Fault.ToUtf8().rfind("Class ", 0), 0u) << Fault.ToUtf8();
    // An unchanged count shows that a refused description leaves no half-made class, function or
    // default object behind.
    EXPECT_EQ(GetNumLiveObjects(), LiveBefore);
}
} // namespace
