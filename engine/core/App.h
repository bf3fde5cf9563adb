#pragma once

#include "core/String.h"

#include <atomic>

// Set once the engine has begun to shut down.
extern std::atomic<bool> GIsRequestingExit;

class FApp
{
public:
    static const TCHAR* GetProjectName();
};
