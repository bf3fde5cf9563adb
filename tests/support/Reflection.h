#pragma once

#include "object/Class.h"

#include <string>
#include <vector>

namespace VuskTest
{
// The names of a structure's members, in list order.
inline std::vector<std::string> MemberNames(const UStruct* Struct)
{
    std::vector<std::string> Names;
    for (const UField* Field = Struct->GetChildren(); Field; Field = Field->Next)
    {
        Names.push_back(Field->GetName().ToUtf8());
    }
    return Names;
}
} // namespace VuskTest
