/*
 * Keeps the start-up steps in one list and runs them phase by phase, stopping at the first
 * failure.
 */
#include "core/StartupPhases.h"

FStartupPhases& FStartupPhases::Get()
{
    static FStartupPhases* const Phases = new FStartupPhases();
    return *Phases;
}

void FStartupPhases::Register(EStartupPhase Phase, const TCHAR* Name, FStep Step)
{
    Steps.push_back({Phase, Name, Step});
}

bool FStartupPhases::Run(FString& OutFailure) const
{
    // The list is scanned once per phase, so a Configuration step registered last still runs
    // before every Objects step.
    for (const EStartupPhase Phase :
         {EStartupPhase::Configuration, EStartupPhase::ObjectPrerequisites, EStartupPhase::Objects})
    {
        for (const FEntry& Entry : Steps)
        {
            FString Reason;
            if (Entry.Phase == Phase && !Entry.Step(Reason))
            {
                OutFailure = FString(Entry.Name) + TEXT(": ") + Reason;
                return false;
            }
        }
    }
    return true;
}
