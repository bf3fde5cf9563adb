#include "core/Name.h"

#include <deque>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace
{
// The table is created on first use: names are made by static initialisers in
// any unit, before main runs.
struct FNameTable
{
    std::shared_mutex Lock;
    std::deque<std::u16string> Spellings{u"None"};
    std::unordered_map<std::u16string, uint32> IndexByFolded{{u"none", 0}};

    static FNameTable& Get()
    {
        static FNameTable* const Table = new FNameTable();
        return *Table;
    }
};

std::u16string Fold(std::u16string_view Text)
{
    std::u16string Folded(Text);
    for (TCHAR& Character : Folded)
    {
        Character = FoldCase(Character);
    }
    return Folded;
}
} // namespace

uint32 FName::FindOrAdd(std::u16string_view Text)
{
    if (Text.empty())
    {
        return 0;
    }
    FNameTable& Table = FNameTable::Get();
    const std::u16string Folded = Fold(Text);
    {
        std::shared_lock Reading(Table.Lock);
        if (const auto Found = Table.IndexByFolded.find(Folded); Found != Table.IndexByFolded.end())
        {
            return Found->second;
        }
    }
    std::unique_lock Writing(Table.Lock);
    const auto [Entry, bAdded] = Table.IndexByFolded.try_emplace(Folded, static_cast<uint32>(Table.Spellings.size()));
    if (bAdded)
    {
        Table.Spellings.emplace_back(Text);
    }
    return Entry->second;
}

int32 FName::GetNumNames()
{
    FNameTable& Table = FNameTable::Get();
    std::shared_lock Reading(Table.Lock);
    return static_cast<int32>(Table.Spellings.size());
}

FName::FName(const ANSICHAR* Text) : Index(Text ? FindOrAdd(FString::FromUtf8(Text)) : 0) {}

FName::FName(const TCHAR* Text) : Index(Text ? FindOrAdd(Text) : 0) {}

FName::FName(const FString& Text) : Index(FindOrAdd(Text.View())) {}

FString FName::ToString() const
{
    FNameTable& Table = FNameTable::Get();
    std::shared_lock Reading(Table.Lock);
    return FString(Table.Spellings[Index]);
}
