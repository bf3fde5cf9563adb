// One rotation rule everywhere: yaw 90 turns +X into +Y, positive pitch
// lifts +X toward +Z. The control rotation, the camera, the gun offset and
// the walking directions all go through these, so looking up shoots up.
#include "gameplay/KismetMathLibrary.h"
#include "support/WorldTest.h"
#include "world/SceneComponent.h"

#include <gtest/gtest.h>

#include <ostream>

static std::ostream& operator<<(std::ostream& Stream, const FVector& V)
{
    return Stream << "(" << V.X << ", " << V.Y << ", " << V.Z << ")";
}

namespace
{
constexpr float Tolerance = 1e-3f;

struct FRotationCase
{
    FRotator Rotation;
    FVector Forward;
    FVector Right;
    // The character's GunOffset (100, 0, 10) turned by the rotation.
    FVector TurnedGunOffset;
};

const FRotationCase RotationCases[] = {
    {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {100.f, 0.f, 10.f}},
    {{0.f, 90.f, 0.f}, {0.f, 1.f, 0.f}, {-1.f, 0.f, 0.f}, {0.f, 100.f, 10.f}},
    {{0.f, -90.f, 0.f}, {0.f, -1.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, -100.f, 10.f}},
    {{0.f, 180.f, 0.f}, {-1.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, {-100.f, 0.f, 10.f}},
    {{30.f, 0.f, 0.f}, {0.8660254f, 0.f, 0.5f}, {0.f, 1.f, 0.f}, {81.60254f, 0.f, 58.660254f}},
    {{90.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 1.f, 0.f}, {-10.f, 0.f, 100.f}},
    {{-30.f, 45.f, 0.f},
     {0.6123724f, 0.6123724f, -0.5f},
     {-0.7071068f, 0.7071068f, 0.f},
     {64.77277f, 64.77277f, -41.33975f}},
    {{0.f, 0.f, 90.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, -1.f}, {100.f, 10.f, 0.f}},
};

class RotationRuleTest : public WorldTest, public ::testing::WithParamInterface<FRotationCase>
{};
INSTANTIATE_TEST_SUITE_P(Rotations, RotationRuleTest, ::testing::ValuesIn(RotationCases));

TEST_P(RotationRuleTest, VectorsTurnedByTheRotatorMatchTheAxesOfWhatFacesThatWay)
{
    const FRotationCase& Case = GetParam();
    EXPECT_TRUE(UKismetMathLibrary::GreaterGreater_VectorRotator({100.f, 0.f, 10.f}, Case.Rotation)
                    .Equals(Case.TurnedGunOffset, 100.f * Tolerance))
        << UKismetMathLibrary::GreaterGreater_VectorRotator({100.f, 0.f, 10.f}, Case.Rotation);
    EXPECT_TRUE(UKismetMathLibrary::GreaterGreater_VectorRotator(FVector::ForwardVector, Case.Rotation)
                    .Equals(Case.Forward, Tolerance));
    EXPECT_TRUE(Case.Rotation.Vector().Equals(Case.Forward, Tolerance)) << Case.Rotation.Vector();

    // A root component turned that way gives the actor the same axes.
    AActor* const Actor =
        World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), FVector::ZeroVector, FRotator::ZeroRotator);
    USceneComponent* const Root = NewObject<USceneComponent>(Actor);
    Actor->SetRootComponent(Root);
    Root->SetWorldRotation(Case.Rotation.Quaternion());
    EXPECT_TRUE(Root->GetForwardVector().Equals(Case.Forward, Tolerance)) << Root->GetForwardVector();
    EXPECT_TRUE(Root->GetRightVector().Equals(Case.Right, Tolerance)) << Root->GetRightVector();
    EXPECT_TRUE(Actor->GetActorForwardVector().Equals(Case.Forward, Tolerance));
    EXPECT_TRUE(Actor->GetActorRightVector().Equals(Case.Right, Tolerance));
}
} // namespace
