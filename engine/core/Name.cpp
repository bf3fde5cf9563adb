#include "core/Name.h"

#include <array>
#include <cstring>
#include <deque>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace
{
// Hashes and compares text as if folded: two spellings of a name are one name.
struct FFoldedHash
{
    using is_transparent = void;

    size_t operator()(std::u16string_view Text) const noexcept
    {
        uint64 Hash = 14695981039346656037ull;
        for (const TCHAR Character : Text)
        {
            Hash = (Hash ^ FoldCase(Character)) * 1099511628211ull;
        }
        return static_cast<size_t>(Hash);
    }
};

// Exact spellings, found without folding and without a copy: nearly every
// name a running game makes is one it made before, in the same spelling.
struct FSpellingHash
{
    using is_transparent = void;

    size_t operator()(std::u16string_view Text) const noexcept { return std::hash<std::u16string_view>()(Text); }
};

struct FFoldedEqual
{
    using is_transparent = void;

    bool operator()(std::u16string_view Left, std::u16string_view Right) const noexcept
    {
        return EqualsIgnoreCase(Left, Right);
    }
};

// The table is created on first use: names are made by static initialisers in
// any unit, before main runs.
struct FNameTable
{
    std::shared_mutex Lock;
    std::deque<std::u16string> Spellings{u"None"};
    std::unordered_map<std::u16string, uint32, FFoldedHash, FFoldedEqual> IndexByFolded{{u"None", 0}};
    std::unordered_map<std::u16string, uint32, FSpellingHash, std::equal_to<>> IndexBySpelling{{u"None", 0}};

    static FNameTable& Get()
    {
        static FNameTable* const Table = new FNameTable();
        return *Table;
    }
};

// Short plain-ASCII text, the usual name, is widened on the stack rather than
// decoded into a new string.
constexpr size_t ShortAsciiLength = 128;

bool WidenShortAscii(const ANSICHAR* Text, std::array<TCHAR, ShortAsciiLength>& Wide, size_t& Length)
{
    for (Length = 0; Text[Length] != '\0'; ++Length)
    {
        const auto Byte = static_cast<unsigned char>(Text[Length]);
        if (Length == ShortAsciiLength || Byte >= 0x80)
        {
            return false;
        }
        Wide[Length] = Byte;
    }
    return true;
}
} // namespace

uint32 FName::FindOrAdd(std::u16string_view Text)
{
    if (Text.empty())
    {
        return 0;
    }
    FNameTable& Table = FNameTable::Get();
    {
        std::shared_lock Reading(Table.Lock);
        if (const auto Found = Table.IndexBySpelling.find(Text); Found != Table.IndexBySpelling.end())
        {
            return Found->second;
        }
    }
    std::unique_lock Writing(Table.Lock);
    const auto [Entry, bAdded] =
        Table.IndexByFolded.try_emplace(std::u16string(Text), static_cast<uint32>(Table.Spellings.size()));
    if (bAdded)
    {
        Table.Spellings.emplace_back(Text);
    }
    Table.IndexBySpelling.try_emplace(std::u16string(Text), Entry->second);
    return Entry->second;
}

int32 FName::GetNumNames()
{
    FNameTable& Table = FNameTable::Get();
    std::shared_lock Reading(Table.Lock);
    return static_cast<int32>(Table.Spellings.size());
}

uint32 FName::FindOrAddUtf8(const ANSICHAR* Text)
{
    std::array<TCHAR, ShortAsciiLength> Wide;
    size_t Length = 0;
    if (WidenShortAscii(Text, Wide, Length))
    {
        return FindOrAdd(std::u16string_view(Wide.data(), Length));
    }
    return FindOrAdd(FString::FromUtf8(Text));
}

FName::FName(const ANSICHAR* Text) : Index(Text ? FindOrAddUtf8(Text) : 0) {}

FName::FName(const TCHAR* Text) : Index(Text ? FindOrAdd(Text) : 0) {}

FName::FName(const FString& Text) : Index(FindOrAdd(Text.View())) {}

FString FName::ToString() const
{
    FNameTable& Table = FNameTable::Get();
    std::shared_lock Reading(Table.Lock);
    return FString(Table.Spellings[Index]);
}
