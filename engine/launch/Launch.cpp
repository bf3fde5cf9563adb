#include "launch/Launch.h"

#include "core/App.h"
#include "core/CommandLine.h"
#include "core/Log.h"
#include "core/ModuleManager.h"
#include "core/Paths.h"
#include "core/Project.h"
#include "core/ProjectDescriptor.h"
#include "core/StartupPhases.h"
#include "object/GarbageCollection.h"
#include "object/UObjectGlobals.h"

#include <cstdio>

namespace
{
constexpr int ExitBadCommandLine = 2;
constexpr int ExitStartupFailed = 1;

FString LogFilePath(const FCommandLine& CommandLine)
{
    const FString ProjectName(FApp::GetProjectName());
    FString FileName = (ProjectName.IsEmpty() ? FString(TEXT("Base")) : ProjectName) + TEXT(".log");
    if (const std::optional<FString> Named = CommandLine.GetValue(FString(TEXT("LOG"))); Named && !Named->IsEmpty())
    {
        FileName = *Named;
    }
    return FPaths::ConvertRelativePathToFull(FPaths::ProjectLogDir() + FileName);
}

bool OpenLog(const FCommandLine& CommandLine)
{
    const FString Path = LogFilePath(CommandLine);
    if (!FLog::OpenFile(Path))
    {
        UE_LOG(LogInit, Error, TEXT("Cannot open the log file %s"), *Path);
        return false;
    }
    return true;
}

FString DescriptorPath()
{
    const FString ProjectDir = FPaths::ConvertRelativePathToFull(FPaths::ProjectDir());
    const FString Wanted = FString(FApp::GetProjectName()) + TEXT(".uproject");
    const FString Found = Engine::Detail::FindEntryIgnoringCase(ProjectDir, Wanted, Engine::Detail::EEntryKind::File);
    return ProjectDir + (Found.IsEmpty() ? Wanted : Found);
}

bool LoadModules()
{
    FProjectDescriptor Descriptor;
    FString Error;
    if (!Descriptor.Load(DescriptorPath(), Error))
    {
        UE_LOG(LogInit, Error, TEXT("%s"), *Error);
        return false;
    }
    return Engine::Detail::LoadProjectModules(Descriptor);
}

// Runs every area's start-up steps, the class default objects last, then
// names each script package with its number of classes.
bool StartObjects()
{
    FString Failure;
    if (!FStartupPhases::Get().Run(Failure))
    {
        UE_LOG(LogInit, Error, TEXT("Start-up failed at %s"), *Failure);
        return false;
    }
    ForEachObjectOfClass(UPackage::GetOrRegisterClass(), [](UObject* Object) {
        const UPackage* const Package = static_cast<UPackage*>(Object);
        if (!Package->HasAnyPackageFlags(PKG_CompiledIn))
        {
            return;
        }
        int32 NumClasses = 0;
        for (const UObject* const Inner : GetObjectsWithOuter(Package))
        {
            NumClasses += Inner->IsA<UClass>() && !Inner->HasAnyFlags(RF_ClassDefaultObject);
        }
        UE_LOG(LogInit, Display, TEXT("Package %s: %d %s"), *Package->GetName(), NumClasses,
               NumClasses == 1 ? TEXT("class") : TEXT("classes"));
    });
    GarbageCollectionSafePoint();
    return true;
}

void ShutDown()
{
    GIsRequestingExit = true;
    // Rooted objects, and what they keep, stay until the process ends.
    CollectGarbage();
    FModuleManager::Get().UnloadModulesAtShutdown();
    UE_LOG(LogInit, Display, TEXT("Shut down cleanly"));
    FLog::CloseFile();
}
} // namespace

int GuardedMain(int ArgumentCount, char** Arguments)
{
    FString Error;
    const FCommandLine CommandLine = FCommandLine::FromArguments(ArgumentCount, Arguments, Error);
    if (!Error.IsEmpty())
    {
        UE_LOG(LogInit, Error, TEXT("Bad command line: %s"), *Error);
        return ExitBadCommandLine;
    }
    Engine::Detail::SettleProject(CommandLine);
    const FString& EngineDir = FPaths::EngineDir();
    if (!OpenLog(CommandLine))
    {
        return ExitStartupFailed;
    }
    UE_LOG(LogInit, Display, TEXT("Project: %s"), FApp::GetProjectName());
    UE_LOG(LogInit, Display, TEXT("Engine directory: %s"), *EngineDir);
    UE_LOG(LogInit, Display, TEXT("Project directory: %s"), *FPaths::ProjectDir());
    const bool bStarted = LoadModules() && StartObjects();
    ShutDown();
    return bStarted ? 0 : ExitStartupFailed;
}
