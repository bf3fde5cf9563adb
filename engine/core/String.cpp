/*
 * Searches, cuts and compares UTF-16 text and converts it to and from UTF-8. Lengths, positions
 * and counts are in UTF-16 units, so a character above U+FFFF counts as two and a cut can split
 * it. The conversions report no failure: a lone surrogate or a malformed byte becomes U+FFFD.
 */
#include "core/String.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

FString::FString(const TCHAR* Text)
{
    // Null makes an empty string; assigning it to Data would read through the null pointer.
    if (Text)
    {
        Data = Text;
    }
}

bool FString::Equals(const FString& Other, bool bIgnoreCase) const
{
    return bIgnoreCase ? EqualsIgnoreCase(Data, Other.Data) : Data == Other.Data;
}

bool FString::StartsWith(const FString& Prefix, bool bIgnoreCase) const
{
    if (Prefix.Data.size() > Data.size())
    {
        return false;
    }
    // A view, so nothing is copied; the size check above keeps it within Data.
    const std::u16string_view Head(Data.data(), Prefix.Data.size());
    return bIgnoreCase ? EqualsIgnoreCase(Head, Prefix.Data) : Head == Prefix.Data;
}

bool FString::EndsWith(const FString& Suffix, bool bIgnoreCase) const
{
    if (Suffix.Data.size() > Data.size())
    {
        return false;
    }
    const std::u16string_view Tail(Data.data() + Data.size() - Suffix.Data.size(), Suffix.Data.size());
    return bIgnoreCase ? EqualsIgnoreCase(Tail, Suffix.Data) : Tail == Suffix.Data;
}

int32 FString::Find(const FString& Part) const
{
    // An empty Part is found at 0 here, and at Len() by FindLast.
    const size_t Position = Data.find(Part.Data);
    return Position == std::u16string::npos ? -1 : static_cast<int32>(Position);
}

int32 FString::FindLast(const FString& Part) const
{
    const size_t Position = Data.rfind(Part.Data);
    return Position == std::u16string::npos ? -1 : static_cast<int32>(Position);
}

FString FString::Left(int32 Count) const
{
    return FString(Data.substr(0, static_cast<size_t>(std::clamp(Count, 0, Len()))));
}

FString FString::Mid(int32 Start, int32 Count) const
{
    // Count is clamped to what is left instead of being added to Start, so the default INT32_MAX
    // cannot overflow: Mid(3) of five units gives First 3, Available 2 and the last two units.
    const int32 First = std::clamp(Start, 0, Len());
    const int32 Available = Len() - First;
    return FString(Data.substr(static_cast<size_t>(First), static_cast<size_t>(std::clamp(Count, 0, Available))));
}

FString FString::ToLower() const
{
    std::u16string Lower = Data;
    std::transform(Lower.begin(), Lower.end(), Lower.begin(), FoldCase);
    return FString(std::move(Lower));
}

std::string FString::ToUtf8(std::u16string_view Text)
{
    std::string Result;
    Result.reserve(Text.size());
    for (size_t Index = 0; Index < Text.size(); ++Index)
    {
        uint32 Code = Text[Index];
        if (Code >= 0xD800 && Code < 0xDC00 && Index + 1 < Text.size() && Text[Index + 1] >= 0xDC00 &&
            Text[Index + 1] < 0xE000)
        {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // index then steps over the second half.
            Code = 0x10000 + ((Code - 0xD800) << 10) + (Text[Index + 1] - 0xDC00);
            ++Index;
        }
        else if (Code >= 0xD800 && Code < 0xE000)
        {
            Code = 0xFFFD; // a lone surrogate has no UTF-8 form
        }
        if (Code < 0x80)
        {
            Result += static_cast<char>(Code);
        }
        else if (Code < 0x800)
        {
            // The lead byte carries the top bits and each later byte six more: U+00E9 becomes C3
            // A9.
            Result += static_cast<char>(0xC0 | (Code >> 6));
            Result += static_cast<char>(0x80 | (Code & 0x3F));
        }
        else if (Code < 0x10000)
        {
            Result += static_cast<char>(0xE0 | (Code >> 12));
            Result += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
            Result += static_cast<char>(0x80 | (Code & 0x3F));
        }
        else
        {
            Result += static_cast<char>(0xF0 | (Code >> 18));
            Result += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
            Result += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
            Result += static_cast<char>(0x80 | (Code & 0x3F));
        }
    }
    return Result;
}

namespace
{
// Decodes one UTF-8 sequence at Index; malformed input yields U+FFFD and
// advances one byte so that decoding always makes progress.
uint32 DecodeUtf8(std::string_view Text, size_t& Index)
{
    const auto Byte = [&](size_t At) { return static_cast<uint8>(Text[At]); };
    const uint8 Lead = Byte(Index);
    // The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence, such
    // as a continuation byte.
    size_t Length = Lead < 0x80 ? 1 : (Lead >> 5) == 0x6 ? 2 : (Lead >> 4) == 0xE ? 3 : (Lead >> 3) == 0x1E ? 4 : 0;
    if (Length == 0 || Index + Length > Text.size())
    {
        ++Index;
        return 0xFFFD;
    }
    // Drops the length bits from the lead: for two bytes the mask is 0xFF >> 3 = 0x1F, so C3
    // leaves 3.
    uint32 Code = Length == 1 ? Lead : Lead & (0xFF >> (Length + 1));
    for (size_t Offset = 1; Offset < Length; ++Offset)
    {
        if ((Byte(Index + Offset) & 0xC0) != 0x80)
        {
            // Only the lead is skipped, so the bytes after it are decoded afresh: C3 41 gives
            // U+FFFD and then "A".
            ++Index;
            return 0xFFFD;
        }
        Code = (Code << 6) | (Byte(Index + Offset) & 0x3F);
    }
    Index += Length;
    return Code;
}
} // namespace

std::u16string FString::FromUtf8(std::string_view Text)
{
    std::u16string Result;
    Result.reserve(Text.size());
    // No increment here, because DecodeUtf8 moves Index on.
    for (size_t Index = 0; Index < Text.size();)
    {
        const uint32 Code = DecodeUtf8(Text, Index);
        if (Code >= 0x10000)
        {
            // The reverse of the joining in ToUtf8: 0x1F600 less 0x10000 is 0xF600, which splits
            // into D83D and DE00.
            Result += static_cast<TCHAR>(0xD800 + ((Code - 0x10000) >> 10));
            Result += static_cast<TCHAR>(0xDC00 + ((Code - 0x10000) & 0x3FF));
        }
        else
        {
            Result += static_cast<TCHAR>(Code);
        }
    }
    return Result;
}

FString FString::Printf(const TCHAR* Format, ...)
{
    va_list Arguments;
    va_start(Arguments, Format);
    FString Result = PrintfV(Format, Arguments);
    va_end(Arguments);
    return Result;
}

FString Engine::Detail::SystemErrorText(int ErrorNumber)
{
    char Buffer[256];
    // The GNU form: it returns the text, which need not be in the buffer.
    return FString(std::string_view(strerror_r(ErrorNumber, Buffer, sizeof(Buffer))));
}
