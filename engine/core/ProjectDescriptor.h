#pragma once

#include "core/Name.h"

#include <vector>

// The project's descriptor: the modules it loads, in order. It is a JSON file
// "<Project>.uproject" in the project's folder:
//   { "Modules": [ { "Name": "vusk" } ] }
struct FProjectDescriptor
{
    std::vector<FName> Modules;

    // Reads the descriptor; on failure returns false with Error naming the
    // file and the fault.
    bool Load(const FString& FilePath, FString& Error);
    bool Read(const FString& FilePath, const std::string& Text, FString& Error);
};

namespace Engine::Detail
{
// Loads the descriptor's modules in order, reporting the first that cannot be
// found or initialised. Returns false when a module failed.
bool LoadProjectModules(const FProjectDescriptor& Descriptor);
} // namespace Engine::Detail
