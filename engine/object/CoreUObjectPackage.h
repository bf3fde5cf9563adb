#pragma once

#include "core/CoreTypes.h"

class UPackage;

// "/Script/CoreUObject": the package of the object model's own classes.
const TCHAR* GetCoreUObjectPackageName();
UPackage* BuildCoreUObjectPackage();
