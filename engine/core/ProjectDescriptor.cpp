#include "core/ProjectDescriptor.h"

#include "core/Log.h"
#include "core/ModuleManager.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

bool FProjectDescriptor::Load(const FString& FilePath, FString& Error)
{
    std::ifstream File(FilePath.ToUtf8(), std::ios::binary);
    if (!File)
    {
        Error = FString::Printf(TEXT("%s: cannot open the project descriptor"), *FilePath);
        return false;
    }
    std::stringstream Text;
    Text << File.rdbuf();
    return Read(FilePath, Text.str(), Error);
}

bool FProjectDescriptor::Read(const FString& FilePath, const std::string& Text, FString& Error)
{
    const auto Fail = [&](const std::string& Fault) {
        Error = FString::Printf(TEXT("%s: %s"), *FilePath, *FString(std::string_view(Fault)));
        return false;
    };
    nlohmann::json Root;
    try
    {
        Root = nlohmann::json::parse(Text);
    }
    // Not only syntax: a number too large for any type is refused as well.
    catch (const nlohmann::json::exception& Exception)
    {
        return Fail(Exception.what());
    }
    if (!Root.is_object() || !Root.contains("Modules") || !Root["Modules"].is_array())
    {
        return Fail("field 'Modules' must be an array of modules");
    }
    Modules.clear();
    for (size_t Index = 0; Index < Root["Modules"].size(); ++Index)
    {
        const nlohmann::json& Module = Root["Modules"][Index];
        if (!Module.is_object() || !Module.contains("Name") || !Module["Name"].is_string() ||
            Module["Name"].get<std::string>().empty())
        {
            return Fail("Modules[" + std::to_string(Index) + "]: field 'Name' must be a non-empty string");
        }
        Modules.push_back(FName(FString(std::string_view(Module["Name"].get<std::string>()))));
    }
    return true;
}

bool Engine::Detail::LoadProjectModules(const FProjectDescriptor& Descriptor)
{
    for (const FName& ModuleName : Descriptor.Modules)
    {
        IModuleInterface* Module = nullptr;
        const FString Name = ModuleName.ToString();
        switch (FModuleManager::Get().LoadModuleWithFailureReason(ModuleName, Module))
        {
        case EModuleLoadResult::NotFound:
            UE_LOG(LogModuleManager, Error,
                   TEXT("The game module '%s' could not be found. Please ensure that this module exists and that it is "
                        "compiled."),
                   *Name);
            return false;
        case EModuleLoadResult::FailedToInitialize:
            UE_LOG(LogModuleManager, Error,
                   TEXT("The game module '%s' could not be successfully initialized after it was loaded."), *Name);
            return false;
        case EModuleLoadResult::Success:
        {
            FModuleStatus Status;
            FModuleManager::Get().QueryModule(ModuleName, Status);
            UE_LOG(LogModuleManager, Display, TEXT("Loaded module %s (game module: %s)"), *Name,
                   Status.bIsGameModule ? TEXT("yes") : TEXT("no"));
            break;
        }
        }
    }
    return true;
}
