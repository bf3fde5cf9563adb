/*
 * Keeps the two registries of objects, both guarded by the array's one lock. The array gives each
 * object a slot and a serial number, which together let a weak pointer tell its object from a
 * later one in the same slot. The hash finds objects by outer and name, and classes by name, and
 * consults the array's flags so that unreachable objects are not returned.
 */
#include "object/ObjectArray.h"

#include "core/Fatal.h"
#include "object/Class.h"
#include "object/Object.h"

#include <unordered_map>

namespace Engine::Detail
{
constinit FObjectArrayStorage GObjectArray;

int32 FUObjectArray::AddObject(UObject* Object)
{
    std::lock_guard Guard(Lock);
    int32 Index;
    if (!FreeSlots.empty())
    {
        // The slot freed last is reused first, and the array grows only when none is free.
        Index = FreeSlots.back();
        FreeSlots.pop_back();
    }
    else
    {
        Index = NumSlots.load(std::memory_order_relaxed);
        // Index 70000 falls in chunk 1 at offset 70000 - 65536 = 4464.
        const int32 Chunk = Index >> ChunkShift;
        if (Chunk >= MaxChunks)
        {
            LowLevelFatalError(TEXT("The object array is full (%d objects)"), Index);
        }
        if (!Chunks[Chunk])
        {
            Chunks[Chunk] = new FUObjectItem[ChunkSize];
        }
        // Stored after the chunk exists: the release pairs with the acquire in IndexToItem and
        // FindLive, so a reader without the lock that sees the new count also sees the chunk
        // pointer.
        NumSlots.store(Index + 1, std::memory_order_release);
    }
    FUObjectItem& Item = Chunks[Index >> ChunkShift][Index & ChunkMask];
    Item.Object = Object;
    // A fresh number even for a reused slot, so that weak pointers to the previous object no
    // longer match. Numbering starts at 1, as 0 denotes an empty slot.
    Item.SerialNumber = NextSerialNumber++;
    Item.Flags = EInternalObjectFlags::None;
    ++NumLive;
    return Index;
}

void FUObjectArray::RemoveObject(int32 Index)
{
    std::lock_guard Guard(Lock);
    FUObjectItem* const Item = IndexToItem(Index);
    // An index of -1 or an already empty slot is ignored; freeing a slot twice would hand it to
    // two objects.
    if (!Item || !Item->Object)
    {
        return;
    }
    *Item = FUObjectItem{};
    FreeSlots.push_back(Index);
    --NumLive;
}

FUObjectItem* FUObjectArray::ObjectToItem(const UObject* Object)
{
    // An object not yet registered has index -1 and so yields null, like a null object.
    return Object ? IndexToItem(Object->GetUniqueID()) : nullptr;
}

namespace
{
struct FObjectKey
{
    const UObject* Outer;
    uint32 Name;
    bool operator==(const FObjectKey&) const = default;
};

struct FObjectKeyHash
{
    size_t operator()(const FObjectKey& Key) const noexcept
    {
        // The multiplication spreads small name indexes over the whole word before they are mixed
        // with the outer's address.
        return std::hash<const void*>()(Key.Outer) ^ (static_cast<size_t>(Key.Name) * 0x9E3779B97F4A7C15ull);
    }
};

// An object that the last collection found unreachable stays in the tables
// until it is destroyed, but is no longer there for anyone to find.
template <class T>
T* UnlessUnreachable(T* Object)
{
    const FUObjectItem* const Item = FUObjectArray::Get().ObjectToItem(Object);
    return Item && !Item->Has(EInternalObjectFlags::Unreachable) ? Object : nullptr;
}

struct FHashTables
{
    std::unordered_map<FObjectKey, UObject*, FObjectKeyHash> ByOuterAndName;
    std::unordered_map<FName, UClass*> ClassesByName;

    static FHashTables& Get()
    {
        // Made on first use and never freed, so objects can register during static construction
        // and the tables outlast static destructors.
        static FHashTables* const Tables = new FHashTables();
        return *Tables;
    }
};
} // namespace

namespace ObjectHash
{
void Add(UObject* Object, const UObject* Outer, FName Name)
{
    if (Name.IsNone())
    {
        return;
    }
    std::lock_guard Guard(FUObjectArray::Get().GetLock());
    // A later object with the same outer and name takes over the entry.
    FHashTables::Get().ByOuterAndName[{Outer, Name.GetIndex()}] = Object;
}

void Remove(UObject* Object, const UObject* Outer, FName Name)
{
    if (Name.IsNone())
    {
        return;
    }
    std::lock_guard Guard(FUObjectArray::Get().GetLock());
    FHashTables& Tables = FHashTables::Get();
    const auto Found = Tables.ByOuterAndName.find({Outer, Name.GetIndex()});
    // The entry may by now belong to a later object of the same name: if B replaced A, destroying
    // A must leave B findable.
    if (Found != Tables.ByOuterAndName.end() && Found->second == Object)
    {
        Tables.ByOuterAndName.erase(Found);
    }
    const auto FoundClass = Tables.ClassesByName.find(Name);
    if (FoundClass != Tables.ClassesByName.end() &&
        static_cast<void*>(FoundClass->second) == static_cast<void*>(Object))
    {
        Tables.ClassesByName.erase(FoundClass);
    }
}

UObject* Find(const UObject* Outer, FName Name)
{
    // Held until the flags are read as well: a destructor needs this lock to leave the hash, so
    // the object found still has its slot.
    std::lock_guard Guard(FUObjectArray::Get().GetLock());
    const FHashTables& Tables = FHashTables::Get();
    const auto Found = Tables.ByOuterAndName.find({Outer, Name.GetIndex()});
    return Found == Tables.ByOuterAndName.end() ? nullptr : UnlessUnreachable(Found->second);
}

void AddClass(UClass* Class, FName Name)
{
    std::lock_guard Guard(FUObjectArray::Get().GetLock());
    const auto [Found, bAdded] = FHashTables::Get().ClassesByName.try_emplace(Name, Class);
    // Unlike Add, the first class keeps the name, and a later one takes it only when the first is
    // unreachable and waiting to be destroyed.
    if (!bAdded && !UnlessUnreachable(Found->second))
    {
        Found->second = Class;
    }
}

UClass* FindClass(FName Name)
{
    std::lock_guard Guard(FUObjectArray::Get().GetLock());
    const FHashTables& Tables = FHashTables::Get();
    const auto Found = Tables.ClassesByName.find(Name);
    return Found == Tables.ClassesByName.end() ? nullptr : UnlessUnreachable(Found->second);
}
} // namespace ObjectHash
} // namespace Engine::Detail
