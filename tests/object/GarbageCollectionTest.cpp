// The collector keeps what the root set reaches through reflected
// references, referenced-objects callbacks and the referencer, and nothing
// else; weak pointers read null once their object is gone.
#include "ObjectTestSupport.h"
#include "TestClasses.h"

#include "core/App.h"
#include "gameplay/CameraComponent.h"
#include "gameplay/MotionControllerComponent.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "object/GCObject.h"
#include "object/GarbageCollection.h"
#include "object/Registration.h"
#include "object/UObjectGlobals.h"
#include "object/WeakObjectPtr.h"
#include "vuskCharacter.h"
#include "world/Actor.h"
#include "world/CapsuleComponent.h"
#include "world/SceneComponent.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Builds small object graphs, collects, and looks through weak pointers at what survived, since a
// raw pointer to a collected object could not be tested. Objects a test needs throughout are
// rooted with NewRooted and released together in TearDown, which collects again and verifies the
// object array so that nothing leaks into the next test. Further tests cover the purge done in
// shares, the callbacks each class hands to the collector, and the reuse of names. A content class
// made by hand stands in for one whose own callback is not that of its native base.
class GarbageCollectionTest : public ::testing::Test
{
protected:
    // Rooted objects cannot have been collected, so the pointers in Roots are still good here. The
    // collection comes after every root is released; otherwise the objects would live on into
    // later tests.
    void TearDown() override
    {
        for (UObject* const Root : Roots)
        {
            Root->RemoveFromRoot();
        }
        CollectGarbage();
        VerifyObjectArray();
    }

    // An object from here is unrooted by TearDown, so a test must not unroot it and then let it be
    // collected, or TearDown would touch freed memory.
    template <class T>
    T* NewRooted()
    {
        T* const Object = NewObject<T>();
        Object->AddToRoot();
        Roots.push_back(Object);
        return Object;
    }

    std::vector<UObject*> Roots;
};

// Reports one object to the collector from outside the object system. Construction registers it
// with the referencer and destruction takes it out, so its address must not stay registered beyond
// its lifetime.
class FHolder final : public FGCObject
{
public:
    void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
    UObject* Held = nullptr;
};

TEST_F(GarbageCollectionTest, AnUnreachableObjectIsCollectedAndItsWeakPointerReadsNull)
{
    const TWeakObjectPtr<UObject> Weak = NewObject<UReferenceHolder>();
    ASSERT_TRUE(Weak.IsValid());
    CollectGarbage();
    EXPECT_EQ(Weak.Get(), nullptr);

    // A later object in the same slot is not the one the pointer saw.
    const TWeakObjectPtr<UObject> Later = NewObject<UReferenceHolder>();
    EXPECT_TRUE(Later.IsValid());
    EXPECT_EQ(Weak.Get(), nullptr);
}

TEST_F(GarbageCollectionTest, RootedObjectsStayUntilRemovedFromTheRootSet)
{
    // Rooted by hand rather than with NewRooted, because the test itself unroots and collects it
    // and TearDown must not reach for it afterwards.
    UReferenceHolder* const Rooted = NewObject<UReferenceHolder>();
    Rooted->AddToRoot();
    const TWeakObjectPtr<UObject> Weak = Rooted;
    CollectGarbage();
    EXPECT_EQ(Weak.Get(), Rooted);
    Rooted->RemoveFromRoot();
    CollectGarbage();
    EXPECT_EQ(Weak.Get(), nullptr);
}

TEST_F(GarbageCollectionTest, OnlyReflectedReferencesKeepAnObject)
{
    UReferenceHolder* const Holder = NewRooted<UReferenceHolder>();
    Holder->Held = NewObject<UReferenceHolder>();
    Holder->Unseen = NewObject<UReferenceHolder>();
    // The weak pointers are taken before the collection, as the raw member Unseen cannot tell
    // afterwards whether its target still exists.
    const TWeakObjectPtr<UObject> Held = Holder->Held;
    const TWeakObjectPtr<UObject> Unseen = Holder->Unseen;
    CollectGarbage();
    EXPECT_TRUE(Held.IsValid());
    EXPECT_FALSE(Unseen.IsValid());
    // The collector does not know this member, so it still holds the address of the collected
    // object. It is cleared so that nothing can follow it.
    Holder->Unseen = nullptr;
}

