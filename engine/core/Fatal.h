#pragma once

#include "core/CoreTypes.h"

// The engine's low-level fatal error: the message goes to the terminal and
// the log, then the process ends with a non-zero status. As with UE_LOG, the
// format must be a string literal: outside text goes in as an argument.
#define LowLevelFatalError(Format, ...) ::Engine::Detail::LowLevelFatalErrorImpl(Format "" __VA_OPT__(, ) __VA_ARGS__)

namespace Engine::Detail
{
inline constexpr int FatalExitCode = 3;

[[noreturn]] void LowLevelFatalErrorImpl(const TCHAR* Format, ...);
} // namespace Engine::Detail
