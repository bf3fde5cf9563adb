/*
 * Supports content lookups made inside object constructors: it checks that an initializer is
 * current, reduces quoted references to bare paths, and records failed lookups for the
 * class-default report.
 */
#include "object/ConstructorLookup.h"

#include "core/Fatal.h"
#include "core/FeedbackContext.h"
#include "object/Class.h"
#include "object/ClassDefaultFeedback.h"
#include "object/ObjectInitializer.h"

void CheckIfIsInConstructor(const TCHAR* ObjectToFind)
{
    if (!FObjectInitializer::GetCurrent())
    {
        LowLevelFatalError(TEXT("FObjectFinders can't be used outside of constructors to find %s"),
                           ObjectToFind ? ObjectToFind : TEXT(""));
    }
}

void StripObjectClass(FString& PathName, bool bAssertOnBadPath)
{
    const int32 FirstQuote = PathName.Find(FString(TEXT("'")));
    if (FirstQuote < 0)
    {
        return;
    }
    const int32 LastQuote = PathName.FindLast(FString(TEXT("'")));
    // A lone quote is found by both searches, so the indices are equal and the path counts as
    // malformed. For "Class'/Game/A/B.C'" they are 5 and 17, and Mid(6, 11) yields "/Game/A/B.C".
    if (LastQuote > FirstQuote)
    {
        PathName = PathName.Mid(FirstQuote + 1, LastQuote - FirstQuote - 1);
    }
    else if (bAssertOnBadPath)
    {
        LowLevelFatalError(TEXT("Bad path name: %s, missing ' or an incorrect format"), *PathName);
    }
}

void ReportFailedToFindInConstructor(const TCHAR* ObjectToFind)
{
    const FObjectInitializer* const Current = FObjectInitializer::GetCurrent();
    // Without a current initializer the report is still made, under the name "Unknown", rather
    // than failing.
    const UClass* const Class = Current ? Current->GetClass() : nullptr;
    const FString ClassName = Class ? Class->GetName() : FString(TEXT("Unknown"));
    const FString Report = FString::Printf(TEXT("CDO Constructor (%s): Failed to find %s\n"), *ClassName,
                                           ObjectToFind ? ObjectToFind : TEXT(""));
    LowLevelOutputDebugString(Report);
    GetClassDefaultFeedback().Log(ELogVerbosity::Error, Report);
}
