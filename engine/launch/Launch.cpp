#include "launch/Launch.h"

#include "core/App.h"
#include "core/CommandLine.h"
#include "core/Log.h"
#include "core/ModuleManager.h"
#include "core/Paths.h"
#include "core/Project.h"
#include "core/ProjectDescriptor.h"
#include "core/StartupPhases.h"
#include "launch/MainLoop.h"
#include "launch/PlayOptions.h"
#include "object/GCObject.h"
#include "object/GarbageCollection.h"
#include "object/UObjectGlobals.h"

#include <cstdio>

namespace
{
constexpr int ExitBadCommandLine = 2;
constexpr int ExitStartupFailed = 1;
constexpr int ExitPlayFailed = 1;

// The log file's name: the one -LOG= gives, which must name a file inside
// the project's log folder, else the project's. Returns false with Error
// saying what is wrong with the switch.
bool GetLogFileName(const FCommandLine& CommandLine, FString& FileName, FString& Error)
{
    if (const std::optional<FString> Named = CommandLine.GetValue(FString(TEXT("LOG"))))
    {
        if (const std::optional<FString> Fault = Engine::Detail::WhyNotAFileInside(*Named))
        {
            Error = FString::Printf(TEXT("-LOG=%s: the name %s; the switch names a file inside the project's log "
                                         "folder, Logs/"),
                                    **Named, **Fault);
            return false;
        }
        FileName = *Named;
        return true;
    }
    const FString ProjectName(FApp::GetProjectName());
    FileName = (ProjectName.IsEmpty() ? FString(TEXT("Base")) : ProjectName) + TEXT(".log");
    return true;
}

FString DescriptorPath()
{
    const FString ProjectDir = FPaths::ConvertRelativePathToFull(FPaths::ProjectDir());
    const FString Wanted = FString(FApp::GetProjectName()) + TEXT(".uproject");
    const FString Found = Engine::Detail::FindEntryIgnoringCase(ProjectDir, Wanted, Engine::Detail::EEntryKind::File);
    return ProjectDir + (Found.IsEmpty() ? Wanted : Found);
}

// Returns false with Failure saying what did not load.
bool LoadModules(FString& Failure)
{
    FProjectDescriptor Descriptor;
    FString Error;
    if (!Descriptor.Load(DescriptorPath(), Error))
    {
        UE_LOG(LogInit, Error, TEXT("%s"), *Error);
        Failure = TEXT("the project descriptor could not be read");
        return false;
    }
    return Engine::Detail::LoadProjectModules(Descriptor, Failure);
}

// Runs every area's start-up steps, the class default objects last, then
// names each script package with its number of classes.
bool StartObjects(FString& Failure)
{
    if (!FStartupPhases::Get().Run(Failure))
    {
        Failure = TEXT("at ") + Failure;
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

// Failure is empty after a run that succeeded; else it says what failed.
void ShutDown(const FString& Failure)
{
    GIsRequestingExit = true;
    // Rooted objects, and what they keep, stay until the process ends.
    CollectGarbage();
    FModuleManager::Get().UnloadModulesAtShutdown();
    // Static holders of references are destroyed after this, at exit: they
    // find no referencer and leave it alone.
    FGCObject::StaticExit();
    if (Failure.IsEmpty())
    {
        UE_LOG(LogInit, Display, TEXT("Shut down cleanly"));
    }
    else
    {
        UE_LOG(LogInit, Error, TEXT("%s; shut down"), *Failure);
    }
    FLog::CloseFile();
}

// The summary goes into the log with the rest, and to standard output as
// plain lines once the log is closed, the last thing a person sees.
void ShowSummary(const std::vector<FString>& Lines, bool bToTerminal)
{
    for (const FString& Line : Lines)
    {
        if (bToTerminal)
        {
            std::printf("%s\n", Line.ToUtf8().c_str());
        }
        else
        {
            FLog::WriteLine(LogPlay, ELogVerbosity::Display, Line, false);
        }
    }
    std::fflush(stdout);
}

int Play(const FPlayOptions& Options)
{
    FPlayOutcome Outcome;
    FString Failure;
    const FMainLoop::EResult Result = FMainLoop(Options).Run(Outcome, Failure);
    if (Result == FMainLoop::EResult::BadCommandLine)
    {
        UE_LOG(LogInit, Error, TEXT("Bad command line: %s"), *Failure);
        ShutDown(TEXT("Play failed: bad command line"));
        return ExitBadCommandLine;
    }
    const std::vector<FString> Summary = Result == FMainLoop::EResult::Failed && Outcome.Summary.Steps == 0
                                             ? std::vector<FString>()
                                             : DescribePlay(Outcome, FLog::GetFilePath());
    ShowSummary(Summary, false);
    ShutDown(Result == FMainLoop::EResult::Played ? FString() : FString(TEXT("Play failed: ")) + Failure);
    ShowSummary(Summary, true);
    return Result == FMainLoop::EResult::Played ? 0 : ExitPlayFailed;
}
} // namespace

int GuardedMain(int ArgumentCount, char** Arguments)
{
    const auto RefuseCommandLine = [](const FString& Error) {
        UE_LOG(LogInit, Error, TEXT("Bad command line: %s"), *Error);
        return ExitBadCommandLine;
    };
    FString Error;
    const FCommandLine CommandLine = FCommandLine::FromArguments(ArgumentCount, Arguments, Error);
    if (!Error.IsEmpty())
    {
        return RefuseCommandLine(Error);
    }
    Engine::Detail::SettleProject(CommandLine);
    FString LogFileName;
    if (!GetLogFileName(CommandLine, LogFileName, Error))
    {
        return RefuseCommandLine(Error);
    }
    FPlayOptions PlayOptions;
    if (!FPlayOptions::Read(CommandLine, PlayOptions, Error))
    {
        return RefuseCommandLine(Error);
    }
    const FString& EngineDir = FPaths::EngineDir();
    // A log that cannot be opened says why, and the game runs on with its log
    // on standard error.
    FLog::OpenFile(FPaths::ConvertRelativePathToFull(FPaths::ProjectLogDir() + LogFileName));
    UE_LOG(LogInit, Display, TEXT("Project: %s"), FApp::GetProjectName());
    UE_LOG(LogInit, Display, TEXT("Engine directory: %s"), *EngineDir);
    UE_LOG(LogInit, Display, TEXT("Project directory: %s"), *FPaths::ProjectDir());
    FString StartupFailure;
    if (!LoadModules(StartupFailure) || !StartObjects(StartupFailure))
    {
        ShutDown(FString(TEXT("Start-up failed: ")) + StartupFailure);
        return ExitStartupFailed;
    }
    return Play(PlayOptions);
}
