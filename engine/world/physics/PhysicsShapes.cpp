/*
 * Turns an engine shape into a Bullet shape and shares it among callers that ask for the same type
 * and dimensions. Find looks these up in a map of weak references: while someone still holds the
 * shape they get that one, otherwise a new one is built and put in the slot. The cache itself
 * keeps no shape alive.
 */
#include "world/physics/PhysicsNative.h"

#include <algorithm>
#include <functional>

namespace Engine::Detail
{
namespace
{
// Bullet rounds a box's edges by its margin; small boxes get a smaller one.
constexpr btScalar DefaultBoxMargin = 0.04f;

btScalar BoxMargin(const btVector3& HalfExtents)
{
    // In Bullet units: a smallest half extent of 0.1 gives a margin of 0.02, and from 0.2 upwards
    // the default holds.
    return std::min(DefaultBoxMargin, HalfExtents[HalfExtents.minAxis()] * btScalar(0.2f));
}

std::unique_ptr<btConvexShape> MakeNativeShape(const FCollisionShape& Shape)
{
    switch (Shape.ShapeType)
    {
    case ECollisionShape::Box:
    {
        const btVector3 HalfExtents = ToBulletVector(Shape.HalfExtent);
        auto Box = std::make_unique<btBoxShape>(HalfExtents);
        // The box keeps its outer size whatever the margin.
        Box->setMargin(BoxMargin(HalfExtents));
        return Box;
    }
    case ECollisionShape::Capsule:
        // Bullet wants the height between the cap centres: half height 88 and radius 34 give 108
        // before conversion.
        return std::make_unique<btCapsuleShapeZ>(ToBulletLength(Shape.Radius),
                                                 ToBulletLength(2.f * (Shape.HalfHeight - Shape.Radius)));
    case ECollisionShape::Sphere: break;
    }
    return std::make_unique<btSphereShape>(ToBulletLength(Shape.Radius));
}
} // namespace

bool FShapeCache::FKey::operator==(const FKey& Other) const
{
    return Type == Other.Type && HalfExtent == Other.HalfExtent && Radius == Other.Radius &&
           HalfHeight == Other.HalfHeight;
}

size_t FShapeCache::FKeyHash::operator()(const FKey& Key) const
{
    size_t Hash = Key.Type;
    for (const float Each : {Key.HalfExtent.X, Key.HalfExtent.Y, Key.HalfExtent.Z, Key.Radius, Key.HalfHeight})
    {
        Hash = Hash * 31 + std::hash<float>()(Each);
    }
    return Hash;
}

std::shared_ptr<btConvexShape> FShapeCache::Find(const FCollisionShape& Shape)
{
    // The key takes in dimensions the type does not use, so spheres that differ only in HalfExtent
    // are not shared.
    std::weak_ptr<btConvexShape>& Slot =
        Shapes[FKey{Shape.ShapeType, Shape.HalfExtent, Shape.Radius, Shape.HalfHeight}];
    if (std::shared_ptr<btConvexShape> Shared = Slot.lock())
    {
        return Shared;
    }
    std::shared_ptr<btConvexShape> Made = MakeNativeShape(Shape);
    Slot = Made;
    return Made;
}
} // namespace Engine::Detail
