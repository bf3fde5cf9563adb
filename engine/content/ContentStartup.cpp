// The content area's share of start-up: the project's content lookup, in
// place before the class default objects that look content up are made.
#include "content/ContentLoader.h"
#include "content/ContentLog.h"
#include "core/Paths.h"
#include "core/StartupPhases.h"

namespace
{
FString ProjectContentFolder()
{
    FString Folder = FPaths::ConvertRelativePathToFull(FPaths::ProjectContentDir());
    if (!Folder.EndsWith(FString(TEXT("/"))))
    {
        Folder += TEXT('/');
    }
    return Folder;
}

// A project without content still starts: every lookup then finds nothing,
// and the lookups' callers report it.
bool StartContentLookup(FString&)
{
    // Never destroyed: the engine asks it for content to the end.
    static FContentLoader* const Loader = new FContentLoader(ProjectContentFolder());
    if (!FPaths::DirectoryExists(Loader->GetContentDir()))
    {
        UE_LOG(LogContent, Warning, TEXT("The project has no content folder %s: no content will load"),
               *Loader->GetContentDir());
    }
    SetContentProvider(Loader);
    return true;
}

const FStartupStepRegistrant ContentLookupStep(EStartupPhase::ObjectPrerequisites, TEXT("content lookup"),
                                               &StartContentLookup);
} // namespace
