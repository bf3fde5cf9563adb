#pragma once

#include "core/Name.h"

#include <vector>

// The project's descriptor: the modules it loads, in order. It is a JSON file
// "<Project>.uproject" in the project's folder:
//   { "Modules": [ { "Name": "vusk" } ] }
struct FProjectDescriptor
{
    // No real descriptor comes near this; a file that does is not one.
    static constexpr int64 MaxFileSize = 1 << 20;

    // Each module once, in the order of its first mention: a module listed
    // again is left out with a warning.
    std::vector<FName> Modules;

    // Reads the descriptor, a regular file of at most MaxFileSize bytes; on
    // failure returns false with Error naming the file and the fault.
    bool Load(const FString& FilePath, FString& Error);
    bool Read(const FString& FilePath, const std::string& Text, FString& Error);
};

namespace Engine::Detail
{
// Loads the descriptor's modules in order, reporting the first that cannot be
// found or initialised. Returns false when a module failed, with Failure
// saying which.
bool LoadProjectModules(const FProjectDescriptor& Descriptor, FString& Failure);
} // namespace Engine::Detail
