/*
 * Finds the executable's folder and derives the engine's and the project's folders from it.
 * BaseDir comes first: the other two are relative paths that hold only from there, and
 * ConvertRelativePathToFull joins them to it. Folders are joined as plain text, so each one must
 * end in a slash. The engine's folder is settled once, while the project's is looked up on disk at
 * every call.
 */
#include "core/Paths.h"

#include "core/App.h"
#include "core/ProcessGlobals.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
fs::path ToPath(const FString& Text)
{
    return fs::path(Text.ToUtf8());
}

FString ExecutableDir()
{
    std::error_code Error;
    const fs::path Executable = fs::read_symlink("/proc/self/exe", Error);
    if (Error)
    {
        // Without the link, the working directory at the first BaseDir call stands in, and stays
        // for the whole run.
        return FString(std::string_view(fs::current_path().string() + "/"));
    }
    return FString(std::string_view(Executable.parent_path().string() + "/"));
}
} // namespace

const FString& FPaths::BaseDir()
{
    static const FString Dir = ExecutableDir();
    return Dir;
}

const FString& FPaths::EngineDir()
{
    static const FString Dir = Engine::Detail::SettleEngineDirectory(BaseDir(), FallbackEngineDirectory);
    return Dir;
}

FString FPaths::ProjectDir()
{
    return Engine::Detail::FindProjectDir(BaseDir(), FString(FApp::GetProjectName()));
}

FString FPaths::ConvertRelativePathToFull(const FString& RelativePath)
{
    // With base "/g/a/b/c/", "../../../Engine/" becomes "/g/a/Engine/". The ".." parts are removed
    // as text, so symbolic links are not followed.
    const fs::path Full =
        ToPath(RelativePath).is_absolute() ? ToPath(RelativePath) : ToPath(BaseDir()) / ToPath(RelativePath);
    std::string Normal = Full.lexically_normal().string();
    return FString(std::string_view(Normal));
}

bool FPaths::DirectoryExists(const FString& FullPath)
{
    std::error_code Error;
    // An error, such as a missing path, counts as no directory.
    return fs::is_directory(ToPath(FullPath), Error);
}

FString Engine::Detail::SettleEngineDirectory(const FString& BaseDir, const TCHAR* Fallback)
{
    const FString Default(DefaultEngineDirectory);
    const auto HasBinaries = [&](const FString& Dir) {
        return FPaths::DirectoryExists(BaseDir + Dir + TEXT("Binaries"));
    };
    if (HasBinaries(Default))
    {
        return Default;
    }
    if (Fallback && HasBinaries(FString(Fallback)))
    {
        return FString(Fallback);
    }
    return Default;
}

FString Engine::Detail::FindEntryIgnoringCase(const FString& Dir, const FString& Name, EEntryKind Kind)
{
    FString Found;
    std::error_code Error;
    // A folder that cannot be opened gives an empty loop, and so an empty result.
    for (const fs::directory_entry& Entry : fs::directory_iterator(ToPath(Dir), Error))
    {
        const FString EntryName(std::string_view(Entry.path().filename().string()));
        const bool bRightKind =
            Kind == EEntryKind::Directory ? Entry.is_directory(Error) : Entry.is_regular_file(Error);
        if (!bRightKind || !EntryName.Equals(Name, true))
        {
            continue;
        }
        if (EntryName == Name)
        {
            return EntryName;
        }
        // The folder's order is the file system's: keep the same pick on every run.
        if (Found.IsEmpty() || EntryName.Str() < Found.Str())
        {
            // Compared by UTF-16 unit: of "Vusk" and "VUSK", the second is kept.
            Found = EntryName;
        }
    }
    return Found;
}

FString Engine::Detail::FindProjectDir(const FString& BaseDir, const FString& ProjectName)
{
    const FString Parent(TEXT("../../../"));
    const FString Found = FindEntryIgnoringCase(BaseDir + Parent, ProjectName, EEntryKind::Directory);
    // With no match the name stays as given, so the result may not exist.
    return Parent + (Found.IsEmpty() ? ProjectName : Found) + TEXT("/");
}

std::optional<FString> Engine::Detail::WhyNotAFileInside(const FString& Name)
{
    if (Name.IsEmpty())
    {
        return FString(TEXT("is empty"));
    }
    const fs::path Path = ToPath(Name);
    if (Path.is_absolute())
    {
        return FString(TEXT("is an absolute path"));
    }
    // Normalised first, so "a/../b" passes as "b" while "a/../../b" becomes "../b" and is refused.
    const fs::path Normal = Path.lexically_normal();
    if (*Normal.begin() == "..")
    {
        return FString(TEXT("leaves the folder"));
    }
    // "a/" has no file name, and "a/.." normalises to ".".
    if (!Normal.has_filename() || Normal.filename() == ".")
    {
        return FString(TEXT("is a folder, not a file"));
    }
    return std::nullopt;
}
