/*
 * Parses a struct value such as (Name="Door",Size=(X=1,Y=2)) into a tree of fields by recursive
 * descent, and converts single words to bool or float. ParseGroup handles brackets and commas for
 * structs and lists alike, and ParseValue picks a value's form from its first characters. The
 * first fault sets Error and makes each caller return false in turn, so FConfigStruct::Parse gives
 * a complete tree or nothing. The lookups return pointers into that tree, which must outlive them.
 */
#include "core/ConfigValue.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

namespace
{
using FFieldValue = decltype(FConfigField::Value);

// Deep enough for any real value; it keeps a hostile file from exhausting the stack.
constexpr int32 MaxDepth = 64;

bool IsSpace(TCHAR Character)
{
    return Character == u' ' || Character == u'\t';
}

bool IsNameCharacter(TCHAR Character)
{
    return (Character >= u'a' && Character <= u'z') || (Character >= u'A' && Character <= u'Z') ||
           (Character >= u'0' && Character <= u'9') || Character == u'_';
}

// Reads one text once: Position only moves forward, and Depth is not restored after a fault. Each
// parse method starts with Position on the first character of its piece and, on success, leaves it
// just past the last.
class FStructParser
{
public:
    explicit FStructParser(std::u16string_view InText) : Text(InText) {}

    bool ParseWhole(FConfigStruct& Out)
    {
        SkipSpaces();
        if (Peek() != u'(')
        {
            return Fail(TEXT("expected '('"));
        }
        if (!ParseStruct(Out))
        {
            return false;
        }
        SkipSpaces();
        // Fail returns false, so this one expression both records the fault and gives the result.
        return AtEnd() || Fail(TEXT("unexpected text after the closing ')'"));
    }

    FString Error;

private:
    bool AtEnd() const { return Position >= Text.size(); }
    // Gives 0 at the end, so callers can compare with a character without checking the bounds
    // first.
    TCHAR Peek() const { return AtEnd() ? 0 : Text[Position]; }

    void SkipSpaces()
    {
        while (!AtEnd() && IsSpace(Text[Position]))
        {
            ++Position;
        }
    }

    bool FailAt(const FString& Fault, size_t At)
    {
        // Columns count from 1 in UTF-16 units, from the start of the value and not of its line in
        // the file.
        Error = FString::Printf(TEXT("%s at column %d"), *Fault, static_cast<int>(At + 1));
        return false;
    }
    bool Fail(const FString& Fault) { return FailAt(Fault, Position); }

    // '(' Item { ',' Item } ')' or "()"; Item reads one element in place.
    template <typename FItem>
    bool ParseGroup(FItem&& Item)
    {
        // The caller has already seen the '('. Its place is kept so that an unclosed group is
        // reported where it opens.
        const size_t Open = Position++;
        // Structs and lists count alike: "((X=1))" reaches depth 2. Depth 64 is still accepted, 65
        // is not.
        if (++Depth > MaxDepth)
        {
            return FailAt(TEXT("values nested too deep"), Open);
        }
        SkipSpaces();
        if (Peek() == u')')
        {
            ++Position;
            --Depth;
            return true;
        }
        for (;;)
        {
            if (!Item())
            {
                return false;
            }
            SkipSpaces();
            if (AtEnd())
            {
                return FailAt(TEXT("no ')' closes the '('"), Open);
            }
            const TCHAR Next = Text[Position++];
            if (Next == u')')
            {
                break;
            }
            if (Next != u',')
            {
                return FailAt(TEXT("expected ',' or ')'"), Position - 1);
            }
            // After a comma another item must follow, so "(X=1,)" fails in ParseField with no
            // field name to read.
            SkipSpaces();
        }
        --Depth;
        return true;
    }

    bool ParseStruct(FConfigStruct& Out)
    {
        return ParseGroup([&] { return ParseField(Out); });
    }

    bool ParseList(std::vector<FConfigStruct>& Out)
    {
        return ParseGroup([&] {
            if (Peek() != u'(')
            {
                return Fail(TEXT("a list holds only structs"));
            }
            Out.emplace_back();
            // The reference to the new element stays valid while it is filled, since a nested list
            // grows a vector of its own and not this one.
            return ParseStruct(Out.back());
        });
    }

    bool ParseField(FConfigStruct& Out)
    {
        const size_t Start = Position;
        while (!AtEnd() && IsNameCharacter(Text[Position]))
        {
            ++Position;
        }
        if (Position == Start)
        {
            return Fail(TEXT("expected a field name"));
        }
        FConfigField Field{FString(Text.substr(Start, Position - Start)), FString()};
        SkipSpaces();
        if (Peek() != u'=')
        {
            return Fail(FString::Printf(TEXT("expected '=' after '%s'"), *Field.Name));
        }
        ++Position;
        SkipSpaces();
        if (!ParseValue(Field.Value))
        {
            return false;
        }
        // A repeated name is kept as a second field; Find returns the first.
        Out.Fields.push_back(std::move(Field));
        return true;
    }

