/*
 * Points a weak pointer at an object by storing its array slot and that slot's current serial
 * number; without an array item it becomes empty.
 */
#include "object/WeakObjectPtr.h"

#include "object/Object.h"
#include "object/ObjectArray.h"

using namespace Engine::Detail;

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
    const FUObjectItem* const Item = FUObjectArray::Get().ObjectToItem(Object);
    if (Item)
    {
        ObjectIndex = Object->GetUniqueID();
        ObjectSerialNumber = Item->SerialNumber;
    }
    else
    {
        Reset();
    }
    return *this;
}
