#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The fuzzer's bytes as the text a loader reads from its file.
inline std::string AsText(const uint8_t* Data, size_t Size)
{
    return std::string(reinterpret_cast<const char*>(Data), Size);
}