    // "(" followed by "(" or ")" opens a list; "(Name" opens a struct.
    bool OpensList() const
    {
        // Looks ahead without moving Position. By this rule "()" as a field's value is an empty
        // list, while a whole text of "()" is an empty struct, because ParseWhole goes straight to
        // ParseStruct.
        size_t At = Position + 1;
        while (At < Text.size() && IsSpace(Text[At]))
        {
            ++At;
        }
        return At < Text.size() && (Text[At] == u'(' || Text[At] == u')');
    }

    bool ParseValue(FFieldValue& Out)
    {
        // Tested before the struct case, since both begin with '('.
        if (Peek() == u'(' && OpensList())
        {
            return ParseList(Out.emplace<std::vector<FConfigStruct>>());
        }
        if (Peek() == u'(')
        {
            return ParseStruct(Out.emplace<FConfigStruct>());
        }
        if (Peek() == u'"')
        {
            return ParseQuoted(Out.emplace<FString>());
        }
        return ParseBare(Out.emplace<FString>());
    }

    bool ParseQuoted(FString& Out)
    {
        const size_t Open = Position++;
        std::u16string Value;
        while (!AtEnd())
        {
            TCHAR Character = Text[Position++];
            if (Character == u'"')
            {
                Out = FString(std::move(Value));
                return true;
            }
            // A backslash escapes only a quote or another backslash. Before any other character it
            // is kept, so "Maps\Town" comes through unchanged.
            if (Character == u'\\' && (Peek() == u'"' || Peek() == u'\\'))
            {
                Character = Text[Position++];
            }
            Value += Character;
        }
        return FailAt(TEXT("unclosed quoted string"), Open);
    }

    // Stops before the ',' or ')' and leaves it for ParseGroup. Spaces at the end are dropped and
    // inner ones kept, so "(X=a b )" gives "a b"; "(X=)" gives an empty text.
    bool ParseBare(FString& Out)
    {
        const size_t Start = Position;
        while (!AtEnd() && Text[Position] != u',' && Text[Position] != u')')
        {
            if (Text[Position] == u'(' || Text[Position] == u'"')
            {
                return Fail(FString::Printf(TEXT("unexpected '%c' in a bare value"), Text[Position]));
            }
            ++Position;
        }
        size_t End = Position;
        while (End > Start && IsSpace(Text[End - 1]))
        {
            --End;
        }
        Out = FString(Text.substr(Start, End - Start));
        return true;
    }

    std::u16string_view Text;
    size_t Position = 0;
    int32 Depth = 0;
};
} // namespace

std::optional<FConfigStruct> FConfigStruct::Parse(const FString& Text, FString& Error)
{
    FStructParser Parser(Text.View());
    FConfigStruct Result;
    if (!Parser.ParseWhole(Result))
    {
        Error = Parser.Error;
        return std::nullopt;
    }
    return Result;
}

// Compares names ignoring letter case, in text order.
const FConfigField* FConfigStruct::Find(const FString& Field) const
{
    for (const FConfigField& Candidate : Fields)
    {
        if (Candidate.Name.Equals(Field, true))
        {
            return &Candidate;
        }
    }
    return nullptr;
}

// get_if gives null when the field holds another form: for "(X=(Y=1))" GetText("X") is null
// although the field exists. GetStruct and GetList do the same for theirs.
const FString* FConfigStruct::GetText(const FString& Field) const
{
    const FConfigField* Found = Find(Field);
    return Found ? std::get_if<FString>(&Found->Value) : nullptr;
}

const FConfigStruct* FConfigStruct::GetStruct(const FString& Field) const
{
    const FConfigField* Found = Find(Field);
    return Found ? std::get_if<FConfigStruct>(&Found->Value) : nullptr;
}

const std::vector<FConfigStruct>* FConfigStruct::GetList(const FString& Field) const
{
    const FConfigField* Found = Find(Field);
    return Found ? std::get_if<std::vector<FConfigStruct>>(&Found->Value) : nullptr;
}

std::optional<bool> Engine::Detail::ParseConfigBool(std::u16string_view Text)
{
    for (const TCHAR* Word : {TEXT("True"), TEXT("1"), TEXT("Yes")})
    {
        if (EqualsIgnoreCase(Text, Word))
        {
            return true;
        }
    }
    for (const TCHAR* Word : {TEXT("False"), TEXT("0"), TEXT("No")})
    {
        if (EqualsIgnoreCase(Text, Word))
        {
            return false;
        }
    }
    // Any other word, "2" or "on" for example, is no bool rather than false.
    return std::nullopt;
}

std::optional<float> Engine::Detail::ParseConfigFloat(std::u16string_view Text)
{
    const std::string Narrow = FString::ToUtf8(Text);
    const char* const End = Narrow.data() + Narrow.size();
    float Value = 0.0f;
    const std::from_chars_result Result = std::from_chars(Narrow.data(), End, Value);
    // The whole text must be the number, so "1.5f" and " 1" are refused. from_chars also reads
    // "inf" and "nan", which the last test turns away, and a value out of range such as "1e50"
    // sets ec.
    if (Result.ec != std::errc() || Result.ptr != End || !std::isfinite(Value))
    {
        return std::nullopt;
    }
    return Value;
}
