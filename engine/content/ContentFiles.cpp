/*
 * Checks content paths, turns them into package and file names, and reads files whole. The two
 * checks give back words that complete a sentence about the path ("has an empty part"), or nothing
 * when the path is acceptable. PackageFileOf and FolderOf only cut strings and check nothing, so a
 * path has to pass WhyNotAContentPath before a file name is made from it. No state is kept between
 * calls.
 */
#include "content/ContentFiles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace
{
std::optional<FString> WhyNotAPlainPart(std::u16string_view Part)
{
    if (Part.empty())
    {
        return FString(TEXT("has an empty part"));
    }
    // Only a whole part counts: "..." and "a..b" pass, as neither has a special meaning in a file
    // path.
    if (Part == u"." || Part == u"..")
    {
        return FString(TEXT("has a '")) + FString(Part) + TEXT("' part");
    }
    for (const TCHAR Character : Part)
    {
        if (Character == u'\\')
        {
            return FString(TEXT("has a backslash"));
        }
        if (Character < 0x20 || Character == 0x7F)
        {
            return FString(TEXT("has a control character"));
        }
    }
    return std::nullopt;
}
} // namespace

FString Engine::Detail::PackageNameOf(const FString& PathName)
{
    // Without a separator End is npos and substr keeps the whole text, so a bare package name
    // comes back unchanged.
    const size_t End = PathName.View().find_first_of(u".:");
    return FString(PathName.View().substr(0, End));
}

std::optional<FString> Engine::Detail::WhyNotAPlainRelativePath(const FString& RelativePath)
{
    std::u16string_view Rest = RelativePath.View();
    if (Rest.starts_with(u'/'))
    {
        return FString(TEXT("is an absolute path"));
    }
    // Parts are cut off the front until no slash is left. "A//B" fails at its second part; "A/"
    // fails too, because an empty rest remains after the slash, and so does an empty path.
    for (;;)
    {
        const size_t Slash = Rest.find(u'/');
        if (std::optional<FString> Fault = WhyNotAPlainPart(Rest.substr(0, Slash)))
        {
            return Fault;
        }
        if (Slash == std::u16string_view::npos)
        {
            return std::nullopt;
        }
        Rest.remove_prefix(Slash + 1);
    }
}

// The object's part may hold '.' and ':' between its names, but no part of
// the path may be "." or "..": the parts are those of a file path first.
std::optional<FString> Engine::Detail::WhyNotAContentPath(const FString& PathName)
{
    const FString Root(GameContentRoot);
    if (!PathName.StartsWith(Root, false))
    {
        return FString(TEXT("is not below ")) + Root;
    }
    if (std::optional<FString> Fault = WhyNotAPlainRelativePath(PathName.Mid(Root.Len())))
    {
        return Fault;
    }
    // The package name needs its own test because cutting at '.' can empty its last part.
    // "/Game/A/.Object" passes as a whole with the parts "A" and ".Object", but its package is
    // "/Game/A/", which names no file.
    const FString PackageName = PackageNameOf(PathName);
    if (std::optional<FString> Fault = WhyNotAPlainRelativePath(PackageName.Mid(Root.Len())))
    {
        return FString(TEXT("names the package ")) + PackageName + TEXT(", which ") + *Fault;
    }
    return std::nullopt;
}

FString Engine::Detail::PackageFileOf(const FString& PackageName)
{
    // The root's length is dropped without looking at the text, so the name must already be known
    // to start with the root.
    return PackageName.Mid(FString(GameContentRoot).Len()) + TEXT(".json");
}

FString Engine::Detail::FolderOf(const FString& RelativeFile)
{
    const size_t Slash = RelativeFile.View().rfind(u'/');
    return Slash == std::u16string_view::npos ? FString() : FString(RelativeFile.View().substr(0, Slash + 1));
}

Engine::Detail::EReadFileResult Engine::Detail::ReadWholeFile(const FString& Path, std::string& OutBytes,
                                                              FString& OutError)
{
    const std::filesystem::path FilePath(Path.ToUtf8());
    std::error_code Error;
    const std::filesystem::file_status Status = std::filesystem::status(FilePath, Error);
    if (Status.type() == std::filesystem::file_type::not_found)
    {
        return EReadFileResult::Missing;
    }
    // Directories, pipes and devices stop here, before fopen, which could block on a pipe. Error
    // tells a status that could not be had from a file of another type.
    if (Status.type() != std::filesystem::file_type::regular)
    {
        OutError = Error ? FString(std::string_view(Error.message())) : FString(TEXT("not a regular file"));
        return EReadFileResult::Failed;
    }
    std::FILE* const File = std::fopen(FilePath.c_str(), "rb");
    if (!File)
    {
        OutError = SystemErrorText(errno);
        return EReadFileResult::Failed;
    }
    OutBytes.clear();
    char Buffer[16384];
    size_t Read = 0;
    while ((Read = std::fread(Buffer, 1, sizeof(Buffer), File)) > 0)
    {
        OutBytes.append(Buffer, Read);
    }
    // fread gives 0 both at the end and on an error, so ferror has to decide, and before the file
    // is closed. After a failure OutBytes may hold the part read so far.
    const bool bFailed = std::ferror(File) != 0;
    std::fclose(File);
    if (bFailed)
    {
        OutError = FString(TEXT("cannot be read"));
        return EReadFileResult::Failed;
    }
    return EReadFileResult::Read;
}
