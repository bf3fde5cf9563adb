// Sockets of a skeletal mesh, the fallback for a missing one, and the mesh
// component's animation instance.
#include "gameplay/SkeletalMesh.h"
#include "gameplay/AnimInstance.h"
#include "gameplay/GameplayLog.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

#include <gtest/gtest.h>

#include <ostream>

// Places sockets on mesh components, asks for ones that are missing, and follows the life of an
// animation instance. The fixture makes each component the root of its own spawned actor, so
// transforms set on it are world transforms, and builds meshes from a short socket list. The
// socket cases feed a parameterized test that compares location, facing and scale in the world.
// The other tests share a mesh between components or vary the world and the animation class to see
// when a warning or an instance appears. This operator lets a failed comparison print the vector.
static std::ostream& operator<<(std::ostream& Stream, const FVector& V)
{
    return Stream << "(" << V.X << ", " << V.Y << ", " << V.Z << ")";
}

namespace
{
// Turning by sines and cosines leaves small errors where the expected value is a plain 0 or 1, so
// the comparisons allow this much.
constexpr float Tolerance = 1e-3f;
const FName GripPoint(TEXT("GripPoint"));

class SkeletalMeshTest : public WorldTest
{
protected:
    // A mesh component as the root of an actor in the world.
    USkeletalMeshComponent* SpawnMeshComponent()
    {
        AActor* const Actor =
            World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), FVector::ZeroVector, FRotator::ZeroRotator);
        // Left unregistered on purpose of the callers: socket queries work without it, and the
        // animation test checks the state before registering.
        auto* const Component = NewObject<USkeletalMeshComponent>(Actor);
        Actor->SetRootComponent(Component);
        return Component;
    }

    USkeletalMesh* NewMesh(const FTransform& GripTransform)
    {
        auto* const Mesh = NewObject<USkeletalMesh>();
        // Muzzle comes first and sits at the component's origin, so a lookup that took the first
        // entry instead of matching the name would give the wrong place for GripPoint.
        Mesh->Sockets = {{FName(TEXT("Muzzle")), FTransform()}, {GripPoint, GripTransform}};
        return Mesh;
    }
};

// One placement and its expected result: Socket is relative to the component, while Location and
// Forward are in the world.
struct FSocketCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* Name;
    FVector ComponentLocation;
    FRotator ComponentRotation;
    float ComponentScale;
    FTransform Socket;
    FVector Location;
    FVector Forward;
};

