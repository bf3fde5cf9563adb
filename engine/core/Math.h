/*
 * Plain float value types for positions, directions, rotations and placements. FRotator holds
 * angles in degrees, while FQuat does the composing and turning, so an FTransform given an
 * FRotator converts it once, on construction. A transform feeds a point through its three parts in
 * turn, using the componentwise vector product for scale and the quaternion for rotation. The
 * named constants are compile-time values, and no mutable state is shared.
 */
#pragma once

#include "core/CoreTypes.h"

#include <cmath>

// Single-precision engine math: centimetres, degrees, the engine's
// left-handed, Z-up frame (X forward, Y right, Z up).
struct FMath
{
    static constexpr float Pi = 3.14159265358979323846f;
    static constexpr float SmallNumber = 1.e-8f;
    static constexpr float KindaSmallNumber = 1.e-4f;

    static float DegreesToRadians(float Degrees) { return Degrees * (Pi / 180.f); }
    static float RadiansToDegrees(float Radians) { return Radians * (180.f / Pi); }
    // The tolerance is absolute and inclusive. From 0.125 upward, neighbouring floats lie more
    // than 1e-8 apart, so the default then accepts only equal values; pass a larger tolerance for
    // results of arithmetic.
    static bool IsNearlyEqual(float A, float B, float Tolerance = SmallNumber) { return std::fabs(A - B) <= Tolerance; }
    template <typename T>
    static T Clamp(T Value, T Min, T Max)
    {
        // Min is tested first, so it wins for a low value even when the bounds are reversed:
        // Clamp(5, 10, 0) gives 10. A NaN value fails both tests and comes back unchanged.
        return Value < Min ? Min : (Value > Max ? Max : Value);
    }
};

struct FVector
{
    float X = 0.f;
    float Y = 0.f;
    float Z = 0.f;

    constexpr FVector() = default;
    constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}

    static const FVector ZeroVector;
    static const FVector OneVector;
    static const FVector ForwardVector;
    static const FVector RightVector;
    static const FVector UpVector;

    constexpr FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    constexpr FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    constexpr FVector operator-() const { return {-X, -Y, -Z}; }
    constexpr FVector operator*(float Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }
    constexpr FVector operator*(const FVector& V) const { return {X * V.X, Y * V.Y, Z * V.Z}; }
    constexpr FVector operator/(float Scale) const { return {X / Scale, Y / Scale, Z / Scale}; }
    // Componentwise and unchecked: a zero component in V yields infinity or NaN on that axis, so
    // callers keep all three nonzero.
    constexpr FVector operator/(const FVector& V) const { return {X / V.X, Y / V.Y, Z / V.Z}; }
    FVector& operator+=(const FVector& V)
    {
        X += V.X;
        Y += V.Y;
        Z += V.Z;
        return *this;
    }
    FVector& operator-=(const FVector& V)
    {
        X -= V.X;
        Y -= V.Y;
        Z -= V.Z;
        return *this;
    }
    FVector& operator*=(float Scale)
    {
        X *= Scale;
        Y *= Scale;
        Z *= Scale;
        return *this;
    }
    constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
    friend constexpr FVector operator*(float Scale, const FVector& V) { return V * Scale; }

    static constexpr float DotProduct(const FVector& A, const FVector& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }
    static constexpr FVector CrossProduct(const FVector& A, const FVector& B)
    {
        // The order of operands sets the sign: forward (1,0,0) cross right (0,1,0) gives up
        // (0,0,1), and swapping them gives (0,0,-1).
        return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
    }
    static float Dist(const FVector& A, const FVector& B) { return (A - B).Size(); }

    // Comparing distances needs no square root if the limit is squared too: within 500 cm means at
    // most 250000 here.
    constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }
    float Size() const { return std::sqrt(SizeSquared()); }
    bool IsNearlyZero(float Tolerance = FMath::KindaSmallNumber) const
    {
        // Each axis is tested by itself, so the accepted region is a cube: a vector with 0.0001 on
        // all three axes can pass although its length is about 0.00017.
        return std::fabs(X) <= Tolerance && std::fabs(Y) <= Tolerance && std::fabs(Z) <= Tolerance;
    }
    bool Equals(const FVector& V, float Tolerance = FMath::KindaSmallNumber) const
    {
        return std::fabs(X - V.X) <= Tolerance && std::fabs(Y - V.Y) <= Tolerance && std::fabs(Z - V.Z) <= Tolerance;
    }
    // The unit vector along this one, or zero when it is too short to tell.
    FVector GetSafeNormal(float Tolerance = FMath::SmallNumber) const
    {
        const float SquareSum = SizeSquared();
        // Tolerance is held against the squared length, so the default 1e-8 rejects lengths up to
        // about 0.0001. The test also keeps a zero vector from dividing by zero. For (3,4,0) the
        // square sum is 25, the factor 0.2 and the result (0.6,0.8,0).
        return SquareSum <= Tolerance ? ZeroVector : *this * (1.f / std::sqrt(SquareSum));
    }
    // Writing "struct" here also declares FRotator at namespace scope, which lets the return type
    // be named before its definition.
    struct FRotator Rotation() const;
};

