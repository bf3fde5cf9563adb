#pragma once

#include "core/Delegate.h"
#include "core/ModuleInterface.h"
#include "core/Name.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

using FInitializeStaticallyLinkedModule = TDelegate<IModuleInterface*()>;

enum class EModuleLoadResult : uint8
{
    Success,
    NotFound,
    FailedToInitialize,
};

struct FModuleStatus
{
    FString Name;
    bool bIsLoaded = false;
    bool bIsGameModule = false;
};

class FModuleManager
{
public:
    // The process's manager, created on first use (static initialisers
    // register modules before main runs) and never destroyed.
    static FModuleManager& Get();

    void RegisterStaticallyLinkedModule(FName InModuleName,
                                        const FInitializeStaticallyLinkedModule& InInitializerDelegate);
    bool IsStaticallyLinked(FName InModuleName) const;

    // Runs the module's factory once, keeps the object and starts it up. A
    // module already loaded is returned as it is.
    IModuleInterface* LoadModule(FName InModuleName);
    EModuleLoadResult LoadModuleWithFailureReason(FName InModuleName, IModuleInterface*& OutModule);
    IModuleInterface* GetModule(FName InModuleName) const;
    bool QueryModule(FName InModuleName, FModuleStatus& OutModuleStatus) const;

    // Unloads, in reverse order of loading, the modules that support
    // automatic shutdown: every pre-unload notification first, then shut-down
    // and destruction module by module.
    void UnloadModulesAtShutdown();

private:
    struct FLoadedModule
    {
        FName Name;
        std::unique_ptr<IModuleInterface> Module;
    };

    mutable std::recursive_mutex Lock;
    std::unordered_map<FName, FInitializeStaticallyLinkedModule> StaticallyLinked;
    std::vector<FLoadedModule> Loaded; // in load order
};

template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
    explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
    {
        FInitializeStaticallyLinkedModule Initializer =
            FInitializeStaticallyLinkedModule::CreateRaw(this, &FStaticallyLinkedModuleRegistrant::InitializeModule);
        const FName ModuleName(InModuleName);
        FModuleManager& Manager = FModuleManager::Get();
        Manager.RegisterStaticallyLinkedModule(ModuleName, Initializer);
    }

    // A new module object on every call, or null when the engine allocator
    // refuses the request.
    IModuleInterface* InitializeModule()
    {
        void* Storage = FMemory::Malloc(sizeof(ModuleClass));
        return Storage ? new (Storage) ModuleClass() : nullptr;
    }
};
