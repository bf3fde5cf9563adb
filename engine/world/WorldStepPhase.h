#pragma once

#include "core/CoreTypes.h"

// The parts of one world step, in the order they run. Whatever ticks names
// the phase it ticks in, so later areas put their work where it belongs
// (input processing in Input, character movement in Movement) without the
// world knowing them. In each phase the world's own work comes first, then
// the actors that tick in it in the order they joined the world, then the
// components in the order they registered. After the last phase the world
// removes the actors destroyed during the step.
enum class EWorldStepPhase : uint8
{
    // Device input reaches whoever turns it into control.
    Input,
    // Per-step code of actors and components.
    GameplayTicks,
    // Movement components move what they update; a blocking hit of their
    // own is raised inside the move.
    Movement,
    // The world's own: the physics scene steps and simulated components
    // follow their bodies.
    Physics,
    // The world's own: contacts that the physics step found reach the hit
    // events of the components involved.
    Contacts,
    // The world's own: actors whose life span ran out are destroyed.
    LifeSpans,
};

inline constexpr int32 NumWorldStepPhases = static_cast<int32>(EWorldStepPhase::LifeSpans) + 1;
