#pragma once

// Content files as JSON, read with nlohmann-json, and the line every field of
// a file starts on, so that a fault names its file, its line and its field.

#include "core/String.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine::Detail
{
// Objects keep their members in the file's order.
using FJson = nlohmann::ordered_json;

// A fault in a content file, its message naming the file, the line and the
// field: thrown by the readers of a file and caught where its load is given
// up, so that every reader stops at the first fault without passing it up
// by hand.
struct FContentFault
{
    FString Message;
};

class FJsonDocument
{
public:
    // Throws FContentFault when Text is not JSON or an object repeats a key.
    FJsonDocument(FString InFileName, std::string_view Text);

    const FJson& GetRoot() const { return Root; }
    const FString& GetFileName() const { return FileName; }

    // The line of the field at Path, written as readers name fields
    // ("Objects[0].Defaults.FireSound"; "" for the top): the line of its key
    // in an object, of its first character in an array; 1 for a path the
    // file does not have.
    int32 GetLine(const std::string& Path) const;

    // "<file>:<line>: <path>: <what>", the path left out for the top.
    [[noreturn]] void Fail(int32 Line, const std::string& Path, const FString& What) const;

    static std::string MemberPath(const std::string& Parent, std::string_view Key);
    static std::string ElementPath(const std::string& Parent, size_t Index);

private:
    void Parse(std::string_view Text);

    FString FileName;
    FJson Root;
    std::unordered_map<std::string, int32> Lines;
};
} // namespace Engine::Detail
