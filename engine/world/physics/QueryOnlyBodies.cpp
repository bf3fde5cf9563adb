/*
 * Keeps a packed array of bodies with their bounds and filter bits, and counts per object type how
 * many answer queries. Add and Remove keep slots, counts and the type mask in step; UpdateBounds
 * needs a body already added.
 */
#include "world/physics/PhysicsNative.h"

#include <bit>

namespace Engine::Detail
{
namespace
{
int32 AnswersQueries(const FFilterBits& Bits)
{
    return (Bits.Group & AnswersQueriesBit) ? 1 : 0;
}

int32 ObjectTypeOf(const FFilterBits& Bits)
{
    return std::countr_zero(static_cast<uint32>(Bits.Group & ChannelBits));
}
} // namespace

void FQueryOnlyBodies::Add(FPhysicsBody& Body, const FFilterBits& Bits)
{
    Body.QueryOnlySlot = static_cast<int32>(Entries.size());
    // The bounds start unset; UpdateBounds fills them from the slot and radius stored here.
    Entries.push_back(
        {btVector3(), btVector3(), Body.Native.get(), Bits, ToBulletLength(Body.Shape.GetBoundingRadius())});
    UpdateBounds(Body);
    const int32 ObjectType = ObjectTypeOf(Bits);
    NumAnswering[ObjectType] += AnswersQueries(Bits);
    AnsweringObjectTypes |= NumAnswering[ObjectType] > 0 ? 1 << ObjectType : 0;
}

void FQueryOnlyBodies::Remove(FPhysicsBody& Body)
{
    const int32 Slot = Body.QueryOnlySlot;
    // Copied before the last entry overwrites it, so the count drops by what was added for these
    // bits.
    const FFilterBits Bits = Entries[Slot].Bits;
    Entries[Slot] = Entries.back();
    BodyOf(Entries[Slot].Object)->QueryOnlySlot = Slot;
    Entries.pop_back();
    Body.QueryOnlySlot = -1;
    const int32 ObjectType = ObjectTypeOf(Bits);
    NumAnswering[ObjectType] -= AnswersQueries(Bits);
    AnsweringObjectTypes &= NumAnswering[ObjectType] > 0 ? ~0 : ~(1 << ObjectType);
}

void FQueryOnlyBodies::UpdateBounds(const FPhysicsBody& Body)
{
    FEntry& Entry = Entries[Body.QueryOnlySlot];
    const btVector3& Centre = Body.Native->getWorldTransform().getOrigin();
    // A bounding radius holds for any rotation, so only a move changes the bounds.
    const btVector3 Reach(Entry.Radius, Entry.Radius, Entry.Radius);
    Entry.Min = Centre - Reach;
    Entry.Max = Centre + Reach;
}
} // namespace Engine::Detail
