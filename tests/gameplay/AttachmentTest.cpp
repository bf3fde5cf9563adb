// The scene tree: a component attached at a socket snaps to it and then
// follows it, and hidden-in-game reaches every component below at any depth.
#include "gameplay/SkeletalMesh.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "support/WorldTest.h"

#include <gtest/gtest.h>

namespace
{
// One tolerance serves locations, quaternions and scales alike, since transforms composed in float
// through several parents need not match to the last bit.
constexpr float Tolerance = 1e-3f;
const FName GripPoint(TEXT("GripPoint"));

// Each test starts from one spawned actor with a plain root component and hangs its own tree below
// it with Attached. The actor lives in the World of the base fixture, so it can be spawned in the
// initialiser list.
class AttachmentTest : public WorldTest
{
protected:
    AttachmentTest()
        : Actor(World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), FVector::ZeroVector, FRotator::ZeroRotator))
    {
        Root = NewObject<USceneComponent>(Actor);
        Actor->SetRootComponent(Root);
    }

    // Makes a component owned by the actor. The parent is set before the location, so Location is
    // read in the parent's space, and no socket is named.
    template <class T>
    T* Attached(USceneComponent* Parent, const FVector& Location = FVector::ZeroVector)
    {
        T* const Component = NewObject<T>(Actor);
        Component->SetupAttachment(Parent);
        Component->SetRelativeLocation(Location);
        return Component;
    }

    AActor* Actor;
    USceneComponent* Root;
};

bool SameTransform(const FTransform& A, const FTransform& B)
{
    return A.GetLocation().Equals(B.GetLocation(), Tolerance) && A.GetRotation().Equals(B.GetRotation(), Tolerance) &&
           A.GetScale3D().Equals(B.GetScale3D(), Tolerance);
}

// The gun goes from the root to a socket on the arms. Then first the root moves and next the
// socket itself, and the gun must follow both times without being attached again.
TEST_F(AttachmentTest, AComponentSnappedToASocketTakesItsTransformAndThenFollowsIt)
{
    auto* const Mesh = NewObject<USkeletalMesh>();
    // The half scale makes the scale rule visible: the arms are unscaled, so a snapped gun ends at
    // world scale 0.5, not at its own 3 or at 1.5.
    Mesh->Sockets = {{GripPoint, FTransform(FRotator(10.f, 90.f, 0.f), {10.f, 2.f, 3.f}, {0.5f, 0.5f, 0.5f})}};
    auto* const Arms = Attached<USkeletalMeshComponent>(Root, {5.f, 0.f, 0.f});
    Arms->SetRelativeRotation({0.f, 30.f, 0.f});
    Arms->SetSkeletalMesh(Mesh);
    // Location, rotation and scale all start away from their defaults, so a snap that kept any of
    // them would fail below.
    auto* const Gun = Attached<USkeletalMeshComponent>(Root, {50.f, 50.f, 50.f});
    Gun->SetRelativeRotation({10.f, 20.f, 30.f});
    Gun->SetRelativeScale3D({3.f, 3.f, 3.f});
    auto* const Muzzle = Attached<USceneComponent>(Gun, {0.2f, 48.4f, -10.6f});

    EXPECT_TRUE(
        Gun->AttachToComponent(Arms, FAttachmentTransformRules(EAttachmentRule::SnapToTarget, true), GripPoint));
    EXPECT_EQ(Gun->AttachParent, Arms);
    EXPECT_EQ(Gun->AttachSocketName, GripPoint);
    EXPECT_TRUE(SameTransform(Gun->GetComponentTransform(), Arms->GetSocketTransform(GripPoint)));
    EXPECT_TRUE(Gun->RelativeLocation.Equals(FVector::ZeroVector, Tolerance));
    EXPECT_TRUE(Gun->RelativeScale3D.Equals(FVector::OneVector, Tolerance));
    // The root is still at the origin and unturned, so this world location is also the muzzle's
    // place relative to the root. That is what lets it be rotated into Expected after the move.
    const FVector MuzzleOnSocket = Muzzle->GetComponentLocation();

    // With a yaw of 90 degrees, a muzzle at (x, y, z) must land at (100 - y, x, z).
    Root->SetWorldLocationAndRotation({100.f, 0.f, 0.f}, FRotator(0.f, 90.f, 0.f).Quaternion());
    EXPECT_TRUE(SameTransform(Gun->GetComponentTransform(), Arms->GetSocketTransform(GripPoint)));
    // Turned a quarter about the root, the muzzle went with the gun.
    const FVector Expected = FVector(100.f, 0.f, 0.f) + FRotator(0.f, 90.f, 0.f).RotateVector(MuzzleOnSocket);
    EXPECT_TRUE(Muzzle->GetComponentLocation().Equals(Expected, Tolerance));

    // A mesh with the socket elsewhere moves what hangs at it.
    auto* const OtherMesh = NewObject<USkeletalMesh>();
    OtherMesh->Sockets = {{GripPoint, FTransform(FRotator(), {0.f, 0.f, 40.f})}};
    Arms->SetSkeletalMesh(OtherMesh);
    EXPECT_TRUE(SameTransform(Gun->GetComponentTransform(), Arms->GetSocketTransform(GripPoint)));
    // The arms now have a yaw of 30 + 90 = 120 degrees and no pitch or roll, so the socket's 40
    // units up stay 40 units along world Z.
    EXPECT_TRUE(Gun->GetComponentLocation().Equals(Arms->GetComponentLocation() + FVector(0.f, 0.f, 40.f), Tolerance));
}

// The tree is Root over A and Sibling, A over B and D, and B over C.
TEST_F(AttachmentTest, HiddenInGameReachesEveryComponentBelowAtAnyDepth)
{
    USceneComponent* const A = Attached<USceneComponent>(Root);
    USceneComponent* const B = Attached<USceneComponent>(A);
    USceneComponent* const C = Attached<USkeletalMeshComponent>(B);
    USceneComponent* const D = Attached<USceneComponent>(A);
    USceneComponent* const Sibling = Attached<USceneComponent>(Root);
    // Reads the flags anew at each call, in the order Root, A, B, C, D, Sibling, which is the
    // order of the expected lists.
    const auto Hidden = [&] {
        std::vector<bool> States;
        for (const USceneComponent* Component : {Root, A, B, C, D, Sibling})
        {
            States.push_back(Component->bHiddenInGame);
        }
        return States;
    };

    A->SetHiddenInGame(true, true);
    EXPECT_EQ(Hidden(), (std::vector<bool>{false, true, true, true, true, false}));
    EXPECT_FALSE(C->IsVisible());
    // Without propagation only A changes. Those below keep their own true, so the flag is stored
    // in each component and not derived from the parent.
    A->SetHiddenInGame(false, false);
    EXPECT_EQ(Hidden(), (std::vector<bool>{false, false, true, true, true, false}));
    // Root and A are already false here, so a walk that stopped at a component whose flag does not
    // change would leave B, C and D hidden.
    Root->SetHiddenInGame(false, true);
    EXPECT_EQ(Hidden(), (std::vector<bool>(6, false)));
}
} // namespace
