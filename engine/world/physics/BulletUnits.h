#pragma once

// The one place where engine units meet Bullet's. The engine works in
// centimetres, Bullet in metres; mass is kilograms on both sides, so an
// impulse in kg·cm/s becomes kg·m/s by the same factor as a length.
// Both frames are Z up with X and Y in the same slots, and both quaternions
// rotate by q·v·q⁻¹, so orientation crosses unchanged.

#include "core/Math.h"

#include <btBulletDynamicsCommon.h>

namespace Engine::Detail
{
inline constexpr float MetresPerCentimetre = 0.01f;
inline constexpr float CentimetresPerMetre = 100.f;

inline btScalar ToBulletLength(float Centimetres)
{
    return Centimetres * MetresPerCentimetre;
}
inline float ToEngineLength(btScalar Metres)
{
    return static_cast<float>(Metres) * CentimetresPerMetre;
}

// Positions, displacements, velocities and impulses all scale alike.
inline btVector3 ToBulletVector(const FVector& V)
{
    return {V.X * MetresPerCentimetre, V.Y * MetresPerCentimetre, V.Z * MetresPerCentimetre};
}
inline FVector ToEngineVector(const btVector3& V)
{
    return {static_cast<float>(V.x()) * CentimetresPerMetre, static_cast<float>(V.y()) * CentimetresPerMetre,
            static_cast<float>(V.z()) * CentimetresPerMetre};
}

// Directions (normals) and angular velocities carry no length.
inline btVector3 ToBulletDirection(const FVector& V)
{
    return {V.X, V.Y, V.Z};
}
inline FVector ToEngineDirection(const btVector3& V)
{
    return {static_cast<float>(V.x()), static_cast<float>(V.y()), static_cast<float>(V.z())};
}

inline btQuaternion ToBulletRotation(const FQuat& Q)
{
    return {Q.X, Q.Y, Q.Z, Q.W};
}
inline FQuat ToEngineRotation(const btQuaternion& Q)
{
    return {static_cast<float>(Q.x()), static_cast<float>(Q.y()), static_cast<float>(Q.z()), static_cast<float>(Q.w())};
}

// Scale is baked into shapes, so a Bullet transform is rotation and place
// only. Bullet's rotation matrix divides by the quaternion's length, so it
// needs no normalising, only a zero quaternion turned into none.
inline btMatrix3x3 ToBulletBasis(const FQuat& Rotation)
{
    const bool bNone =
        Rotation.X * Rotation.X + Rotation.Y * Rotation.Y + Rotation.Z * Rotation.Z + Rotation.W * Rotation.W <
        FMath::SmallNumber;
    return btMatrix3x3(bNone ? btQuaternion::getIdentity() : ToBulletRotation(Rotation));
}
inline btTransform ToBulletTransform(const FQuat& Rotation, const FVector& Location)
{
    return btTransform(ToBulletBasis(Rotation), ToBulletVector(Location));
}
inline FTransform ToEngineTransform(const btTransform& Transform)
{
    return FTransform(ToEngineRotation(Transform.getRotation()), ToEngineVector(Transform.getOrigin()));
}
} // namespace Engine::Detail
