/*
 * Builds collision shapes in centimetres and derives scaled copies, volumes and enclosing radii
 * from them, beside the comparison of response sets. The makers turn negative sizes into valid
 * ones, and scaling goes back through them, so the volume and radius formulas can count on sizes
 * of zero or more.
 */
#include "world/physics/CollisionTypes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

bool FCollisionResponseContainer::operator==(const FCollisionResponseContainer& Other) const
{
    // Each response is a single uint8, so the array has no padding and equal bytes mean equal
    // responses.
    return std::memcmp(EnumArray, Other.EnumArray, sizeof(EnumArray)) == 0;
}

FCollisionShape FCollisionShape::MakeSphere(float Radius)
{
    FCollisionShape Shape;
    Shape.ShapeType = ECollisionShape::Sphere;
    Shape.Radius = std::max(Radius, 0.f);
    return Shape;
}

FCollisionShape FCollisionShape::MakeBox(const FVector& HalfExtent)
{
    FCollisionShape Shape;
    Shape.ShapeType = ECollisionShape::Box;
    Shape.HalfExtent = {std::fabs(HalfExtent.X), std::fabs(HalfExtent.Y), std::fabs(HalfExtent.Z)};
    return Shape;
}

FCollisionShape FCollisionShape::MakeCapsule(float Radius, float HalfHeight)
{
    FCollisionShape Shape;
    Shape.ShapeType = ECollisionShape::Capsule;
    Shape.Radius = std::max(Radius, 0.f);
    // A capsule is never shorter than its two caps.
    Shape.HalfHeight = std::max(HalfHeight, Shape.Radius);
    return Shape;
}

FCollisionShape FCollisionShape::Scaled(const FVector& Scale) const
{
    const FVector Abs(std::fabs(Scale.X), std::fabs(Scale.Y), std::fabs(Scale.Z));
    switch (ShapeType)
    {
    case ECollisionShape::Box: return MakeBox(HalfExtent * Abs);
    // Radius 30 and half height 90 scaled by (2, 1, 0.25) give radius 30 and half height 22.5,
    // which MakeCapsule raises to 30.
    case ECollisionShape::Capsule: return MakeCapsule(Radius * std::min(Abs.X, Abs.Y), HalfHeight * Abs.Z);
    case ECollisionShape::Sphere: break;
    }
    return MakeSphere(Radius * std::min({Abs.X, Abs.Y, Abs.Z}));
}

float FCollisionShape::GetVolume() const
{
    const float Ball = 4.f / 3.f * FMath::Pi * Radius * Radius * Radius;
    switch (ShapeType)
    {
    case ECollisionShape::Box: return 8.f * HalfExtent.X * HalfExtent.Y * HalfExtent.Z;
    // The cylinder between the caps vanishes when HalfHeight equals Radius, leaving the ball.
    case ECollisionShape::Capsule: return Ball + FMath::Pi * Radius * Radius * 2.f * (HalfHeight - Radius);
    case ECollisionShape::Sphere: break;
    }
    return Ball;
}

float FCollisionShape::GetBoundingRadius() const
{
    switch (ShapeType)
    {
    case ECollisionShape::Box: return HalfExtent.Size();
    case ECollisionShape::Capsule: return HalfHeight;
    case ECollisionShape::Sphere: break;
    }
    return Radius;
}
