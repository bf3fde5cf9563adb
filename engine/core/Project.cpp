/*
 * Settles the project's name in the process-wide buffer CompiledProjectName, which a name from the
 * command line overwrites.
 */
#include "core/Project.h"

#include "core/Fatal.h"
#include "core/ProcessGlobals.h"

#include <algorithm>

void Engine::Detail::CopyProjectName(TCHAR (&Buffer)[ProjectNameCapacity], const FString& Name)
{
    const int32 Count = std::min(Name.Len(), ProjectNameCapacity - 1);
    std::copy_n(*Name, Count, Buffer);
    // Clears the whole rest, so nothing of a longer earlier name remains.
    std::fill(Buffer + Count, Buffer + ProjectNameCapacity, TCHAR(0));
}

void Engine::Detail::SettleProject(const FCommandLine& CommandLine)
{
    const FString& Requested = CommandLine.GetProjectName();
    if (!Requested.IsEmpty())
    {
        // Letter case may differ here; the requested spelling then replaces the compiled one.
        if (!bGameAgnosticExecutable && !Requested.Equals(FString(CompiledProjectName), true))
        {
            LowLevelFatalError(
                TEXT("Non-agnostic games cannot load projects on cooked platforms - try running BaseGame."));
        }
        CopyProjectName(CompiledProjectName, Requested);
    }
    // Read back after the copy, so a requested "none" is refused too.
    const FString Settled(CompiledProjectName);
    if (Settled.IsEmpty() || Settled.Equals(FString(TEXT("None")), true))
    {
        LowLevelFatalError(TEXT("Could not set game name!"));
    }
}