TEST_F(GarbageCollectionTest, AnActorKeepsItsComponentsThroughItsCallback)
{
    AActor* const Actor = NewRooted<AActor>();
    // Making the component with the actor as its outer is enough to enter it in the actor's list,
    // as the size check confirms. No other reference to it exists.
    USceneComponent* const Component = NewObject<USceneComponent>(Actor);
    ASSERT_EQ(Actor->GetComponents().size(), 1u);
    const TWeakObjectPtr<UObject> Weak = Component;
    CollectGarbage();
    EXPECT_EQ(Weak.Get(), Component);
}

TEST_F(GarbageCollectionTest, AnObjectKeepsItsOuter)
{
    UReferenceHolder* const Holder = NewRooted<UReferenceHolder>();
    // The actor is not rooted and nothing names it directly. The chain that keeps it runs from
    // Holder through Held to the component and from there to its outer.
    AActor* const Actor = NewObject<AActor>();
    Holder->Held = NewObject<USceneComponent>(Actor);
    const TWeakObjectPtr<UObject> Weak = Actor;
    CollectGarbage();
    EXPECT_EQ(Weak.Get(), Actor);
}

TEST_F(GarbageCollectionTest, TheReferencerKeepsWhatItsHoldersReport)
{
    // Held by a unique_ptr so that the holder can be destroyed in the middle of the test, while
    // its object is still alive.
    auto Holder = std::make_unique<FHolder>();
    ASSERT_NE(FGCObject::GGCObjectReferencer, nullptr);
    EXPECT_TRUE(FGCObject::GGCObjectReferencer->IsRegistered(Holder.get()));
    Holder->Held = NewObject<UReferenceHolder>();
    const TWeakObjectPtr<UObject> Weak = Holder->Held;
    CollectGarbage();
    EXPECT_TRUE(Weak.IsValid());

    // Saved before the reset and used afterwards only as a key to look up, never dereferenced.
    const FGCObject* const Address = Holder.get();
    Holder.reset();
    EXPECT_FALSE(FGCObject::GGCObjectReferencer->IsRegistered(Address));
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid());
}

TEST_F(GarbageCollectionTest, AnAssignedHolderKeepsItsOwnRegistration)
{
    auto Holder = std::make_unique<FHolder>();
    // A holder made while the engine shuts down is never registered.
    GIsRequestingExit = true;
    FHolder Unregistered;
    // Reset straight after the construction, since the flag is global and everything made later in
    // the process would be affected by it.
    GIsRequestingExit = false;
    EXPECT_FALSE(FGCObject::GGCObjectReferencer->IsRegistered(&Unregistered));

    *Holder = Unregistered;
    // Assignment copies what the holder reports but must leave its registration state alone. Had
    // the unregistered state been copied along, the destructor would skip its removal and the
    // referencer would keep a dangling address.
    const FGCObject* const Address = Holder.get();
    Holder.reset();
    EXPECT_FALSE(FGCObject::GGCObjectReferencer->IsRegistered(Address));
}

