#pragma once

#include "core/String.h"

#include <functional>

// An engine name: an index into one process-wide table. Names compare
// ignoring letter case and keep the spelling under which they were first added.
class FName
{
public:
    constexpr FName() = default;
    FName(const ANSICHAR* Text);
    FName(const TCHAR* Text);
    explicit FName(const FString& Text);

    bool IsNone() const { return Index == 0; }
    uint32 GetIndex() const { return Index; }
    FString ToString() const;

    bool operator==(const FName& Other) const { return Index == Other.Index; }
    bool operator!=(const FName& Other) const { return Index != Other.Index; }
    bool operator<(const FName& Other) const { return Index < Other.Index; }

    // How many spellings the name table holds: names are never freed.
    static int32 GetNumNames();

private:
    static uint32 FindOrAdd(std::u16string_view Text);
    static uint32 FindOrAddUtf8(const ANSICHAR* Text);
    uint32 Index = 0;
};

inline constexpr FName NAME_None;

template <>
struct std::hash<FName>
{
    size_t operator()(const FName& Name) const noexcept { return std::hash<uint32>()(Name.GetIndex()); }
};
