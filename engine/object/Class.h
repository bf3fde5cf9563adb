#pragma once

#include "object/NameMap.h"
#include "object/Object.h"

#include <vector>

class UProperty;

// A member of a structure or class: a property or a function. Members of one
// owner form a singly linked list.
class UField : public UObject
{
    DECLARE_REFLECTED_CLASS(UField, UObject)
public:
    UField() = default;

    UField* Next = nullptr;
};

// Something with members and a base: classes, functions (their members are
// the parameters) and structures.
class UStruct : public UField
{
    DECLARE_REFLECTED_CLASS(UStruct, UField)
public:
    UStruct();

    UStruct* GetSuperStruct() const { return SuperStruct; }
    // Also rebuilds this structure's chain of bases, so the test below holds
    // for structures made at any time.
    void SetSuperStruct(UStruct* NewSuperStruct);
    // Walks the base pointers again: a base that was itself still being
    // registered when this structure took it had no base of its own yet.
    virtual void RebuildBaseChain();

    // One comparison at the parent's depth in this structure's chain of bases.
    bool IsChildOf(const UStruct* Parent) const
    {
        if (!Parent)
        {
            return false;
        }
        const int32 ParentDepth = Parent->Depth;
        return ParentDepth <= Depth && BaseChain[ParentDepth] == Parent;
    }

    // The new member becomes the first of the list: builders add members
    // last-declared first, so the list runs in declaration order.
    void AddMemberInFront(UField* Member);
    UField* GetChildren() const { return Children; }

    UProperty* FindPropertyByName(FName PropertyName) const;
    UProperty* GetPropertyLink() const { return PropertyLink; }
    int32 GetPropertiesSize() const { return PropertiesSize; }
    int32 GetMinAlignment() const { return MinAlignment; }
    void SetLayout(int32 InPropertiesSize, int32 InMinAlignment);

    // Lays out the members: the property chain (own properties in order,
    // then the base's) and the offsets of object references in an instance.
    virtual void Link();
    bool IsLinked() const { return bLinked; }
    const std::vector<int32>& GetReferenceOffsets() const { return ReferenceOffsets; }

    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

protected:
    UField* Children = nullptr;
    UProperty* PropertyLink = nullptr;
    int32 PropertiesSize = 0;
    int32 MinAlignment = 1;

private:
    UStruct* SuperStruct = nullptr;
    std::vector<const UStruct*> BaseChain;
    int32 Depth = 0;
    std::vector<int32> ReferenceOffsets;
    bool bLinked = false;
};

struct FNativeFunctionLookup
{
    FName Name;
    FNativeFuncPtr Pointer;
};

class UClass : public UStruct
{
    DECLARE_REFLECTED_CLASS(UClass, UStruct)
public:
    UClass() = default;
    UClass(uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
           FName InClassConfigName, FClassConstructor InClassConstructor,
           FClassVTableHelperCtorCaller InClassVTableHelperCtorCaller,
           FClassAddReferencedObjects InClassAddReferencedObjects);

    UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
    void RebuildBaseChain() override;
    bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != CLASS_None; }
    bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }

    // Made on first request (its base's first), named "Default__" and the
    // class's name, in the class's package.
    UObject* GetDefaultObject(bool bCreateIfNeeded = true);

    void AddNativeFunction(FName Name, FNativeFuncPtr Pointer);
    FNativeFuncPtr FindNativeFunction(FName Name) const;
    void AddFunctionToFunctionMap(UFunction* Function, FName Name);
    // This class's function of that name, else its bases'. Inline: calls by
    // name look their function up every time.
    UFunction* FindFunctionByName(FName Name) const
    {
        for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
        {
            if (UFunction* const Found = Class->FuncMap.Find(Name))
            {
                return Found;
            }
        }
        return nullptr;
    }

    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

    // Reports what an object of this class holds outside its reflected
    // properties: every distinct collector callback of this class and its
    // bases, the root's first. Each callback reports only its own class's
    // references, so whatever callback a class registered, no base's is lost.
    void AddReferencedObjectsOf(UObject* Object, FReferenceCollector& Collector) const
    {
        for (const FClassAddReferencedObjects Callback : ReferenceCollectors)
        {
            Callback(Object, Collector);
        }
    }
    const std::vector<FClassAddReferencedObjects>& GetReferenceCollectors() const { return ReferenceCollectors; }

    EClassFlags ClassFlags = CLASS_None;
    EClassCastFlags ClassCastFlags = CASTCLASS_None;
    FName ClassConfigName;
    UClass* ClassWithin = nullptr;
    FClassConstructor ClassConstructor = nullptr;
    FClassVTableHelperCtorCaller ClassVTableHelperCtorCaller = nullptr;
    FClassAddReferencedObjects ClassAddReferencedObjects = nullptr;

private:
    friend struct Engine::Detail::FObjectAccess;

    void RebuildReferenceCollectors();

    UObject* ClassDefaultObject = nullptr;
    bool bMakingDefaultObject = false;
    std::vector<FClassAddReferencedObjects> ReferenceCollectors;
    std::vector<FNativeFunctionLookup> NativeFunctionLookupTable;
    TNamePointerMap<UFunction> FuncMap;
};

template <class T>
T* Cast(UObject* Object)
{
    return Object && Object->GetClass()->IsChildOf(T::GetOrRegisterClass()) ? static_cast<T*>(Object) : nullptr;
}

template <class T>
const T* Cast(const UObject* Object)
{
    return Object && Object->GetClass()->IsChildOf(T::GetOrRegisterClass()) ? static_cast<const T*>(Object) : nullptr;
}
