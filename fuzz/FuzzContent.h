#pragma once

// What the content fuzz targets share: the object system started as the
// game starts it, and a content folder of their own that holds a copy of the
// project's content (so that references to it load), the crosshair image
// beside the fuzzed file, and the fuzzed package file itself, Fuzz/Input.json.
#include "FuzzSupport.h"
#include "content/ContentLoader.h"
#include "content/ContentLog.h"
#include "core/Config.h"
#include "gameplay/InputConfig.h"
#include "object/ClassDefaultFeedback.h"
#include "object/GarbageCollection.h"
#include "object/ObjectLog.h"
#include "object/Registration.h"
#include "world/collision/CollisionProfile.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace FuzzContent
{
inline constexpr const TCHAR* PackageName = TEXT("/Game/Fuzz/Input");

inline const std::filesystem::path& ContentFolder()
{
    static const std::filesystem::path Folder =
        std::filesystem::temp_directory_path() / ("vusk-fuzz-content-" + std::to_string(getpid()));
    return Folder;
}

inline void Start()
{
    for (FLogCategory* const Category :
         {&LogConfig, &LogCollision, &LogInput, &LogContent, &LogObject, &LogClass, &LogBlueprintUserMessages})
    {
        Category->Verbosity = ELogVerbosity::NoLogging;
    }
    const std::filesystem::path Project(VUSK_SOURCE_DIR "/project");
    FConfigFile Engine;
    Engine.Load(FString(std::string_view((Project / "Config/Engine.ini").string())));
    FCollisionProfiles::Get().Load(Engine);
    FConfigFile Input;
    Input.Load(FString(std::string_view((Project / "Config/Input.ini").string())));
    FInputConfig::SetLoaded(FInputConfig::Read(Input));
    ProcessNewlyLoadedUObjects();

    std::filesystem::remove_all(ContentFolder());
    std::filesystem::copy(Project / "Content", ContentFolder(), std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(ContentFolder() / "Fuzz");
    std::filesystem::copy_file(Project / "Content/Human/FirstPerson/Textures/FirstPersonCrosshair.png",
                               ContentFolder() / "Fuzz/FirstPersonCrosshair.png");
    std::atexit([] { std::filesystem::remove_all(ContentFolder()); });
}

// A loader of its own for each input, in place as the engine's provider:
// what one input loaded is collected before the next.
class FInputLoad
{
public:
    FInputLoad(const uint8_t* Data, size_t Size)
        : Loader(std::make_unique<FContentLoader>(FString(std::string_view(ContentFolder().string() + "/"))))
    {
        std::ofstream(ContentFolder() / "Fuzz/Input.json", std::ios::binary | std::ios::trunc) << AsText(Data, Size);
        SetContentProvider(Loader.get());
    }
    ~FInputLoad()
    {
        SetContentProvider(nullptr);
        Loader.reset();
        CollectGarbage();
    }
    FInputLoad(const FInputLoad&) = delete;
    FInputLoad& operator=(const FInputLoad&) = delete;

    // The fuzzed package, or null when it did not load.
    UPackage* Load() const
    {
        Loader->LoadPackageAndFind(FString(PackageName) + TEXT(".Input"), nullptr, LOAD_None);
        return FindPackage(FString(PackageName));
    }

private:
    std::unique_ptr<FContentLoader> Loader;
};
} // namespace FuzzContent
