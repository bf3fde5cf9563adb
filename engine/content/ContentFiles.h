#pragma once

// Where the project's content lies on disk: "/Game/A/B/Name" is the package
// file Content/A/B/Name.json, and a file that a package names (an image) lies
// beside it. A name is taken apart at each '/' and every part must be a plain
// name, so that no path made from content reaches outside Content/.

#include "core/String.h"

#include <optional>
#include <string>

namespace Engine::Detail
{
// The root that content paths name: "/Game/" is the project's Content/.
inline constexpr const TCHAR* GameContentRoot = TEXT("/Game/");

// The package a content path lies in: the text before its first '.' or ':'
// ("/Game/A/B/Name" for "/Game/A/B/Name.Object:Sub").
FString PackageNameOf(const FString& PathName);

// Why a path relative to a folder, taken apart at '/', cannot name a file
// inside that folder (an empty, "." or ".." part, a backslash, a control
// character, an absolute path), or nothing when it can.
std::optional<FString> WhyNotAPlainRelativePath(const FString& RelativePath);

// Why a "/Game/" content path cannot name an object in a file inside
// Content/ (a part of the whole path that is empty, "." or "..", has a
// backslash or a control character; a package name whose last part is
// empty), or nothing when it can.
std::optional<FString> WhyNotAContentPath(const FString& PathName);

// The package file of a "/Game/" package that passed the test above,
// relative to Content/ ("A/B/Name.json").
FString PackageFileOf(const FString& PackageName);

// The folder part of a relative file path, with its final '/' ("A/B/" for
// "A/B/Name.json", empty for "Name.json").
FString FolderOf(const FString& RelativeFile);

enum class EReadFileResult : uint8
{
    Read,
    Missing,
    Failed,
};

// The whole file. Failed says why in OutError (the system's own words).
EReadFileResult ReadWholeFile(const FString& Path, std::string& OutBytes, FString& OutError);
} // namespace Engine::Detail