TEST_F(GarbageCollectionTest, AnObjectMarkedForDestructionGoesAndReferencesToItAreCleared)
{
    UReferenceHolder* const Holder = NewRooted<UReferenceHolder>();
    AActor* const Actor = NewRooted<AActor>();
    UReferenceHolder* const Doomed = NewObject<UReferenceHolder>();
    USceneComponent* const DoomedComponent = NewObject<USceneComponent>(Actor);
    Holder->Held = Doomed;
    const TWeakObjectPtr<UObject> Weak = Doomed;
    // Both objects are still referenced from rooted ones when they are marked, so this shows that
    // the mark outweighs reachability. The weak pointer turns null at once, before any collection.
    Doomed->MarkPendingKill();
    DoomedComponent->MarkPendingKill();
    EXPECT_EQ(Weak.Get(), nullptr);

    CollectGarbage();
    EXPECT_EQ(Holder->Held, nullptr);
    // The collector nulls the entry but does not shorten the array: one slot stays, holding null.
    // Code that walks the components must expect such entries.
    ASSERT_EQ(Actor->GetComponents().size(), 1u);
    EXPECT_EQ(Actor->GetComponents()[0], nullptr);
}

// What a collection leaves to the purge stays in memory, but nothing finds
// it: not a weak pointer, a lookup by name, nor a walk of an outer's objects.
TEST_F(GarbageCollectionTest, APurgeLeftForLaterDestroysInSharesWhatNothingCanFind)
{
    UObject* const Outer = NewRooted<UReferenceHolder>();
    constexpr int32 NumProbes = 10;
    std::vector<TWeakObjectPtr<UObject>> Weak;
    for (int32 Index = 0; Index < NumProbes; ++Index)
    {
        // The first probe gets a fixed name so that it can be looked up later. The others pass an
        // empty FName and are named by the engine.
        Weak.push_back(NewObject<UDestructionProbe>(Outer, Index == 0 ? FName(TEXT("Named")) : FName()));
    }
    // The probe's counters are static, so they are reset after the probes are made and before the
    // collection that is measured.
    UDestructionProbe::DestroyedAtEachBegin.clear();
    UDestructionProbe::NumDestroyed = 0;

    // With false the unreachable objects are detached and left to the purge instead of being
    // destroyed within the call.
    CollectGarbage(false);
#if VUSK_GC_STRESS
    // The stress build purges every collection at once.
    EXPECT_FALSE(IsIncrementalPurgePending());
    EXPECT_EQ(UDestructionProbe::NumDestroyed, NumProbes);
    return;
#endif
    EXPECT_TRUE(IsIncrementalPurgePending());
    EXPECT_EQ(UDestructionProbe::NumDestroyed, 0);
    EXPECT_TRUE(std::none_of(Weak.begin(), Weak.end(), [](const auto& Each) { return Each.IsValid(); }));
    EXPECT_EQ(StaticFindObject(nullptr, Outer, FName(TEXT("Named"))), nullptr);
    EXPECT_TRUE(GetObjectsWithOuter(Outer).empty());
    // The name is free again, and stays with the newcomer when the old one goes.
    UObject* const Newcomer = NewObject<UReferenceHolder>(Outer, FName(TEXT("Named")));

    // The argument limits the steps of one call, and the result tells whether the purge is
    // finished. With ten probes the first call begins the destruction of six. The second begins
    // the remaining four and has two steps left, which destroy two probes.
    EXPECT_FALSE(IncrementalPurgeGarbage(6));
    EXPECT_EQ(UDestructionProbe::DestroyedAtEachBegin.size(), 6u);
    EXPECT_EQ(UDestructionProbe::NumDestroyed, 0);
    EXPECT_FALSE(IncrementalPurgeGarbage(6));
    EXPECT_EQ(UDestructionProbe::NumDestroyed, 2) << "every object is given BeginDestroy before any is destroyed";
    // The probe notes at each BeginDestroy how many were already destroyed. Ten zeros therefore
    // mean that every begin came before the first destruction.
    EXPECT_EQ(
        std::count(UDestructionProbe::DestroyedAtEachBegin.begin(), UDestructionProbe::DestroyedAtEachBegin.end(), 0),
        NumProbes);

    // A new collection first finishes the purge.
    Newcomer->AddToRoot();
    // The newcomer has been unrooted until now, which was harmless because purging does not search
    // for garbage. The collection below does, and would take it. It is entered in Roots by hand
    // since NewRooted takes no name.
    Roots.push_back(Newcomer);
    CollectGarbage(false);
    // Two were destroyed above, so the collection had to finish the other eight before its own
    // work.
    EXPECT_EQ(UDestructionProbe::NumDestroyed, NumProbes);
    EXPECT_FALSE(IsIncrementalPurgePending());
    EXPECT_EQ(StaticFindObject(nullptr, Outer, FName(TEXT("Named"))), Newcomer);
    // With nothing left to purge the call reports completion.
    EXPECT_TRUE(IncrementalPurgeGarbage());
}

