#pragma once

#include "core/CoreTypes.h"

// The engine's low-level fatal error: the message goes to the terminal and
// the log, then the process ends with a non-zero status.
[[noreturn]] void LowLevelFatalError(const TCHAR* Format, ...);

namespace Engine::Detail
{
inline constexpr int FatalExitCode = 3;
}
