/*
 * Keeps the base chains, member lists and native function tables of reflected types, and makes
 * class default objects on demand. Setting a base rebuilds the root-first chain that IsChildOf
 * indexes and, for a class, the list of collector callbacks run on its instances. Neither rebuild
 * reaches types derived from the changed one, so those need their own RebuildBaseChain call. Link
 * comes after the members are added and the base is linked, because it builds on the base's
 * results.
 */
#include "object/Class.h"

#include "core/Fatal.h"
#include "object/Function.h"
#include "object/GarbageCollection.h"
#include "object/Property.h"
#include "object/UObjectGlobals.h"

#include <algorithm>

// A new structure is its own root at depth 0, so IsChildOf(itself) holds before a base is set.
UStruct::UStruct() : BaseChain{this} {}

void UStruct::SetSuperStruct(UStruct* NewSuperStruct)
{
    SuperStruct = NewSuperStruct;
    RebuildBaseChain();
}

void UStruct::RebuildBaseChain()
{
    BaseChain.clear();
    for (const UStruct* Base = this; Base; Base = Base->SuperStruct)
    {
        BaseChain.push_back(Base);
    }
    // IsChildOf needs each base at the index equal to its depth. For C deriving from B deriving
    // from A, the walk gives C, B, A; reversed, A sits at 0 and C at 2, which is C's Depth.
    std::reverse(BaseChain.begin(), BaseChain.end());
    Depth = static_cast<int32>(BaseChain.size()) - 1;
}

void UStruct::AddMemberInFront(UField* Member)
{
    Member->Next = Children;
    Children = Member;
}

UProperty* UStruct::FindPropertyByName(FName PropertyName) const
{
    for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
    {
        if (Property->GetFName() == PropertyName)
        {
            return Property;
        }
    }
    return nullptr;
}

void UStruct::SetLayout(int32 InPropertiesSize, int32 InMinAlignment)
{
    PropertiesSize = InPropertiesSize;
    MinAlignment = InMinAlignment;
}

void UStruct::Link()
{
    // Starting from a copy of the base's offsets makes a repeated Link replace the list instead of
    // doubling it.
    ReferenceOffsets = SuperStruct ? SuperStruct->ReferenceOffsets : std::vector<int32>();
    UProperty** Tail = &PropertyLink;
    for (UField* Field = Children; Field; Field = Field->Next)
    {
        UProperty* const Property = Cast<UProperty>(Field);
        if (!Property)
        {
            continue;
        }
        Property->LinkInternal();
        Property->EmitReferenceOffsets(ReferenceOffsets, 0);
        *Tail = Property;
        // Tail is the slot the next property goes into. After the loop it takes the base's first
        // property, so the base's chain is shared, and with no own properties PropertyLink itself
        // points there.
        Tail = &Property->PropertyLinkNext;
    }
    *Tail = SuperStruct ? SuperStruct->PropertyLink : nullptr;
    bLinked = true;
}

void UStruct::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    UStruct* const Struct = static_cast<UStruct*>(This);
    Collector.AddReferencedObject(Struct->SuperStruct, This);
    for (UField* Field = Struct->Children; Field; Field = Field->Next)
    {
        UField* Member = Field;
        Collector.AddReferencedObject(Member, This);
    }
}

UClass::UClass(uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
               FName InClassConfigName, FClassConstructor InClassConstructor,
               FClassVTableHelperCtorCaller InClassVTableHelperCtorCaller,
               FClassAddReferencedObjects InClassAddReferencedObjects)
    : ClassFlags(InClassFlags), ClassCastFlags(InClassCastFlags), ClassConfigName(InClassConfigName),
      ClassConstructor(InClassConstructor), ClassVTableHelperCtorCaller(InClassVTableHelperCtorCaller),
      ClassAddReferencedObjects(InClassAddReferencedObjects)
{
    SetLayout(static_cast<int32>(InSize), static_cast<int32>(InAlignment));
    RebuildReferenceCollectors();
}

void UClass::RebuildBaseChain()
{
    UStruct::RebuildBaseChain();
    RebuildReferenceCollectors();
}

// Walks the base pointers rather than the bases' own lists, which may
// still be waiting for a base that is registering.
void UClass::RebuildReferenceCollectors()
{
    ReferenceCollectors.clear();
    for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
    {
        const FClassAddReferencedObjects Callback = Class->ClassAddReferencedObjects;
        // A class that declares no callback can register its base's, and keeping both would run it
        // twice on one object. Callbacks Y, Y, X from derived to root leave Y, X, reversed to X,
        // Y.
        if (Callback &&
            std::find(ReferenceCollectors.begin(), ReferenceCollectors.end(), Callback) == ReferenceCollectors.end())
        {
            ReferenceCollectors.push_back(Callback);
        }
    }
    std::reverse(ReferenceCollectors.begin(), ReferenceCollectors.end());
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
    if (ClassDefaultObject || !bCreateIfNeeded)
    {
        return ClassDefaultObject;
    }
    // ClassDefaultObject stays null until construction returns, so this flag is what stops a
    // constructor that asks for its own class's default from recursing without end.
    if (bMakingDefaultObject)
    {
        LowLevelFatalError(TEXT("The default object of %s was asked for while it is being made"), *GetName());
    }
    if (UClass* const SuperClass = GetSuperClass())
    {
        SuperClass->GetDefaultObject();
    }
    bMakingDefaultObject = true;
    const FName DefaultObjectName(FString(TEXT("Default__")) + GetName());
    ClassDefaultObject = StaticConstructObject(this, GetOuter(), DefaultObjectName,
                                               RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
    bMakingDefaultObject = false;
    return ClassDefaultObject;
}

void UClass::AddNativeFunction(FName Name, FNativeFuncPtr Pointer)
{
    for (FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
    {
        if (Entry.Name == Name)
        {
            Entry.Pointer = Pointer;
            return;
        }
    }
    NativeFunctionLookupTable.push_back({Name, Pointer});
}

// Searches this class's table only; unlike FindFunctionByName, it does not go on to the bases.
FNativeFuncPtr UClass::FindNativeFunction(FName Name) const
{
    for (const FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
    {
        if (Entry.Name == Name)
        {
            return Entry.Pointer;
        }
    }
    return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName Name)
{
    FuncMap.Add(Name, Function);
}

void UClass::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    UClass* const Class = static_cast<UClass*>(This);
    Collector.AddReferencedObject(Class->ClassDefaultObject, This);
    Collector.AddReferencedObject(Class->ClassWithin, This);
}
