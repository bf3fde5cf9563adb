#pragma once

#include <cstddef>
#include <cstdint>

// The engine's text is UTF-16; conversion to UTF-8 happens only at the edges
// (log file, terminal, file names).
using TCHAR = char16_t;
using ANSICHAR = char;

using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using SIZE_T = std::size_t;

#define VUSK_TEXT_PASTE(x) u##x
#define TEXT(x) VUSK_TEXT_PASTE(x)
