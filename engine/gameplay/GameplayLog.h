/*
 * Declares log categories for gameplay code; each needs one definition elsewhere.
 */
#pragma once

#include "core/Log.h"

DECLARE_LOG_CATEGORY_EXTERN(LogAudio, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogHMD, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogSkeletalMesh, Log, All);
