/*
 * Spawning, begin play, hit bindings and component attachment are exercised here on actors and
 * components made on the spot, and checked against hand-computed positions, list sizes and orders.
 * The spawn test steps the fixture's world between cases, while the begin play test holds play
 * back, starts it, and reads the order from a list its probes share. The component tests change
 * one transform or flag and read back what the relatives report.
 */
#include "support/WorldTest.h"
#include "StepProbes.h"

#include "vuskProjectile.h"
#include "world/PrimitiveComponent.h"
#include "world/SceneComponent.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Method = ESpawnActorCollisionHandlingMethod;

TEST_F(WorldTest, SpawnCollisionHandlingFreeAdjustedAndRefused)
{
    // A block whose top face lies at Z = 100; a projectile's sphere has radius 5.
    AActor* const Block = SpawnBox({0.f, 0.f, 0.f}, {100.f, 100.f, 100.f}, TEXT("BlockAll"));
    struct FCase
    {
        const char* Name;
        Method Handling;
        FVector Location;
        // Where the actor should end up; empty when the spawn must return null.
        std::optional<FVector> Spawned;
    };
    const FVector Free(0.f, 0.f, 300.f);
    // A centre at 103 puts the sphere's bottom at 98, two units into the block; 105 would just
    // clear it. The adjusted height is matched to within 0.5, so the exact gap is left open.
    const FVector Grazing(0.f, 0.f, 103.f);
    const FVector Adjusted(0.f, 0.f, 105.2f);
    // Too far inside the block for the adjusting modes to find room, so here they part: one spawns
    // in place, the other returns null.
    const FVector Deep(0.f, 0.f, 50.f);
    const FCase Cases[] = {
        {"free place", Method::DontSpawnIfColliding, Free, Free},
        {"class default spawns anyway", Method::Undefined, Grazing, Grazing},
        {"always", Method::AlwaysSpawn, Deep, Deep},
        {"adjusted", Method::AdjustIfPossibleButDontSpawnIfColliding, Grazing, Adjusted},
        {"adjusted or as asked", Method::AdjustIfPossibleButAlwaysSpawn, Grazing, Adjusted},
        {"nowhere near free, spawned anyway", Method::AdjustIfPossibleButAlwaysSpawn, Deep, Deep},
        {"nowhere near free, refused", Method::AdjustIfPossibleButDontSpawnIfColliding, Deep, std::nullopt},
        {"blocked, refused", Method::DontSpawnIfColliding, Grazing, std::nullopt},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const size_t ActorsBefore = World->GetActors().size();
        FActorSpawnParameters Parameters;
        Parameters.SpawnCollisionHandlingOverride = Case.Handling;
        AActor* const Actor = World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(), Case.Location,
                                                        FRotator::ZeroRotator, Parameters);
        // Past this check a non-null actor has an expected location, so the dereference below
        // cannot meet an empty optional.
        ASSERT_EQ(Actor != nullptr, Case.Spawned.has_value());
        EXPECT_EQ(World->GetActors().size(), ActorsBefore + (Actor ? 1 : 0));
        if (Actor)
        {
            EXPECT_TRUE(Actor->K2_GetActorLocation().Equals(*Case.Spawned, 0.5f));
            Actor->Destroy();
            // The step lets the world take the destroyed projectile off its list before the next
            // case counts the actors.
            World->StepWorld();
        }
    }

    // By default a spawn has neither owner nor instigator; named ones are kept.
    AActor* const Plain = World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), Free, FRotator::ZeroRotator);
    EXPECT_EQ(Plain->GetOwner(), nullptr);
    EXPECT_EQ(Plain->GetInstigator(), nullptr);
    FActorSpawnParameters Named;
    Named.Owner = Block;
    Named.Instigator = Plain;
    AActor* const Owned = World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), Free, FRotator::ZeroRotator, Named);
    EXPECT_EQ(Owned->GetOwner(), Block);
    EXPECT_EQ(Owned->GetInstigator(), Plain);
}

