// The engine's frame: X forward, Y right, Z up, left-handed; rotators in
// degrees. Gameplay code turns offsets and velocities with these, so a sign
// slip here sends every shot the wrong way.
#include "core/Math.h"

#include <gtest/gtest.h>

#include <ostream>

static std::ostream& operator<<(std::ostream& Stream, const FVector& V)
{
    return Stream << "(" << V.X << ", " << V.Y << ", " << V.Z << ")";
}

namespace
{
constexpr float Tolerance = 1e-4f;

TEST(Math, RotatorsTurnTheAxesTheEngineWay)
{
    struct FCase
    {
        FRotator Rotation;
        FVector Input;
        FVector Expected;
    };
    const FCase Cases[] = {
        {{0.f, 0.f, 0.f}, {1.f, 2.f, 3.f}, {1.f, 2.f, 3.f}},
        {{0.f, 90.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}}, // yaw turns forward to the right
        {{90.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}}, // pitch turns forward up
        {{-90.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, -1.f}},
        {{0.f, 0.f, 90.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, -1.f}}, // roll tips the right side down
        {{0.f, 0.f, 90.f}, {0.f, 0.f, 1.f}, {0.f, 1.f, 0.f}},
        {{0.f, 180.f, 0.f}, {100.f, 0.f, 10.f}, {-100.f, 0.f, 10.f}},
    };
    for (const FCase& Case : Cases)
    {
        const FVector Turned = Case.Rotation.RotateVector(Case.Input);
        EXPECT_TRUE(Turned.Equals(Case.Expected, Tolerance)) << Turned << " for " << Case.Input;
        EXPECT_TRUE(Case.Rotation.UnrotateVector(Turned).Equals(Case.Input, Tolerance)) << Case.Input;
        if (Case.Input == FVector::ForwardVector)
        {
            EXPECT_TRUE(Case.Rotation.Vector().Equals(Case.Expected, Tolerance)) << Case.Rotation.Vector();
        }
    }
}

TEST(Math, RotatorsSurviveTheTripThroughQuaternions)
{
    const FRotator Rotations[] = {
        {0.f, 0.f, 0.f},     {30.f, 45.f, 60.f}, {-10.f, 170.f, -120.f},
        {89.f, -30.f, 15.f}, {90.f, 40.f, 0.f}, // straight up: yaw and roll share one axis
        {-90.f, 0.f, 25.f},
    };
    for (const FRotator& Rotation : Rotations)
    {
        const FRotator Back = Rotation.Quaternion().Rotator();
        // Compared by what they do, since straight up or down has many spellings.
        for (const FVector& Axis : {FVector::ForwardVector, FVector::RightVector, FVector::UpVector})
        {
            EXPECT_TRUE(Back.RotateVector(Axis).Equals(Rotation.RotateVector(Axis), 1e-3f))
                << Rotation.Pitch << ", " << Rotation.Yaw << ", " << Rotation.Roll;
        }
        if (Rotation.Pitch > -89.5f && Rotation.Pitch < 89.5f)
        {
            EXPECT_TRUE(Back.Equals(Rotation, 1e-2f)) << Back.Pitch << ", " << Back.Yaw << ", " << Back.Roll;
        }
    }
}

TEST(Math, ChildTransformsComposeWithTheirParentAndBack)
{
    const FTransform Parent(FRotator(0.f, 90.f, 0.f), FVector(0.f, 0.f, 50.f), FVector(2.f, 2.f, 2.f));
    const FTransform Child(FRotator(10.f, 0.f, 0.f), FVector(100.f, 0.f, 0.f));
    const FTransform World = Child * Parent;

    EXPECT_TRUE(World.GetLocation().Equals(FVector(0.f, 200.f, 50.f), Tolerance)) << World.GetLocation();
    EXPECT_TRUE(World.GetScale3D().Equals(FVector(2.f, 2.f, 2.f), Tolerance));
    EXPECT_TRUE(World.Rotator().Equals(FRotator(10.f, 90.f, 0.f), 1e-2f));
    EXPECT_TRUE(World.GetRelativeTransform(Parent).Equals(Child, 1e-3f));
    const FVector Point(5.f, -3.f, 7.f);
    EXPECT_TRUE(World.InverseTransformPosition(World.TransformPosition(Point)).Equals(Point, 1e-3f));
}

TEST(Math, FindBetweenNormalsTurnsOneDirectionOntoTheOther)
{
    const FVector Diagonal = FVector(1.f, 1.f, 0.f).GetSafeNormal();
    const FVector Pairs[][2] = {
        {FVector::ForwardVector, FVector::RightVector},
        {FVector::UpVector, Diagonal},
        {FVector::ForwardVector, FVector::ForwardVector},
        {FVector::ForwardVector, -FVector::ForwardVector}, // opposite: any half turn will do
        {FVector::UpVector, -FVector::UpVector},
    };
    for (const auto& Pair : Pairs)
    {
        const FVector Turned = FQuat::FindBetweenNormals(Pair[0], Pair[1]).RotateVector(Pair[0]);
        EXPECT_TRUE(Turned.Equals(Pair[1], Tolerance)) << Pair[0] << " to " << Pair[1] << " gave " << Turned;
    }
}
} // namespace
