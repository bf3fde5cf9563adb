#pragma once

#include "core/String.h"

#include <optional>

// Engine paths are relative to the executable's folder, as the engine has
// always written them ("../../../Engine/"); ConvertRelativePathToFull turns
// one into a path the operating system can open.
class FPaths
{
public:
    static const FString& BaseDir();
    static const FString& EngineDir();
    static FString ProjectDir();
    static FString ProjectContentDir() { return ProjectDir() + TEXT("Content/"); }
    static FString ProjectConfigDir() { return ProjectDir() + TEXT("Config/"); }
    static FString ProjectSavedDir() { return ProjectDir() + TEXT("Saved/"); }
    static FString ProjectLogDir() { return ProjectDir() + TEXT("Logs/"); }
    static FString ConvertRelativePathToFull(const FString& RelativePath);
    static bool DirectoryExists(const FString& FullPath);
};

namespace Engine::Detail
{
inline constexpr const TCHAR* DefaultEngineDirectory = TEXT("../../../Engine/");

// Where the engine lives: "../../../Engine/" when it holds a folder
// "Binaries", else the fallback when that holds one, else the default.
FString SettleEngineDirectory(const FString& BaseDir, const TCHAR* Fallback);

enum class EEntryKind : uint8
{
    Directory,
    File,
};

// The name, as it is on disk, of the folder or file in Dir that is called
// Name ignoring letter case (file names are case-sensitive on this host); the
// exact spelling wins over the others. Empty when there is none.
FString FindEntryIgnoringCase(const FString& Dir, const FString& Name, EEntryKind Kind);

// The project's folder below the executable's grandparent's parent, found
// ignoring letter case.
FString FindProjectDir(const FString& BaseDir, const FString& ProjectName);

// Why Name, taken relative to a folder, cannot name a file inside it (it is
// empty, absolute, names a folder, or its folder part leaves the folder), or
// nothing when it can. Only the text is looked at: nothing is opened.
std::optional<FString> WhyNotAFileInside(const FString& Name);
} // namespace Engine::Detail
