#pragma once

#include "core/CommandLine.h"
#include "core/ProcessGlobals.h"

namespace Engine::Detail
{
// Copies at most 63 characters of Name into the project-name buffer and
// always terminates it.
void CopyProjectName(TCHAR (&Buffer)[ProjectNameCapacity], const FString& Name);

// Settles the project from the compiled-in name, the game-agnostic flag and
// the command line; an unusable name is a fatal error.
void SettleProject(const FCommandLine& CommandLine);
} // namespace Engine::Detail
