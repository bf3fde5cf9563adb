// The collector keeps what the root set reaches through reflected
// references, referenced-objects callbacks and the referencer, and nothing
// else; weak pointers read null once their object is gone.
#include "ObjectTestSupport.h"
#include "TestClasses.h"

#include "core/App.h"
#include "object/GCObject.h"
#include "object/GarbageCollection.h"
#include "object/UObjectGlobals.h"
#include "object/WeakObjectPtr.h"
#include "vuskCharacter.h"
#include "world/Actor.h"
#include "world/CapsuleComponent.h"
#include "world/SceneComponent.h"

#include <gtest/gtest.h>

namespace
{
class GarbageCollectionTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (UObject* const Root : Roots)
        {
            Root->RemoveFromRoot();
        }
        CollectGarbage();
        VerifyObjectArray();
    }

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
    const TWeakObjectPtr<UObject> Held = Holder->Held;
    const TWeakObjectPtr<UObject> Unseen = Holder->Unseen;
    CollectGarbage();
    EXPECT_TRUE(Held.IsValid());
    EXPECT_FALSE(Unseen.IsValid());
    Holder->Unseen = nullptr;
}

TEST_F(GarbageCollectionTest, AnActorKeepsItsComponentsThroughItsCallback)
{
    AActor* const Actor = NewRooted<AActor>();
    USceneComponent* const Component = NewObject<USceneComponent>(Actor);
    ASSERT_EQ(Actor->GetComponents().size(), 1u);
    const TWeakObjectPtr<UObject> Weak = Component;
    CollectGarbage();
    EXPECT_EQ(Weak.Get(), Component);
}

TEST_F(GarbageCollectionTest, AnObjectKeepsItsOuter)
{
    UReferenceHolder* const Holder = NewRooted<UReferenceHolder>();
    AActor* const Actor = NewObject<AActor>();
    Holder->Held = NewObject<USceneComponent>(Actor);
    const TWeakObjectPtr<UObject> Weak = Actor;
    CollectGarbage();
    EXPECT_EQ(Weak.Get(), Actor);
}

TEST_F(GarbageCollectionTest, TheReferencerKeepsWhatItsHoldersReport)
{
    auto Holder = std::make_unique<FHolder>();
    ASSERT_NE(FGCObject::GGCObjectReferencer, nullptr);
    EXPECT_TRUE(FGCObject::GGCObjectReferencer->IsRegistered(Holder.get()));
    Holder->Held = NewObject<UReferenceHolder>();
    const TWeakObjectPtr<UObject> Weak = Holder->Held;
    CollectGarbage();
    EXPECT_TRUE(Weak.IsValid());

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
    GIsRequestingExit = false;
    EXPECT_FALSE(FGCObject::GGCObjectReferencer->IsRegistered(&Unregistered));

    *Holder = Unregistered;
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
    Doomed->MarkPendingKill();
    DoomedComponent->MarkPendingKill();
    EXPECT_EQ(Weak.Get(), nullptr);

    CollectGarbage();
    EXPECT_EQ(Holder->Held, nullptr);
    ASSERT_EQ(Actor->GetComponents().size(), 1u);
    EXPECT_EQ(Actor->GetComponents()[0], nullptr);
}

TEST_F(GarbageCollectionTest, ClassesDefaultObjectsAndTheirSubobjectsStay)
{
    UObject* const DefaultCharacter = AvuskCharacter::GetOrRegisterClass()->GetDefaultObject(false);
    ASSERT_NE(DefaultCharacter, nullptr);
    const TWeakObjectPtr<UObject> Capsule = static_cast<AvuskCharacter*>(DefaultCharacter)->CapsuleComponent;
    ASSERT_TRUE(Capsule.IsValid());
    CollectGarbage();
    EXPECT_EQ(AvuskCharacter::GetOrRegisterClass()->GetDefaultObject(false), DefaultCharacter);
    EXPECT_TRUE(Capsule.IsValid());
    EXPECT_NE(FindPackage(FString(TEXT("/Script/vusk"))), nullptr);
}
} // namespace
