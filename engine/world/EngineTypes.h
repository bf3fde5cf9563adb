#pragma once

#include "core/CoreTypes.h"

// How a spawn treats a place where the new actor would collide.
enum class ESpawnActorCollisionHandlingMethod : uint8
{
    // The actor's class decides (its SpawnCollisionHandlingMethod).
    Undefined,
    AlwaysSpawn,
    AdjustIfPossibleButAlwaysSpawn,
    AdjustIfPossibleButDontSpawnIfColliding,
    DontSpawnIfColliding,
};

// Whether a character may stand on or step up onto a component.
enum ECanBeCharacterBase : uint8
{
    ECB_No,
    ECB_Yes,
    ECB_Owner,
};

enum EWalkableSlopeBehavior : uint8
{
    WalkableSlope_Default,
    WalkableSlope_Increase,
    WalkableSlope_Decrease,
    WalkableSlope_Unwalkable,
};

// A component's own rule for how steep a floor characters may walk on it.
struct FWalkableSlopeOverride
{
    EWalkableSlopeBehavior WalkableSlopeBehavior = WalkableSlope_Default;
    float WalkableSlopeAngle = 0.f;
};

enum class EAttachmentRule : uint8
{
    // Keeps the relative transform as it stands.
    KeepRelative,
    // Keeps the world transform: the relative one is worked out anew.
    KeepWorld,
    // Puts the component exactly at the parent's socket.
    SnapToTarget,
};

struct FAttachmentTransformRules
{
    EAttachmentRule LocationRule = EAttachmentRule::KeepRelative;
    EAttachmentRule RotationRule = EAttachmentRule::KeepRelative;
    EAttachmentRule ScaleRule = EAttachmentRule::KeepRelative;
    bool bWeldSimulatedBodies = false;

    FAttachmentTransformRules() = default;
    FAttachmentTransformRules(EAttachmentRule Rule, bool bInWeldSimulatedBodies)
        : LocationRule(Rule), RotationRule(Rule), ScaleRule(Rule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
    {}
    FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule,
                              EAttachmentRule InScaleRule, bool bInWeldSimulatedBodies)
        : LocationRule(InLocationRule), RotationRule(InRotationRule), ScaleRule(InScaleRule),
          bWeldSimulatedBodies(bInWeldSimulatedBodies)
    {}
};
