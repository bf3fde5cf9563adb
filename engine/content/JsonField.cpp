/*
 * Walks a parsed content file and turns its values into engine types, checking each before it is
 * converted. A field holds pointers into its document plus its own path, so the document must
 * outlive the fields. Stepping to a member or element builds a new field with a longer path, using
 * the same path functions as the line recorder, which is how a fault finds its line. Checks do not
 * return on failure: they throw, so the code after a check may rely on it.
 */
#include "content/JsonField.h"

#include <algorithm>
#include <cmath>

using namespace Engine::Detail;

namespace
{
const TCHAR* KindOf(const FJson& Value)
{
    switch (Value.type())
    {
    case FJson::value_t::null: return TEXT("null");
    case FJson::value_t::boolean: return TEXT("a boolean");
    case FJson::value_t::string: return TEXT("a string");
    case FJson::value_t::array: return TEXT("an array");
    case FJson::value_t::object: return TEXT("an object");
    // JSON text gives signed, unsigned and floating numbers their own types, and all three read as
    // a number here.
    default: return TEXT("a number");
    }
}

bool PartsAPath(TCHAR Character)
{
    // The space, 0x20, is let through.
    return Character == u'.' || Character == u':' || Character == u'/' || Character == u'\\' || Character < 0x20 ||
           Character == 0x7F;
}
} // namespace

void FJsonField::Fail(const FString& What) const
{
    Document->Fail(Document->GetLine(Path), Path, What);
}

void FJsonField::Expect(bool bRightKind, const TCHAR* Wanted) const
{
    if (!bRightKind)
    {
        Fail(FString(TEXT("should be ")) + Wanted + TEXT(", not ") + KindOf(*Value));
    }
}

FJsonField FJsonField::Member(const char* Key) const
{
    if (std::optional<FJsonField> Found = FindMember(Key))
    {
        // Past this block the call throws, so there is no field to return.
        return *Found;
    }
    // Reported on the object's own line: the member has none.
    Document->Fail(Document->GetLine(Path), FJsonDocument::MemberPath(Path, Key), FString(TEXT("is missing")));
}

std::optional<FJsonField> FJsonField::FindMember(const char* Key) const
{
    Expect(Value->is_object(), TEXT("an object"));
    const auto Found = Value->find(Key);
    // A member whose value is null is still found; a reader that takes null as absent asks IsNull
    // itself.
    if (Found == Value->end())
    {
        return std::nullopt;
    }
    return FJsonField(*Document, *Found, FJsonDocument::MemberPath(Path, Key));
}

void FJsonField::AllowOnly(std::initializer_list<const char*> Allowed, const TCHAR* Owner) const
{
    Expect(Value->is_object(), TEXT("an object"));
    for (const auto& Item : Value->items())
    {
        const std::string& Key = Item.key();
        // Key is a std::string, so this compares the text and not the pointers.
        const bool bAllowed =
            std::any_of(Allowed.begin(), Allowed.end(), [&Key](const char* Name) { return Key == Name; });
        if (!bAllowed)
        {
            // The field is built for the stray member itself, so the fault lands on that key's
            // line and not on the object's.
            FJsonField(*Document, Item.value(), FJsonDocument::MemberPath(Path, Key))
                .Fail(FString(TEXT("is not a field of ")) + Owner);
        }
    }
}

std::vector<std::pair<FString, FJsonField>> FJsonField::Members() const
{
    Expect(Value->is_object(), TEXT("an object"));
    std::vector<std::pair<FString, FJsonField>> Result;
    for (const auto& [Key, Member] : Value->items())
    {
        // Member refers to the value inside the document, so its address stays good after the
        // loop.
        Result.emplace_back(FString(std::string_view(Key)),
                            FJsonField(*Document, Member, FJsonDocument::MemberPath(Path, Key)));
    }
    return Result;
}

std::vector<FJsonField> FJsonField::Elements() const
{
    Expect(Value->is_array(), TEXT("an array"));
    std::vector<FJsonField> Result;
    for (size_t Index = 0; Index < Value->size(); ++Index)
    {
        Result.emplace_back(*Document, (*Value)[Index], FJsonDocument::ElementPath(Path, Index));
    }
    return Result;
}

bool FJsonField::AsBool() const
{
    Expect(Value->is_boolean(), TEXT("a boolean"));
    return Value->get<bool>();
}

float FJsonField::AsFloat() const
{
    Expect(Value->is_number(), TEXT("a number"));
    // Read as a double first, so that a number beyond a float's range can be told: 1e39 is finite
    // as a double but infinite once narrowed.
    const float Number = static_cast<float>(Value->get<double>());
    if (!std::isfinite(Number))
    {
        Fail(FString(TEXT("is too large for a float")));
    }
    return Number;
}

float FJsonField::AsNonNegativeFloat() const
{
    const float Number = AsFloat();
    // Zero passes, and so does -0.0, which does not compare below 0.
    if (Number < 0.f)
    {
        Fail(FString(TEXT("should not be negative")));
    }
    return Number;
}

FString FJsonField::AsString() const
{
    Expect(Value->is_string(), TEXT("a string"));
    return FString(std::string_view(Value->get_ref<const std::string&>()));
}

FName FJsonField::AsObjectName() const
{
    const FString Text = AsString();
    if (Text.IsEmpty() || std::any_of(Text.View().begin(), Text.View().end(), &PartsAPath))
    {
        Fail(FString(TEXT("\"")) + Text +
             TEXT("\" is not an object name: it should be a name without '.', ':', '/', '\\' or control characters"));
    }
    // Text that is not empty can still make the empty name, so the finished FName is tested too.
    const FName Name(Text);
    if (Name.IsNone())
    {
        Fail(FString(TEXT("\"")) + Text + TEXT("\" is not an object name: it is the empty name"));
    }
    return Name;
}

std::vector<float> FJsonField::AsFloats(size_t Count) const
{
    // Checked here as well as in Elements so that the message asks for numbers and not just for an
    // array.
    Expect(Value->is_array(), TEXT("an array of numbers"));
    // [0, 0] read as a vector fails with "should hold 3 numbers, not 2". The whole array is at
    // fault, so its own path is named; a wrong element is named by its index, as in "Location[1]".
    if (Value->size() != Count)
    {
        Fail(FString::Printf(TEXT("should hold %d numbers, not %d"), static_cast<int32>(Count),
                             static_cast<int32>(Value->size())));
    }
    std::vector<float> Numbers;
    for (const FJsonField& Element : Elements())
    {
        Numbers.push_back(Element.AsFloat());
    }
    return Numbers;
}

FVector FJsonField::AsVector() const
{
    // AsFloats has thrown unless there are exactly three, so the indexing below stays in range.
    const std::vector<float> Numbers = AsFloats(3);
    return {Numbers[0], Numbers[1], Numbers[2]};
}

FRotator FJsonField::AsRotator() const
{
    const std::vector<float> Numbers = AsFloats(3);
    return {Numbers[0], Numbers[1], Numbers[2]};
}