TEST_F(GarbageCollectionTest, ClassesDefaultObjectsAndTheirSubobjectsStay)
{
    UObject* const DefaultCharacter = AvuskCharacter::GetOrRegisterClass()->GetDefaultObject(false);
    ASSERT_NE(DefaultCharacter, nullptr);
    // The capsule is a subobject of the default character and is not rooted here, so its survival
    // depends on the default object staying alive.
    const TWeakObjectPtr<UObject> Capsule = static_cast<AvuskCharacter*>(DefaultCharacter)->CapsuleComponent;
    ASSERT_TRUE(Capsule.IsValid());
    CollectGarbage();
    EXPECT_EQ(AvuskCharacter::GetOrRegisterClass()->GetDefaultObject(false), DefaultCharacter);
    EXPECT_TRUE(Capsule.IsValid());
    EXPECT_NE(FindPackage(FString(TEXT("/Script/vusk"))), nullptr);
}
// A class that content makes on a scene component, registered with the
// object base's collector callback rather than the scene component's.
UClass* ContentSceneClass = nullptr;
// Registers on the first call and returns the cached class afterwards. Size, alignment and
// constructor are those of USceneComponent, so its objects are real scene components in memory and
// can be handled through that type. The base is the scene component, while the callback passed is
// the object base's, which does not report what a scene component adds.
UClass* GetContentSceneClass()
{
    if (!ContentSceneClass)
    {
        RegisterReflectedClass(
            TEXT("/Game/Collected"), TEXT("ContentScene_C"), ContentSceneClass, [] {}, sizeof(USceneComponent),
            alignof(USceneComponent), CLASS_None, CASTCLASS_None, TEXT("Engine"), &USceneComponent::ConstructInPlace,
            &NoVTableHelperObject, &UObject::AddReferencedObjects, &USceneComponent::GetOrRegisterClass,
            &UObject::GetOrRegisterClass, false);
    }
    return ContentSceneClass;
}

// Completes the registered class from a descriptor whose lists are all null with counts of zero,
// so the class adds no functions or properties of its own.
UClass* BuildContentSceneClass()
{
    constexpr FClassDescriptor Descriptor{
        &GetContentSceneClass, nullptr, {false}, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, CLASS_None};
    UClass* Built = nullptr;
    BuildClassFromDescriptor(Built, Descriptor);
    return Built;
}

TEST_F(GarbageCollectionTest, AComponentAttachedOnlyBelowAnotherIsKeptByItsParent)
{
    // The classes differ in which callback they carry themselves. The last one carries the object
    // base's, so the child survives there only if the collector also calls the callbacks of the
    // bases.
    for (UClass* const ParentClass : {USceneComponent::GetOrRegisterClass(), UCameraComponent::GetOrRegisterClass(),
                                      USkeletalMeshComponent::GetOrRegisterClass(),
                                      UMotionControllerComponent::GetOrRegisterClass(), BuildContentSceneClass()})
    {
        USceneComponent* const Parent = NewObject<USceneComponent>(nullptr, ParentClass);
        Parent->AddToRoot();
        Roots.push_back(Parent);
        // The child is given neither its parent as outer nor a root, which leaves the attachment
        // as the sole link that can keep it.
        USceneComponent* const Child = NewObject<USceneComponent>();
        ASSERT_TRUE(Child->AttachToComponent(Parent, FAttachmentTransformRules()));
        const TWeakObjectPtr<UObject> Weak = Child;
        CollectGarbage();
        EXPECT_EQ(Weak.Get(), Child) << Utf8(ParentClass->GetName());
    }
}

