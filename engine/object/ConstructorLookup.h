#pragma once

// What the engine offers code that looks content up from inside an object
// constructor (normally a class default object's, at start-up).

#include "core/String.h"

// A fatal error unless an object constructor is running on this thread.
void CheckIfIsInConstructor(const TCHAR* ObjectToFind);

// "Class'/Game/A/B.C'" becomes "/Game/A/B.C": the text strictly between the
// first and the last single quote. A path with exactly one single quote is
// malformed: a fatal error when bAssertOnBadPath is set, else it stays as it
// is. A path without quotes stays as it is.
void StripObjectClass(FString& PathName, bool bAssertOnBadPath = false);

// "CDO Constructor (<class>): Failed to find <path>\n", the class being that
// of the innermost object under construction on this thread ("Unknown"
// when none): written to the debugger output, and kept as an error by the
// feedback context of class-default construction, which logs it.
void ReportFailedToFindInConstructor(const TCHAR* ObjectToFind);
