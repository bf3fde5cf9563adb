#pragma once

#include "core/CoreTypes.h"

// Process-wide data that the game module defines and the engine reads.
inline constexpr int32 ProjectNameCapacity = 64;
extern TCHAR CompiledProjectName[ProjectNameCapacity];
extern bool bGameAgnosticExecutable;
extern const TCHAR* FallbackEngineDirectory;
