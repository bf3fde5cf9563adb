#pragma once

// A project's Content/ folder of a test's own, with a content loader on it
// in place as the engine's content provider for the test. At the end the
// loader goes and a collection takes what it held, so a later test may load
// packages of the same names.
#include "content/ContentLoader.h"
#include "content/ContentLog.h"
#include "core/Color.h"
#include "core/TestSupport.h"
#include "object/GarbageCollection.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VuskTest
{
// A PNG of the texels, row by row from the top.
std::string EncodePng(int SizeX, int SizeY, const std::vector<FColor>& Texels);

class ContentFolderTest : public ::testing::Test
{
protected:
    ContentFolderTest()
        : Root(Temp.MakeDir("Content")), Loader(std::make_unique<FContentLoader>(ContentDir())),
          Scope(std::in_place, *Loader)
    {}
    ~ContentFolderTest() override
    {
        Scope.reset();
        Loader.reset();
        CollectGarbage();
        VerifyObjectArray();
    }

    // The folder "/Game/" names, as the loader was given it.
    FString ContentDir() const { return FString(std::string_view(Root.string() + "/")); }
    // The full path of a file below Content/, as messages name it.
    std::string PathOf(const std::string& Relative) const { return (Root / Relative).string(); }

    // Writes a file below Content/, making its folders.
    void Write(const std::string& Relative, const std::string& Bytes) const
    {
        std::filesystem::create_directories((Root / Relative).parent_path());
        WriteFile(Root / Relative, Bytes);
    }

    template <class T>
    T* Load(const std::string& Path) const
    {
        return LoadObject<T>(nullptr, *FString(std::string_view(Path)));
    }

    // The errors the content area logged.
    std::vector<std::string> Errors() const { return Capture.Texts(ELogVerbosity::Error); }

    FTempDir Temp;
    std::filesystem::path Root;
    std::unique_ptr<FContentLoader> Loader;
    std::optional<FScopedContentProvider> Scope;
    const FLogCapture Capture{LogContent};
};
} // namespace VuskTest
