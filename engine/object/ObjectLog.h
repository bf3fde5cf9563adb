/*
 * Declares four log categories that default to Log and compile in every level.
 */
#pragma once

#include "core/Log.h"

DECLARE_LOG_CATEGORY_EXTERN(LogObject, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogClass, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogGarbage, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogScript, Log, All);
