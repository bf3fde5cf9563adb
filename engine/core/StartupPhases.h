#pragma once

#include "core/String.h"

#include <vector>

// Start-up in order: each area registers its own steps into a phase, from a
// static initialiser in its own unit, so the launcher runs them without
// knowing what any area needs before another.
enum class EStartupPhase : uint8
{
    // Reading the project's configuration.
    Configuration,
    // What the class default objects need as they are made: collision
    // profiles, input settings, the content lookup.
    ObjectPrerequisites,
    // Every compiled-in class, built, with its default object.
    Objects,
};

class FStartupPhases
{
public:
    // Returns false, and says why, when start-up cannot go on.
    using FStep = bool (*)(FString& OutReason);

    // The process's phases, made on first use (static initialisers register
    // into them before main runs) and never destroyed.
    static FStartupPhases& Get();

    void Register(EStartupPhase Phase, const TCHAR* Name, FStep Step);

    // Runs the phases in order and each phase's steps in the order they were
    // registered. The first step that fails stops the run: OutFailure then
    // names the step and gives its reason.
    bool Run(FString& OutFailure) const;

private:
    struct FEntry
    {
        EStartupPhase Phase;
        const TCHAR* Name;
        FStep Step;
    };
    std::vector<FEntry> Steps;
};

// Registers one step from a static initialiser.
struct FStartupStepRegistrant
{
    FStartupStepRegistrant(EStartupPhase Phase, const TCHAR* Name, FStartupPhases::FStep Step)
    {
        FStartupPhases::Get().Register(Phase, Name, Step);
    }
};
