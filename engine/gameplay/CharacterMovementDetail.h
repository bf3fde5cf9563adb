#pragma once

// What the character movement's units share and nobody else needs.

#include "core/Math.h"

class UPrimitiveComponent;

namespace Engine::Detail::CharacterMovement
{
// A walking capsule hovers this far above its floor, in centimetres: enough
// that moves across the ground never start touching it, little enough that
// nobody sees it. Within the band nothing is corrected, so a character
// standing still stays exactly where it is.
inline constexpr float MinFloorDistance = 1.9f;
inline constexpr float MaxFloorDistance = 2.4f;
inline constexpr float TargetFloorDistance = 0.5f * (MinFloorDistance + MaxFloorDistance);

// A capsule resting on an edge touches it on its rounded bottom, so the
// contact tilts away from the floor's face. The face is read by a probe
// this far inside the edge, from above down to below the contact (box edges
// are rounded by up to 4 cm).
inline constexpr float EdgeProbeInset = 5.f;
inline constexpr float EdgeProbeHeight = 10.f;
// The probes that read a face are small spheres, nearly lines.
inline constexpr float ProbeRadius = 0.5f;

// The upright capsule's size in the world, in centimetres.
struct FCapsuleSize
{
    float Radius = 0.f;
    float HalfHeight = 0.f;
};
FCapsuleSize CapsuleSizeOf(const UPrimitiveComponent& Component);

inline FVector Horizontal(const FVector& V)
{
    return {V.X, V.Y, 0.f};
}

// The across-the-ground part of a surface normal, made unit; zero for a
// level surface.
inline FVector HorizontalNormal(const FVector& Normal)
{
    return Horizontal(Normal).GetSafeNormal();
}
} // namespace Engine::Detail::CharacterMovement
