#pragma once

#include "core/Math.h"

// What a body is (its object type) and what a query traces on are the same
// set of channels; a body answers each channel with one response.
enum ECollisionChannel : uint8
{
    ECC_WorldStatic,
    ECC_WorldDynamic,
    ECC_Pawn,
    ECC_Visibility,
    ECC_Camera,
    ECC_PhysicsBody,
    ECC_Vehicle,
    ECC_Destructible,
    // Channels a project names in its collision configuration.
    ECC_GameTraceChannel1,
    ECC_GameTraceChannel2,
    ECC_GameTraceChannel3,
    ECC_GameTraceChannel4,
    ECC_GameTraceChannel5,
    ECC_GameTraceChannel6,
    ECC_GameTraceChannel7,
    ECC_GameTraceChannel8,
    ECC_MAX,
};

enum ECollisionResponse : uint8
{
    ECR_Ignore,
    ECR_Overlap,
    ECR_Block,
    ECR_MAX,
};

namespace ECollisionEnabled
{
enum Type : uint8
{
    NoCollision,
    QueryOnly,
    PhysicsOnly,
    QueryAndPhysics,
};
} // namespace ECollisionEnabled

inline bool CollisionEnabledHasQuery(ECollisionEnabled::Type Enabled)
{
    return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

inline bool CollisionEnabledHasPhysics(ECollisionEnabled::Type Enabled)
{
    return Enabled == ECollisionEnabled::PhysicsOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

// One response per channel. A new container blocks everything.
struct FCollisionResponseContainer
{
    ECollisionResponse EnumArray[ECC_MAX];

    FCollisionResponseContainer() { SetAllChannels(ECR_Block); }
    explicit FCollisionResponseContainer(ECollisionResponse Response) { SetAllChannels(Response); }

    ECollisionResponse GetResponse(ECollisionChannel Channel) const { return EnumArray[Channel]; }
    void SetResponse(ECollisionChannel Channel, ECollisionResponse Response) { EnumArray[Channel] = Response; }
    void SetAllChannels(ECollisionResponse Response)
    {
        for (ECollisionResponse& Each : EnumArray)
        {
            Each = Response;
        }
    }
    bool operator==(const FCollisionResponseContainer& Other) const;
};

namespace ECollisionShape
{
enum Type : uint8
{
    Box,
    Sphere,
    Capsule,
};
} // namespace ECollisionShape

// A shape in engine units, centred on its transform; capsules stand along Z
// and their half height runs from the centre to the tip of a cap.
struct FCollisionShape
{
    ECollisionShape::Type ShapeType = ECollisionShape::Sphere;
    FVector HalfExtent;
    float Radius = 0.f;
    float HalfHeight = 0.f;

    static FCollisionShape MakeSphere(float Radius);
    static FCollisionShape MakeBox(const FVector& HalfExtent);
    static FCollisionShape MakeCapsule(float Radius, float HalfHeight);

    // The same shape under a component's scale.
    FCollisionShape Scaled(const FVector& Scale) const;
    float GetVolume() const;
    // Radius of a sphere about the centre that holds the whole shape.
    float GetBoundingRadius() const;
};
