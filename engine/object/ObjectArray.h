#pragma once

#include "core/Name.h"
#include "object/ObjectFlags.h"

#include <atomic>
#include <mutex>
#include <vector>

class UObject;
class UClass;

// The engine's registry of live objects: the global object array with its
// collector flags, and the hash of objects by outer and name. Engine code
// only; the module never names it.
namespace Engine::Detail
{
enum class EInternalObjectFlags : uint8
{
    None = 0,
    RootSet = 1 << 0,
    PendingKill = 1 << 1,
    Reachable = 1 << 2,
    // Found unreachable by the last collection and waiting to be destroyed:
    // weak pointers and lookups pass it by.
    Unreachable = 1 << 3,
};
} // namespace Engine::Detail
VUSK_FLAG_ENUM(Engine::Detail::EInternalObjectFlags)

namespace Engine::Detail
{
struct FUObjectItem
{
    UObject* Object = nullptr;
    int32 SerialNumber = 0;
    EInternalObjectFlags Flags = EInternalObjectFlags::None;

    bool Has(EInternalObjectFlags Flag) const { return (Flags & Flag) != EInternalObjectFlags::None; }
    // Marked for destruction, or waiting for it.
    bool IsGoing() const { return Has(EInternalObjectFlags::PendingKill | EInternalObjectFlags::Unreachable); }
    void Set(EInternalObjectFlags Flag) { Flags |= Flag; }
    void Clear(EInternalObjectFlags Flag) { Flags &= ~Flag; }
};

// Slots live in fixed chunks that never move, so a slot can be read while
// another thread adds objects.
class FUObjectArray
{
public:
    // A fixed address: weak pointers resolve through here.
    static FUObjectArray& Get();

    // The lock that guards making and destroying objects and the hash.
    std::recursive_mutex& GetLock() { return Lock; }

    int32 AddObject(UObject* Object);
    void RemoveObject(int32 Index);

    FUObjectItem* IndexToItem(int32 Index)
    {
        if (Index < 0 || Index >= NumSlots.load(std::memory_order_acquire))
        {
            return nullptr;
        }
        return &Chunks[Index >> ChunkShift][Index & ChunkMask];
    }
    FUObjectItem* ObjectToItem(const UObject* Object);

    // The object in the slot while the slot still holds the one given that
    // serial number and it is not going; null otherwise. An empty slot reads
    // serial number 0 and no object.
    UObject* FindLive(int32 Index, int32 SerialNumber) const
    {
        const uint32 Slot = static_cast<uint32>(Index);
        if (Slot >= static_cast<uint32>(NumSlots.load(std::memory_order_acquire)))
        {
            return nullptr;
        }
        const FUObjectItem& Item = Chunks[Slot >> ChunkShift][Slot & ChunkMask];
        return Item.SerialNumber == SerialNumber && !Item.IsGoing() ? Item.Object : nullptr;
    }

    int32 GetNumSlots() const { return NumSlots.load(std::memory_order_acquire); }
    int32 GetNumLive() const { return NumLive; }

private:
    static constexpr int32 ChunkShift = 16;
    static constexpr int32 ChunkSize = 1 << ChunkShift;
    static constexpr int32 ChunkMask = ChunkSize - 1;
    static constexpr int32 MaxChunks = 1024;

    std::recursive_mutex Lock;
    FUObjectItem* Chunks[MaxChunks] = {};
    std::atomic<int32> NumSlots{0};
    int32 NumLive = 0;
    std::vector<int32> FreeSlots;
    int32 NextSerialNumber = 1;
};

// The array is built at compile time, so it is there for the static
// constructors of every unit, and never destroyed: objects outlive every
// static destructor.
union FObjectArrayStorage
{
    constexpr FObjectArrayStorage() : Array() {}
    ~FObjectArrayStorage() {}
    FUObjectArray Array;
};
extern constinit FObjectArrayStorage GObjectArray;

inline FUObjectArray& FUObjectArray::Get()
{
    return GObjectArray.Array;
}

// Objects by outer and name, and classes by registered name. The record is
// passed alongside the object, which may be under construction or
// destruction and is not read.
namespace ObjectHash
{
void Add(UObject* Object, const UObject* Outer, FName Name);
void Remove(UObject* Object, const UObject* Outer, FName Name);
UObject* Find(const UObject* Outer, FName Name);
void AddClass(UClass* Class, FName Name);
UClass* FindClass(FName Name);
} // namespace ObjectHash
} // namespace Engine::Detail