// The order of begin play a level start relies on.
TEST_F(WorldTest, AWorldHoldingPlayBackBeginsItOnceForEachActorInSpawnOrder)
{
    std::vector<FProbeTick> Begun;
    const auto Spawn = [this, &Begun](const std::string& Label, std::function<void()> OnBegin = {}) {
        // Set before the spawn because the constructor copies it, and play may begin before
        // SpawnActor returns. Clearing it afterwards keeps this label and callback out of later
        // probes.
        ABeginPlayProbe::NextProbe = {Label, &Begun, std::move(OnBegin)};
        auto* const Probe = World->SpawnActor<ABeginPlayProbe>(ABeginPlayProbe::GetOrRegisterClass(),
                                                               FVector::ZeroVector, FRotator::ZeroRotator);
        ABeginPlayProbe::NextProbe = {};
        return Probe;
    };
    const auto Labels = [&Begun] {
        std::vector<std::string> Result;
        for (const FProbeTick& Entry : Begun)
        {
            Result.push_back(Entry.Label);
        }
        return Result;
    };

    World->HoldBeginPlay();
    // Its callback runs inside the world's BeginPlay and spawns another probe there. That one
    // begins within its own spawn, so it is noted before "second" although it was spawned later.
    ABeginPlayProbe* const First = Spawn("first", [&] { Spawn("spawned by first"); });
    Spawn("destroyed before")->Destroy();
    ABeginPlayProbe* const Second = Spawn("second");
    EXPECT_TRUE(Begun.empty()) << "held back";
    EXPECT_FALSE(First->HasActorBegunPlay());

    World->BeginPlay();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"first", "spawned by first", "second"}));
    EXPECT_TRUE(World->HasBegunPlay());
    EXPECT_TRUE(Second->HasActorBegunPlay());

    // A second call adds no entry for actors that have already begun.
    World->BeginPlay();
    Spawn("after");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"first", "spawned by first", "second", "after"}))
        << "once each; a later spawn begins play as it is made";
}

TEST_F(WorldTest, TheHitBindingIsRefusedSilentlyWithoutItsFunction)
{
    AActor* const Projectile = NewObject<AvuskProjectile>();
    AActor* const Other = NewObject<AvuskProjectile>();
    UPrimitiveComponent* const Sphere = Cast<UPrimitiveComponent>(Projectile->RootComponent);
    FComponentHitSignature Event(Sphere);
    Event.Internal_AddDynamic(static_cast<AvuskProjectile*>(Other), &AvuskProjectile::OnHit, FName("NoSuchFunction"));
    Event.Internal_AddDynamic(static_cast<AvuskProjectile*>(Other), &AvuskProjectile::OnHit, NAME_None);
    EXPECT_FALSE(Event.IsBound());
    EXPECT_TRUE(Event.GetBindings().size() == 1u) << "only the projectile's own binding";

    // Appended without a duplicate test; a binding whose object is gone is
    // dropped at the next add.
    Sphere->OnComponentHit.AddDynamic(static_cast<AvuskProjectile*>(Other), &AvuskProjectile::OnHit);
    Sphere->OnComponentHit.AddDynamic(static_cast<AvuskProjectile*>(Other), &AvuskProjectile::OnHit);
    // The sphere starts with one binding, so adding the same object and function twice gives 1 + 2
    // = 3.
    EXPECT_EQ(Sphere->OnComponentHit.GetBindings().size(), 3u);
    Other->MarkPendingKill();
    // This add drops both bindings of the marked object and appends its own: 3 - 2 + 1 = 2, both
    // naming Projectile.
    Sphere->OnComponentHit.AddDynamic(static_cast<AvuskProjectile*>(Projectile), &AvuskProjectile::OnHit);
    ASSERT_EQ(Sphere->OnComponentHit.GetBindings().size(), 2u);
    for (const FScriptDelegate& Binding : Sphere->OnComponentHit.GetBindings())
    {
        EXPECT_EQ(Binding.GetUObject(), Projectile);
    }
}

