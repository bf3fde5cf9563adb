/*
 * Converts between directions, rotators in degrees and quaternions, and combines transforms.
 * Rotators turn vectors by way of their quaternion, and transforms use quaternions throughout. A
 * transform applies scale first, then rotation, then translation; the inverse functions undo these
 * in the opposite order. The quaternion formulas expect unit length.
 */
#include "core/Math.h"

const FTransform FTransform::Identity{};

// A direction says nothing about roll, so roll is 0. Straight up, (0,0,1), gives pitch 90 and yaw
// 0.
FRotator FVector::Rotation() const
{
    return {FMath::RadiansToDegrees(std::atan2(Z, std::sqrt(X * X + Y * Y))), FMath::RadiansToDegrees(std::atan2(Y, X)),
            0.f};
}

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, and -180
// becomes 180.
float FRotator::NormalizeAxis(float Angle)
{
    Angle = std::fmod(Angle, 360.f);
    if (Angle < 0.f)
    {
        Angle += 360.f;
    }
    return Angle > 180.f ? Angle - 360.f : Angle;
}

FRotator FRotator::GetNormalized() const
{
    return {NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll)};
}

bool FRotator::Equals(const FRotator& R, float Tolerance) const
{
    // Normalizing the difference handles the wrap: 179 and -179 differ by 358, which becomes -2.
    // Axes are compared one by one, so different angles for the same rotation are not equal.
    const FRotator Delta = FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll).GetNormalized();
    return std::fabs(Delta.Pitch) <= Tolerance && std::fabs(Delta.Yaw) <= Tolerance &&
           std::fabs(Delta.Roll) <= Tolerance;
}

FQuat FRotator::Quaternion() const
{
    // Degrees to radians and halved in one factor, since quaternions use half angles: yaw 90 gives
    // Z and W of about 0.707.
    const float HalfRadians = FMath::Pi / 360.f;
    const float SP = std::sin(Pitch * HalfRadians), CP = std::cos(Pitch * HalfRadians);
    const float SY = std::sin(Yaw * HalfRadians), CY = std::cos(Yaw * HalfRadians);
    const float SR = std::sin(Roll * HalfRadians), CR = std::cos(Roll * HalfRadians);
    return {CR * SP * SY - SR * CP * CY, -CR * SP * CY - SR * CP * SY, CR * CP * SY - SR * SP * CY,
            CR * CP * CY + SR * SP * SY};
}

// The direction the X axis is turned to. Roll spins about that direction and so has no effect.
FVector FRotator::Vector() const
{
    const float P = FMath::DegreesToRadians(Pitch), Y = FMath::DegreesToRadians(Yaw);
    return {std::cos(P) * std::cos(Y), std::cos(P) * std::sin(Y), std::sin(P)};
}

FVector FRotator::RotateVector(const FVector& V) const
{
    return Quaternion().RotateVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
    return Quaternion().UnrotateVector(V);
}

FQuat::FQuat(const FVector& Axis, float AngleRadians)
{
    // Axis must have unit length, or the quaternion will not.
    const float S = std::sin(AngleRadians * 0.5f);
    X = Axis.X * S;
    Y = Axis.Y * S;
    Z = Axis.Z * S;
    W = std::cos(AngleRadians * 0.5f);
}

FQuat FQuat::GetNormalized() const
{
    const float SquareSum = X * X + Y * Y + Z * Z + W * W;
    // Too short to scale reliably, and zero would divide by zero.
    if (SquareSum < FMath::SmallNumber)
    {
        return Identity;
    }
    const float Scale = 1.f / std::sqrt(SquareSum);
    return {X * Scale, Y * Scale, Z * Scale, W * Scale};
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
    const auto Near = [&](float A, float B, float C, float D) {
        return std::fabs(X - A) <= Tolerance && std::fabs(Y - B) <= Tolerance && std::fabs(Z - C) <= Tolerance &&
               std::fabs(W - D) <= Tolerance;
    };
    // q and -q are the same rotation.
    return Near(Q.X, Q.Y, Q.Z, Q.W) || Near(-Q.X, -Q.Y, -Q.Z, -Q.W);
}

