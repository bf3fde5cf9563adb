#pragma once

#include "core/CoreTypes.h"

#include <algorithm>
#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>

// The engine's string: UTF-16 text with the handful of operations the engine
// and the game need. Formatting follows printf, with %s taking UTF-16 text.
class FString
{
public:
    FString() = default;
    FString(const TCHAR* Text);
    FString(std::u16string_view Text) : Data(Text) {}
    FString(std::u16string Text) : Data(std::move(Text)) {}
    explicit FString(std::string_view Utf8) : Data(FromUtf8(Utf8)) {}

    const TCHAR* operator*() const { return Data.c_str(); }
    int32 Len() const { return static_cast<int32>(Data.size()); }
    bool IsEmpty() const { return Data.empty(); }
    void Empty() { Data.clear(); }
    const std::u16string& Str() const { return Data; }
    std::u16string_view View() const { return Data; }

    FString& operator+=(const FString& Other)
    {
        Data += Other.Data;
        return *this;
    }
    FString& operator+=(const TCHAR* Other)
    {
        if (Other)
            Data += Other;
        return *this;
    }
    FString& operator+=(TCHAR Character)
    {
        Data += Character;
        return *this;
    }
    friend FString operator+(FString Left, const FString& Right)
    {
        Left += Right;
        return Left;
    }
    friend FString operator+(FString Left, const TCHAR* Right)
    {
        Left += Right;
        return Left;
    }

    bool operator==(const FString& Other) const { return Data == Other.Data; }
    bool Equals(const FString& Other, bool bIgnoreCase) const;
    bool StartsWith(const FString& Prefix, bool bIgnoreCase = true) const;
    bool EndsWith(const FString& Suffix, bool bIgnoreCase = true) const;
    bool Contains(const FString& Part) const { return Data.find(Part.Data) != std::u16string::npos; }

    // Index of the first or last occurrence, or -1.
    int32 Find(const FString& Part) const;
    int32 FindLast(const FString& Part) const;
    FString Left(int32 Count) const;
    FString Mid(int32 Start, int32 Count = INT32_MAX) const;
    FString ToLower() const;

    std::string ToUtf8() const { return ToUtf8(Data); }
    static std::string ToUtf8(std::u16string_view Text);
    static std::u16string FromUtf8(std::string_view Text);

    static FString Printf(const TCHAR* Format, ...);
    static FString PrintfV(const TCHAR* Format, va_list Arguments);

private:
    std::u16string Data;
};

// Case folding of one UTF-16 unit: enough for the ASCII and Latin-1 names the
// engine compares ignoring letter case.
// Inline: name lookups fold every character they hash and compare.
inline TCHAR FoldCase(TCHAR Character)
{
    if ((Character >= u'A' && Character <= u'Z') || (Character >= 0xC0 && Character <= 0xDE && Character != 0xD7))
    {
        return static_cast<TCHAR>(Character + 32);
    }
    return Character;
}

inline bool EqualsIgnoreCase(std::u16string_view Left, std::u16string_view Right)
{
    return Left.size() == Right.size() && std::equal(Left.begin(), Left.end(), Right.begin(),
                                                     [](TCHAR A, TCHAR B) { return FoldCase(A) == FoldCase(B); });
}

namespace Engine::Detail
{
// The system's own words for an errno value ("No such file or directory").
FString SystemErrorText(int ErrorNumber);
} // namespace Engine::Detail

template <>
struct std::hash<FString>
{
    size_t operator()(const FString& Text) const noexcept { return std::hash<std::u16string>()(Text.Str()); }
};
