/*
 * Defines the two log categories declared in the matching header.
 */
#include "content/ContentLog.h"

DEFINE_LOG_CATEGORY(LogContent);
DEFINE_LOG_CATEGORY(LogBlueprintUserMessages);
