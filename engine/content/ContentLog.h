#pragma once

#include "core/Log.h"

// Faults in the project's content files, and what their loads did.
DECLARE_LOG_CATEGORY_EXTERN(LogContent, Log, All);
// What content classes' script bodies write.
DECLARE_LOG_CATEGORY_EXTERN(LogBlueprintUserMessages, Log, All);
