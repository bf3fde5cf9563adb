#pragma once

#include "core/Math.h"
#include "object/ScriptStruct.h"

// The vector structure ("Vector" in "/Script/Engine"), with its X, Y and Z.
template <>
struct TBaseStructure<FVector>
{
    static UScriptStruct* Get();
};