// The constants are defined after the class because a class is still incomplete inside its own
// body. Being inline, they can sit in a header that many units include.
inline constexpr FVector FVector::ZeroVector{0.f, 0.f, 0.f};
inline constexpr FVector FVector::OneVector{1.f, 1.f, 1.f};
inline constexpr FVector FVector::ForwardVector{1.f, 0.f, 0.f};
inline constexpr FVector FVector::RightVector{0.f, 1.f, 0.f};
inline constexpr FVector FVector::UpVector{0.f, 0.f, 1.f};

struct FVector2D
{
    float X = 0.f;
    float Y = 0.f;
    constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
};

struct FQuat;

// Pitch about Y, yaw about Z, roll about X, in degrees.
struct FRotator
{
    float Pitch = 0.f;
    float Yaw = 0.f;
    float Roll = 0.f;

    constexpr FRotator() = default;
    constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}

    static const FRotator ZeroRotator;

    constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
    // Adds angle by angle without wrapping, so yaw 350 plus yaw 20 is 370. This is not composition
    // of rotations; the FQuat product does that.
    constexpr FRotator operator+(const FRotator& R) const { return {Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll}; }
    bool Equals(const FRotator& R, float Tolerance = FMath::KindaSmallNumber) const;

    FQuat Quaternion() const;
    // The unit vector this rotation points X along.
    FVector Vector() const;
    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;
    FRotator GetNormalized() const;

    static float NormalizeAxis(float Angle);
};

inline constexpr FRotator FRotator::ZeroRotator{0.f, 0.f, 0.f};

struct FQuat
{
    float X = 0.f;
    float Y = 0.f;
    float Z = 0.f;
    // W starts at 1 so that a default quaternion is the identity rotation, not the all-zero value,
    // which is no rotation at all.
    float W = 1.f;

    constexpr FQuat() = default;
    constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
    FQuat(const FVector& Axis, float AngleRadians);

    static const FQuat Identity;

    // Composition: (A * B) applies B first, then A.
    constexpr FQuat operator*(const FQuat& Q) const
    {
        // Order matters: (1,0,0,0) times (0,1,0,0) gives (0,0,1,0), while the reverse gives
        // (0,0,-1,0). The product is not renormalized, so rounding error can build up over long
        // chains.
        return {W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
                W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z};
    }
    // Negating the vector part inverts only a unit quaternion, as nothing divides by the squared
    // length. For (0,0,0,2) the product with this result has W = 4 rather than 1. UnrotateVector
    // relies on the same condition.
    constexpr FQuat Inverse() const { return {-X, -Y, -Z, W}; }
    FQuat GetNormalized() const;
    bool Equals(const FQuat& Q, float Tolerance = FMath::KindaSmallNumber) const;

    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const { return Inverse().RotateVector(V); }
    FRotator Rotator() const;
    FVector GetForwardVector() const { return RotateVector(FVector::ForwardVector); }
    FVector GetRightVector() const { return RotateVector(FVector::RightVector); }
    FVector GetUpVector() const { return RotateVector(FVector::UpVector); }

    // The shortest rotation that turns direction From into direction To.
    static FQuat FindBetweenNormals(const FVector& From, const FVector& To);
};

inline constexpr FQuat FQuat::Identity{0.f, 0.f, 0.f, 1.f};

// Scale, then rotate, then translate.
struct FTransform
{
    FQuat Rotation = FQuat::Identity;
    FVector Translation = FVector::ZeroVector;
    FVector Scale3D = FVector::OneVector;

    FTransform() = default;
    FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale)
    {}
    FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale = FVector::OneVector)
        : Rotation(InRotation.Quaternion()), Translation(InTranslation), Scale3D(InScale)
    {}

    static const FTransform Identity;

    FVector GetLocation() const { return Translation; }
    FQuat GetRotation() const { return Rotation; }
    FRotator Rotator() const { return Rotation.Rotator(); }
    FVector GetScale3D() const { return Scale3D; }

    // Scale acts along the local axes because it comes before the rotation. With no rotation,
    // scale 2 and translation (10,0,0), the point (1,0,0) becomes (2,0,0) and then (12,0,0).
    FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
    // Leaves out the translation, for offsets and directions; scale still applies, so a unit
    // vector may not stay unit length.
    FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
    FVector InverseTransformPosition(const FVector& V) const;
    FVector InverseTransformVector(const FVector& V) const;

    // (A * B) is A expressed in B's parent: a child's world transform is its
    // relative transform times its parent's world transform.
    FTransform operator*(const FTransform& Parent) const;
    // This transform expressed relative to Other.
    FTransform GetRelativeTransform(const FTransform& Other) const;
    bool Equals(const FTransform& Other, float Tolerance = FMath::KindaSmallNumber) const;
};
