/*
 * Maps names to pointers in one vector of slots, searched forward from the slot that the name
 * hashes to. Add makes room before it inserts, so a free slot always remains, and Find relies on
 * that slot to end a miss.
 */
#pragma once

#include "core/Name.h"

#include <vector>

// A small map from names to pointers, open-addressed on the name's index:
// a lookup is one probe unless two names share a slot. None is never a key.
template <class T>
class TNamePointerMap
{
public:
    T* Find(FName Name) const
    {
        if (Slots.empty())
        {
            return nullptr;
        }
        const uint32 Mask = static_cast<uint32>(Slots.size()) - 1;
        for (uint32 Slot = SlotOf(Name.GetIndex(), Mask);; Slot = (Slot + 1) & Mask)
        {
            const FSlot& Entry = Slots[Slot];
            if (Entry.Name == Name.GetIndex())
            {
                return Entry.Value;
            }
            if (Entry.Name == 0)
            {
                return nullptr;
            }
        }
    }

    void Add(FName Name, T* Value)
    {
        // The table stays at most half full: the first key makes 4 slots, and a third, as (2 + 1)
        // * 2 = 6 exceeds 4, makes 8.
        if ((Num + 1) * 2 > Slots.size())
        {
            Grow();
        }
        Insert(Name.GetIndex(), Value);
    }

private:
    struct FSlot
    {
        uint32 Name = 0;
        T* Value = nullptr;
    };

    // The mask works as a modulo only for a power of two, which Grow keeps by starting at 4 and
    // doubling.
    static uint32 SlotOf(uint32 NameIndex, uint32 Mask) { return (NameIndex * 2654435761u) & Mask; }

    void Insert(uint32 NameIndex, T* Value)
    {
        const uint32 Mask = static_cast<uint32>(Slots.size()) - 1;
        uint32 Slot = SlotOf(NameIndex, Mask);
        while (Slots[Slot].Name != 0 && Slots[Slot].Name != NameIndex)
        {
            Slot = (Slot + 1) & Mask;
        }
        // A name already present gets the new value and is not counted again.
        Num += Slots[Slot].Name == 0;
        Slots[Slot] = {NameIndex, Value};
    }

    void Grow()
    {
        std::vector<FSlot> Old = std::move(Slots);
        Slots.assign(Old.empty() ? 4 : Old.size() * 2, FSlot{});
        Num = 0;
        for (const FSlot& Entry : Old)
        {
            if (Entry.Name != 0)
            {
                Insert(Entry.Name, Entry.Value);
            }
        }
    }

    std::vector<FSlot> Slots;
    size_t Num = 0;
};