// Gives the same result as q * V * inverse(q) with two cross products. For yaw 90 and V (1,0,0), T
// is (0,1.414,0) and the sum is (0,1,0).
FVector FQuat::RotateVector(const FVector& V) const
{
    const FVector Q(X, Y, Z);
    const FVector T = FVector::CrossProduct(Q, V) * 2.f;
    return V + T * W + FVector::CrossProduct(Q, T);
}

FRotator FQuat::Rotator() const
{
    // Half the sine of the pitch, so it runs from -0.5 to 0.5. Near either end yaw and roll turn
    // about the same axis and only their combination is known; those cases return early, which
    // also keeps rounding from pushing the asin argument past 1.
    const float SingularityTest = Z * X - W * Y;
    const float YawY = 2.f * (W * Z + X * Y);
    const float YawX = 1.f - 2.f * (Y * Y + Z * Z);
    const float Threshold = 0.4999995f;
    const float Yaw = FMath::RadiansToDegrees(std::atan2(YawY, YawX));
    if (SingularityTest < -Threshold)
    {
        return {-90.f, Yaw, FRotator::NormalizeAxis(-Yaw - 2.f * FMath::RadiansToDegrees(std::atan2(X, W)))};
    }
    if (SingularityTest > Threshold)
    {
        return {90.f, Yaw, FRotator::NormalizeAxis(Yaw - 2.f * FMath::RadiansToDegrees(std::atan2(X, W)))};
    }
    return {FMath::RadiansToDegrees(std::asin(2.f * SingularityTest)), Yaw,
            FMath::RadiansToDegrees(std::atan2(-2.f * (W * X + Y * Z), 1.f - 2.f * (X * X + Y * Y)))};
}

// Both inputs must be unit vectors. The cross product and 1 + cosine are the wanted quaternion
// times a common factor, so normalizing replaces any trigonometry: X to Y gives (0,0,1,1), a 90
// degree yaw.
FQuat FQuat::FindBetweenNormals(const FVector& From, const FVector& To)
{
    const float NormAB = 1.f;
    float WValue = NormAB + FVector::DotProduct(From, To);
    FQuat Result;
    if (WValue >= 1e-6f * NormAB)
    {
        const FVector Axis = FVector::CrossProduct(From, To);
        Result = FQuat(Axis.X, Axis.Y, Axis.Z, WValue);
    }
    else
    {
        // Opposite directions: turn half a circle about any perpendicular axis.
        WValue = 0.f;
        // Keeps the larger of X and Y in the axis so that it cannot vanish: (1,0,0) turns about Z,
        // and (0,0,1) about -Y.
        Result = std::fabs(From.X) > std::fabs(From.Y) ? FQuat(-From.Z, 0.f, From.X, WValue)
                                                       : FQuat(0.f, -From.Z, From.Y, WValue);
    }
    return Result.GetNormalized();
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
    return Rotation.UnrotateVector(V - Translation) / Scale3D;
}

// A vector has no position, so the translation is left out.
FVector FTransform::InverseTransformVector(const FVector& V) const
{
    return Rotation.UnrotateVector(V) / Scale3D;
}

// This transform applies first, then Parent. Translation (1,0,0) under a parent with scale 2, yaw
// 90 and translation (0,0,5) becomes (2,0,0), then (0,2,0), then (0,2,5).
FTransform FTransform::operator*(const FTransform& Parent) const
{
    FTransform Result;
    Result.Rotation = Parent.Rotation * Rotation;
    Result.Scale3D = Scale3D * Parent.Scale3D;
    Result.Translation = Parent.Rotation.RotateVector(Parent.Scale3D * Translation) + Parent.Translation;
    return Result;
}

// The transform that, multiplied by Other, gives this one back.
FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
    FTransform Result;
    const FQuat InverseRotation = Other.Rotation.Inverse();
    Result.Scale3D = Scale3D / Other.Scale3D;
    Result.Rotation = InverseRotation * Rotation;
    Result.Translation = InverseRotation.RotateVector(Translation - Other.Translation) / Other.Scale3D;
    return Result;
}

bool FTransform::Equals(const FTransform& Other, float Tolerance) const
{
    return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) &&
           Scale3D.Equals(Other.Scale3D, Tolerance);
}
