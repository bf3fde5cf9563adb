#pragma once

#include "object/ClassDefinition.h"

// "/Script/CoreUObject": the package of the object model's own classes.
const TCHAR* GetCoreUObjectPackageName();
UPackage* BuildCoreUObjectPackage();
inline constexpr FClassPackage CoreUObjectClassPackage{&GetCoreUObjectPackageName, &BuildCoreUObjectPackage};