// GoogleTest finds this through the type's namespace and prints the case's name instead of its
// bytes.
void PrintTo(const FSocketCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

// In the second case yaw 90 turns (10, 0, 5) into (0, 10, 5), and adding (100, 200, 0) gives (100,
// 210, 5). In the third, scale 2 makes (20, 10, 0), the half turn (-20, -10, 0), and the
// component's height adds 50. Scale moves the socket but leaves its facing a unit vector.
const FSocketCase SocketCases[] = {
    {"AtTheOrigin",
     FVector::ZeroVector,
     FRotator::ZeroRotator,
     1.f,
     FTransform(FRotator(0.f, 90.f, 0.f), {10.f, 0.f, 5.f}),
     {10.f, 0.f, 5.f},
     {0.f, 1.f, 0.f}},
    {"ComponentMovedAndTurned",
     {100.f, 200.f, 0.f},
     {0.f, 90.f, 0.f},
     1.f,
     FTransform(FRotator(), {10.f, 0.f, 5.f}),
     {100.f, 210.f, 5.f},
     {0.f, 1.f, 0.f}},
    {"ComponentScaledAndTurnedAround",
     {0.f, 0.f, 50.f},
     {0.f, 180.f, 0.f},
     2.f,
     FTransform(FRotator(30.f, 0.f, 0.f), {10.f, 5.f, 0.f}),
     {-20.f, -10.f, 50.f},
     {-0.8660254f, 0.f, 0.5f}},
};

class SocketTransformTest : public SkeletalMeshTest, public ::testing::WithParamInterface<FSocketCase>
{};
INSTANTIATE_TEST_SUITE_P(Sockets, SocketTransformTest, ::testing::ValuesIn(SocketCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_P(SocketTransformTest, IsTheSocketsRelativeTransformOnTheComponents)
{
    const FSocketCase& Case = GetParam();
    USkeletalMeshComponent* const Component = SpawnMeshComponent();
    Component->SetSkeletalMesh(NewMesh(Case.Socket));
    Component->SetRelativeScale3D(FVector(Case.ComponentScale, Case.ComponentScale, Case.ComponentScale));
    Component->SetWorldLocationAndRotation(Case.ComponentLocation, Case.ComponentRotation.Quaternion());

    EXPECT_TRUE(Component->DoesSocketExist(GripPoint));
    const FTransform Socket = Component->GetSocketTransform(GripPoint);
    EXPECT_TRUE(Socket.GetLocation().Equals(Case.Location, Tolerance)) << Socket.GetLocation();
    EXPECT_TRUE(Socket.GetRotation().GetForwardVector().Equals(Case.Forward, Tolerance))
        << Socket.GetRotation().GetForwardVector();
    // The sockets set no scale of their own, so the result has the component's.
    EXPECT_TRUE(Socket.GetScale3D().Equals(FVector::OneVector * Case.ComponentScale, Tolerance));
}

TEST_F(SkeletalMeshTest, AMissingSocketFallsBackToTheComponentWithOneWarningPerMeshAndSocket)
{
    const VuskTest::FLogCapture Capture(LogSkeletalMesh);
    USkeletalMesh* const Mesh = NewMesh(FTransform());
    // First and Second share one mesh, to show that warnings are counted by mesh and socket, not
    // by component.
    USkeletalMeshComponent* const First = SpawnMeshComponent();
    USkeletalMeshComponent* const Second = SpawnMeshComponent();
    USkeletalMeshComponent* const WithoutMesh = SpawnMeshComponent();
    First->SetSkeletalMesh(Mesh);
    Second->SetSkeletalMesh(Mesh);
    // Moved off the origin so that falling back to the component's transform differs from
    // returning an identity.
    First->SetWorldLocation({1.f, 2.f, 3.f});
    WithoutMesh->SetWorldLocation({4.f, 5.f, 6.f});

    EXPECT_FALSE(First->DoesSocketExist(FName(TEXT("Barrel"))));
    EXPECT_FALSE(WithoutMesh->DoesSocketExist(GripPoint));
    // Barrel is asked for six times through two components, Stock three times, and GripPoint three
    // times without a mesh. Each of these still warns once.
    for (int Ask = 0; Ask < 3; ++Ask)
    {
        EXPECT_TRUE(First->GetSocketTransform(FName(TEXT("Barrel"))).Equals(First->GetComponentTransform()));
        Second->GetSocketTransform(FName(TEXT("Barrel")));
        Second->GetSocketTransform(FName(TEXT("Stock")));
        EXPECT_TRUE(WithoutMesh->GetSocketTransform(GripPoint).Equals(WithoutMesh->GetComponentTransform()));
    }
    // No socket asked for, no warning.
    EXPECT_TRUE(First->GetSocketTransform(NAME_None).Equals(First->GetComponentTransform()));

    EXPECT_EQ(Capture.CountContaining(ELogVerbosity::Warning, "has no socket Barrel"), 1);
    EXPECT_EQ(Capture.CountContaining(ELogVerbosity::Warning, "has no socket Stock"), 1);
    EXPECT_EQ(Capture.CountContaining(ELogVerbosity::Warning, "has no socket GripPoint on its missing skeletal mesh"),
              1);
    // The three warnings are all that was logged, so asking for NAME_None added none.
    EXPECT_EQ(Capture.Texts().size(), 3u);
}

TEST_F(SkeletalMeshTest, AnAnimationInstanceExistsWhileTheComponentIsRegisteredInAWorldWithAClass)
{
    // Each of the three components differs in what it has: Animated a world and a class,
    // WithoutClass only the world, OutsideAnyWorld only the class.
    USkeletalMeshComponent* const Animated = SpawnMeshComponent();
    Animated->AnimClass = UAnimInstance::GetOrRegisterClass();
    USkeletalMeshComponent* const WithoutClass = SpawnMeshComponent();
    AActor* const Outside = NewObject<AActor>();
    auto* const OutsideAnyWorld = NewObject<USkeletalMeshComponent>(Outside);
    OutsideAnyWorld->AnimClass = UAnimInstance::GetOrRegisterClass();

    // A class and a world are not enough before registration.
    EXPECT_EQ(Animated->GetAnimInstance(), nullptr);
    for (USkeletalMeshComponent* const Component : {Animated, WithoutClass, OutsideAnyWorld})
    {
        Component->RegisterComponent();
    }
    UAnimInstance* const Instance = Animated->GetAnimInstance();
    ASSERT_NE(Instance, nullptr);
    EXPECT_EQ(Instance->GetOwningComponent(), Animated);
    EXPECT_EQ(WithoutClass->GetAnimInstance(), nullptr);
    EXPECT_EQ(OutsideAnyWorld->GetAnimInstance(), nullptr);

    // The component keeps it alive (the actor outside the world goes), and it
    // lasts as long as the registration.
    const TWeakObjectPtr<UAnimInstance> Weak = Instance;
    // Nothing roots Outside or its component, so neither may be used after this. The weak pointer
    // does not hold the instance, so its survival is the component's doing.
    CollectGarbage();
    EXPECT_TRUE(Weak.IsValid());
    // Instance may be stale from here; only the component's getter is asked.
    Animated->UnregisterComponent();
    EXPECT_EQ(Animated->GetAnimInstance(), nullptr);
}
} // namespace