TEST(ReferenceCollectors, EveryClassCallsTheCallbackOfEachOfItsBasesOnce)
{
    std::vector<const UClass*> Visited;
    ForEachObjectOfClass(UClass::GetOrRegisterClass(), [&Visited](UObject* Object) {
        const UClass* const Class = static_cast<const UClass*>(Object);
        Visited.push_back(Class);
        const std::vector<FClassAddReferencedObjects>& Collectors = Class->GetReferenceCollectors();
        // Walks from the class up to the root, as the list must cover the whole chain. Neighbours
        // may share a callback: the camera and the scene component both carry the scene
        // component's, and the count must still be 1, or the references would be reported twice.
        for (const UClass* Base = Class; Base; Base = Base->GetSuperClass())
        {
            if (Base->ClassAddReferencedObjects)
            {
                EXPECT_EQ(std::count(Collectors.begin(), Collectors.end(), Base->ClassAddReferencedObjects), 1)
                    << Utf8(Class->GetName()) << " and its base " << Utf8(Base->GetName());
            }
        }
    });
    // Guards against a walk that visited nothing, in which case the expectations above would pass
    // without checking anything.
    for (const UClass* const Expected :
         {UCameraComponent::GetOrRegisterClass(), AvuskCharacter::GetOrRegisterClass(), UClass::GetOrRegisterClass()})
    {
        EXPECT_NE(std::find(Visited.begin(), Visited.end(), Expected), Visited.end()) << Utf8(Expected->GetName());
    }
}
} // namespace

namespace
{
// An unnamed object's name is its class's with a number; the numbers come
// round again once their objects are collected, so that a play making
// objects without end keeps a bounded name table, and no two live objects
// ever share a name.
TEST_F(GarbageCollectionTest, UnnamedObjectsReuseTheNamesOfCollectedOnesAndNeverShareOne)
{
    // These hold on to 300 names throughout, so the reuse below has to step around names that are
    // still taken.
    std::vector<UReferenceHolder*> Kept;
    for (int32 Index = 0; Index < 300; ++Index)
    {
        Kept.push_back(NewRooted<UReferenceHolder>());
    }
    // The objects are dropped as soon as they are made, and the collection at the end gives their
    // names back for the next round.
    const auto MakeAndDrop = [] {
        for (int32 Index = 0; Index < 1000; ++Index)
        {
            NewObject<UReferenceHolder>();
        }
        CollectGarbage();
    };
    MakeAndDrop();
    MakeAndDrop();
    // Measured after two rounds, so that names the first rounds had to add do not count as growth.
    // The ten rounds that follow make 10,000 objects and must not add a single name.
    const int32 NamesBefore = FName::GetNumNames();
    for (int32 Round = 0; Round < 10; ++Round)
    {
        MakeAndDrop();
    }
    EXPECT_EQ(FName::GetNumNames(), NamesBefore);
    std::vector<FName> Names;
    // Two thousand objects alive together are twice what one round makes, so recycled and new
    // names may mix here. With the 300 kept ones, 2,300 names are compared.
    for (int32 Index = 0; Index < 2000; ++Index)
    {
        Names.push_back(NewRooted<UReferenceHolder>()->GetFName());
    }
    for (const UReferenceHolder* const Holder : Kept)
    {
        Names.push_back(Holder->GetFName());
    }
    // Sorting brings equal names next to each other, so finding no equal neighbours proves that
    // all are different.
    std::sort(Names.begin(), Names.end());
    EXPECT_EQ(std::adjacent_find(Names.begin(), Names.end()), Names.end());
}
} // namespace
