#pragma once

// One field of a content file as its readers walk it: its value, its path
// from the top of the file, and a fault at it, which names the file, the
// line and the field. Every accessor checks the value's kind first and
// throws FContentFault when it is not the one asked for.

#include "content/JsonDocument.h"
#include "core/Math.h"
#include "core/Name.h"

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace Engine::Detail
{
class FJsonField
{
public:
    FJsonField(const FJsonDocument& InDocument, const FJson& InValue, std::string InPath)
        : Document(&InDocument), Value(&InValue), Path(std::move(InPath))
    {}
    static FJsonField RootOf(const FJsonDocument& Document) { return {Document, Document.GetRoot(), std::string()}; }

    const FJson& GetValue() const { return *Value; }
    const std::string& GetPath() const { return Path; }
    [[noreturn]] void Fail(const FString& What) const;

    // The member of an object: Member fails when there is none.
    FJsonField Member(const char* Key) const;
    std::optional<FJsonField> FindMember(const char* Key) const;
    // Fails at the first member whose key is not one of Allowed; Owner says
    // what the object is, for the message ("a sound").
    void AllowOnly(std::initializer_list<const char*> Allowed, const TCHAR* Owner) const;
    // The members of an object, in the file's order.
    std::vector<std::pair<FString, FJsonField>> Members() const;
    std::vector<FJsonField> Elements() const;

    bool IsNull() const { return Value->is_null(); }
    bool AsBool() const;
    // A number that is finite as a float.
    float AsFloat() const;
    float AsNonNegativeFloat() const;
    FString AsString() const;
    // A name that may name an object: not empty, not None, and without the
    // characters that part a path ('.', ':', '/'), a backslash or a control
    // character.
    FName AsObjectName() const;
    // [X, Y, Z] and [Pitch, Yaw, Roll].
    FVector AsVector() const;
    FRotator AsRotator() const;
    // Exactly Count numbers, each finite as a float.
    std::vector<float> AsFloats(size_t Count) const;

private:
    void Expect(bool bRightKind, const TCHAR* Wanted) const;

    const FJsonDocument* Document;
    const FJson* Value;
    std::string Path;
};
} // namespace Engine::Detail
