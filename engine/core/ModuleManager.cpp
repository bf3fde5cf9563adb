/*
 * Turns registered factories into running modules and takes them down again. Loading looks first
 * among the live modules, then runs the factory registered under that name, stores the object and
 * starts it. One recursive lock guards both containers and stays held while module code runs, so a
 * module may call back into the manager on the same thread while other threads wait.
 */
#include "core/ModuleManager.h"

#include "core/Log.h"

#include <algorithm>

FModuleManager& FModuleManager::Get()
{
    static FModuleManager* const Manager = new FModuleManager();
    return *Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(FName InModuleName,
                                                    const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
    std::lock_guard Guard(Lock);
    // Registering a name again replaces its factory; an object already loaded under that name
    // stays.
    StaticallyLinked.insert_or_assign(InModuleName, InInitializerDelegate);
}

bool FModuleManager::IsStaticallyLinked(FName InModuleName) const
{
    std::lock_guard Guard(Lock);
    return StaticallyLinked.contains(InModuleName);
}

IModuleInterface* FModuleManager::GetModule(FName InModuleName) const
{
    std::lock_guard Guard(Lock);
    const auto Found = std::find_if(Loaded.begin(), Loaded.end(),
                                    [&](const FLoadedModule& Entry) { return Entry.Name == InModuleName; });
    // The pointer is borrowed: Loaded keeps ownership, and the object's address survives growth of
    // the vector.
    return Found == Loaded.end() ? nullptr : Found->Module.get();
}

IModuleInterface* FModuleManager::LoadModule(FName InModuleName)
{
    IModuleInterface* Module = nullptr;
    LoadModuleWithFailureReason(InModuleName, Module);
    return Module;
}

EModuleLoadResult FModuleManager::LoadModuleWithFailureReason(FName InModuleName, IModuleInterface*& OutModule)
{
    std::lock_guard Guard(Lock);
    OutModule = GetModule(InModuleName);
    if (OutModule)
    {
        return EModuleLoadResult::Success;
    }
    const auto Found = StaticallyLinked.find(InModuleName);
    if (Found == StaticallyLinked.end())
    {
        return EModuleLoadResult::NotFound;
    }
    // An unbound delegate counts as a failed factory. Nothing is stored on failure, so a later
    // call tries again.
    IModuleInterface* Module = Found->second.IsBound() ? Found->second.Execute() : nullptr;
    if (!Module)
    {
        return EModuleLoadResult::FailedToInitialize;
    }
    // Stored before startup, so a module that asks for itself while starting finds this object
    // instead of creating a second one. Modules it loads meanwhile land after it and are therefore
    // unloaded before it.
    Loaded.push_back({InModuleName, std::unique_ptr<IModuleInterface>(Module)});
    Module->StartupModule();
    OutModule = Module;
    return EModuleLoadResult::Success;
}

bool FModuleManager::QueryModule(FName InModuleName, FModuleStatus& OutModuleStatus) const
{
    std::lock_guard Guard(Lock);
    const IModuleInterface* Module = GetModule(InModuleName);
    // An unknown name leaves the output untouched. A registered but unloaded module succeeds with
    // both flags false, since only a live object can say whether it is a game module.
    if (!Module && !StaticallyLinked.contains(InModuleName))
    {
        return false;
    }
    OutModuleStatus.Name = InModuleName.ToString();
    OutModuleStatus.bIsLoaded = Module != nullptr;
    OutModuleStatus.bIsGameModule = Module && Module->IsGameModule();
    return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
    std::lock_guard Guard(Lock);
    std::vector<FLoadedModule> Unloading;
    for (auto Entry = Loaded.rbegin(); Entry != Loaded.rend(); ++Entry)
    {
        if (Entry->Module->SupportsAutomaticShutdown())
        {
            Unloading.push_back(std::move(*Entry));
        }
    }
    // Moving an entry out left its pointer null, which marks it for removal here, after the
    // reverse walk has finished with its iterators. If B declines among A, B, C, then Unloading
    // holds C, A and Loaded keeps B. From here on GetModule no longer finds the departing modules,
    // even from their own callbacks.
    std::erase_if(Loaded, [](const FLoadedModule& Entry) { return !Entry.Module; });
    for (FLoadedModule& Entry : Unloading)
    {
        Entry.Module->PreUnloadCallback();
    }
    for (FLoadedModule& Entry : Unloading)
    {
        UE_LOG(LogModuleManager, Log, TEXT("Shutting down and unloading module %s"), *Entry.Name.ToString());
        Entry.Module->ShutdownModule();
        Entry.Module.reset();
    }
}
