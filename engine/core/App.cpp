/*
 * Defines the process-wide exit flag and returns the project name.
 */
#include "core/App.h"

#include "core/ProcessGlobals.h"

std::atomic<bool> GIsRequestingExit{false};

const TCHAR* FApp::GetProjectName()
{
    return CompiledProjectName;
}
