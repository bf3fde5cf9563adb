#pragma once

#include "core/CoreTypes.h"

// The fingers of a touch screen, held in 32 bits.
namespace ETouchIndex
{
enum Type : int32
{
    Touch1,
    Touch2,
    Touch3,
    Touch4,
    Touch5,
    Touch6,
    Touch7,
    Touch8,
    Touch9,
    Touch10,
    MAX_TOUCHES,
};
} // namespace ETouchIndex
