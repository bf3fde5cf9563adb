#pragma once

// Small helpers shared by the core and end-to-end tests: a private temporary
// folder, whole-file reads and a matcher for one line of captured output.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace VuskTest
{
// A fresh folder of its own under the system's temporary folder, removed
// with everything in it when the object goes. Tests run in parallel, so no
// two of them may share a path.
class FTempDir
{
public:
    FTempDir()
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "vusk-test-XXXXXX").string();
        if (!mkdtemp(Pattern.data()))
        {
            ADD_FAILURE() << "cannot create a temporary folder from " << Pattern;
        }
        Root = Pattern;
    }
    ~FTempDir()
    {
        std::error_code Error;
        std::filesystem::remove_all(Root, Error);
    }
    FTempDir(const FTempDir&) = delete;
    FTempDir& operator=(const FTempDir&) = delete;

    const std::filesystem::path& Path() const { return Root; }

    // Creates the folder Relative (and its parents) below the root.
    std::filesystem::path MakeDir(const std::filesystem::path& Relative) const
    {
        const std::filesystem::path Dir = Root / Relative;
        std::filesystem::create_directories(Dir);
        return Dir;
    }

private:
    std::filesystem::path Root;
};

inline std::string ReadFile(const std::filesystem::path& Path)
{
    std::ifstream File(Path, std::ios::binary);
    std::stringstream Text;
    Text << File.rdbuf();
    return Text.str();
}

inline void WriteFile(const std::filesystem::path& Path, const std::string& Text)
{
    std::ofstream File(Path, std::ios::binary | std::ios::trunc);
    File << Text;
}

// True when one line of Text (without its line break) equals Expected.
inline bool ContainsLine(const std::string& Text, const std::string& Expected)
{
    std::istringstream Lines(Text);
    for (std::string Line; std::getline(Lines, Line);)
    {
        if (Line == Expected)
        {
            return true;
        }
    }
    return false;
}

MATCHER_P(HasLine, Expected, "has a line that is exactly \"" + std::string(Expected) + "\"")
{
    return ContainsLine(arg, Expected);
}
} // namespace VuskTest