TEST_F(WorldTest, AttachmentSocketsAndVisibilityReachTheChildren)
{
    AActor* const Actor = SpawnBox({100.f, 0.f, 0.f}, {10.f, 10.f, 10.f}, TEXT("NoCollision"));
    USceneComponent* const Root = Actor->RootComponent;
    USceneComponent* const Child = NewObject<USceneComponent>(Actor);
    USceneComponent* const Grandchild = NewObject<USceneComponent>(Actor);
    Child->RelativeLocation = FVector(0.f, 50.f, 0.f);
    Child->SetupAttachment(Root, FName("Muzzle"));
    Grandchild->RelativeLocation = FVector(10.f, 0.f, 0.f);
    Grandchild->SetupAttachment(Child);
    Root->SetWorldRotation(FRotator(0.f, 90.f, 0.f).Quaternion());
    // Yaw 90 turns the offset (0, 50, 0) into (-50, 0, 0), which from the root's (100, 0, 0) gives
    // (50, 0, 0). The grandchild's (10, 0, 0) turns into (0, 10, 0) on top of that. The socket
    // name adds no offset here.
    EXPECT_TRUE(Child->GetComponentLocation().Equals({50.f, 0.f, 0.f}, 1e-3f));
    EXPECT_TRUE(Grandchild->GetComponentLocation().Equals({50.f, 10.f, 0.f}, 1e-3f));
    EXPECT_EQ(Child->AttachSocketName, FName("Muzzle"));

    // The second argument decides whether the flag is passed down: false leaves the child's own
    // flag alone, true sets the grandchild's too.
    Root->SetHiddenInGame(true, false);
    EXPECT_FALSE(Child->bHiddenInGame);
    Child->SetHiddenInGame(true, true);
    EXPECT_TRUE(Grandchild->bHiddenInGame);
    EXPECT_FALSE(Grandchild->IsVisible());

    // Snapping puts the component at the parent, whatever it held before.
    USceneComponent* const Loose = NewObject<USceneComponent>(Actor);
    Loose->SetRelativeLocation({999.f, 0.f, 0.f});
    ASSERT_TRUE(Loose->AttachToComponent(Grandchild, FAttachmentTransformRules(EAttachmentRule::SnapToTarget, true)));
    EXPECT_TRUE(Loose->GetComponentLocation().Equals(Grandchild->GetComponentLocation(), 1e-3f));
    // Loose already hangs below Root through Child and Grandchild, so this attachment would close
    // a cycle.
    EXPECT_FALSE(Root->AttachToComponent(Loose, FAttachmentTransformRules())) << "no loops";

    AActor* const Bare = World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), FVector(5.f, 5.f, 5.f), FRotator());
    // The spawn asked for (5, 5, 5), yet a plain AActor reports the origin.
    EXPECT_EQ(Bare->K2_GetActorLocation(), FVector::ZeroVector);
    EXPECT_EQ(Bare->GetVelocity(), FVector::ZeroVector);
}
} // namespace

namespace
{
TEST_F(WorldTest, TheRelativeRotationIsTheOneLastSetWhicheverWayItWasSet)
{
    AActor* const Actor = SpawnBox({0.f, 0.f, 0.f}, {10.f, 10.f, 10.f}, TEXT("NoCollision"));
    USceneComponent* const Root = Actor->RootComponent;
    Root->SetWorldRotation(FRotator(0.f, 90.f, 0.f).Quaternion());
    USceneComponent* const Child = NewObject<USceneComponent>(Actor);
    Child->SetupAttachment(Root);
    const FRotator Start(10.f, 20.f, 0.f);
    Child->SetRelativeRotation(Start);

    // A move keeps a quaternion; the rotator, relative to the parent, comes on request.
    Child->SetWorldLocationAndRotation(FVector::ZeroVector, FRotator(0.f, 135.f, 0.f).Quaternion());
    // World yaw 135 under a parent at yaw 90 leaves 45 relative.
    EXPECT_TRUE(Child->GetRelativeRotation().Equals({0.f, 45.f, 0.f}, 1e-3f));
    // The parent turning carries the moved rotation along.
    Root->SetWorldRotation(FQuat::Identity);
    EXPECT_TRUE(Child->GetComponentRotation().Equals({0.f, 45.f, 0.f}, 1e-3f));
    // Set back to the rotator it held before the move.
    Child->SetRelativeRotation(Start);
    // Start equals the rotator set before the move, so a setter that compared only with that old
    // value would skip the update and leave yaw 45.
    EXPECT_TRUE(Child->GetComponentRotation().Equals(Start, 1e-3f));
    // Moved again, then written directly, as a constructor writes it.
    Child->SetWorldLocationAndRotation(FVector::ZeroVector, FRotator(0.f, -45.f, 0.f).Quaternion());
    // No setter runs here, so UpdateComponentToWorld has to notice the changed field and prefer it
    // to the moved rotation; otherwise yaw would stay at -45. With the parent at identity, world
    // and relative rotation agree.
    Child->RelativeRotation = FRotator(0.f, 30.f, 0.f);
    Child->UpdateComponentToWorld();
    EXPECT_TRUE(Child->GetComponentRotation().Equals({0.f, 30.f, 0.f}, 1e-3f));
    EXPECT_TRUE(Child->GetRelativeRotation().Equals({0.f, 30.f, 0.f}, 1e-3f));
}
} // namespace
