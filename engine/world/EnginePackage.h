#pragma once

#include "object/ClassDefinition.h"

// "/Script/Engine": the package of the engine's gameplay classes and
// structures, across the world and gameplay folders.
const TCHAR* GetEnginePackageName();
UPackage* BuildEnginePackage();
inline constexpr FClassPackage EngineClassPackage{&GetEnginePackageName, &BuildEnginePackage};

// The descriptor flags the engine's actor, component and asset classes share.
inline constexpr EClassFlags EngineClassDescriptorFlags =
    CLASS_Native | CLASS_RequiredAPI | CLASS_MatchedSerializers | CLASS_HasInstancedReference;
inline constexpr EClassFlags EngineComponentDescriptorFlags = EngineClassDescriptorFlags | CLASS_DefaultToInstanced;
inline constexpr EClassFlags EngineAssetDescriptorFlags = CLASS_Native | CLASS_RequiredAPI | CLASS_MatchedSerializers;
