#pragma once

#include "core/Name.h"
#include "object/ObjectFlags.h"
#include "object/ReflectedClass.h"

namespace Engine::Detail
{
struct FObjectAccess;
}

// The record every object carries: its flags, its slot in the global object
// array, its class, its name and the object it lives in. Its fields come from
// the object initializer under which the object is being constructed.
class UObjectBase
{
public:
    UObjectBase(const UObjectBase&) = delete;
    UObjectBase& operator=(const UObjectBase&) = delete;

    UClass* GetClass() const { return ClassPrivate; }
    UObject* GetOuter() const { return OuterPrivate; }
    FName GetFName() const { return NamePrivate; }
    EObjectFlags GetFlags() const { return ObjectFlags; }
    // The slot in the global object array.
    int32 GetUniqueID() const { return InternalIndex; }

    void SetFlags(EObjectFlags Flags) { ObjectFlags |= Flags; }
    void ClearFlags(EObjectFlags Flags) { ObjectFlags &= ~Flags; }
    bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != RF_NoFlags; }
    bool HasAllFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) == Flags; }

protected:
    explicit UObjectBase(const FObjectInitializer& ObjectInitializer);
    virtual ~UObjectBase();

private:
    friend struct Engine::Detail::FObjectAccess;
    friend class UObject;

    EObjectFlags ObjectFlags;
    int32 InternalIndex;
    UClass* ClassPrivate;
    FName NamePrivate;
    // Set with the object array's mark, and like it never cleared.
    bool bPendingKill = false;
    UObject* OuterPrivate;
};

class UObject : public UObjectBase
{
    // The object base has no reflected base of its own.
    DECLARE_REFLECTED_CLASS(UObject, UObjectBase)
public:
    // Objects are made by NewObject (or the engine's registration), never
    // directly: both constructors take their record from the initializer
    // of the construction under way.
    UObject();
    explicit UObject(const FObjectInitializer& ObjectInitializer);
    ~UObject() override;

    FString GetName() const { return GetFName().ToString(); }
    // "/Package.Object:Subobject": a ':' follows an object that lies
    // directly in a package, a '.' every other outer.
    FString GetPathName() const;
    // The class name, a space and the path name.
    FString GetFullName() const;
    UPackage* GetOutermost() const;

    bool IsA(const UClass* SomeBase) const;
    template <class T>
    bool IsA() const
    {
        return IsA(T::GetOrRegisterClass());
    }

    // An object in the root set is never collected.
    void AddToRoot();
    void RemoveFromRoot();
    bool IsRooted() const;

    // An object marked for destruction is collected at the next collection
    // whoever refers to it; the collector clears the references to it that
    // it sees, and weak pointers to it read null from now on.
    void MarkPendingKill();
    // The object's own copy of the mark, so that a test of it reads memory
    // that its caller is already touching.
    bool IsPendingKill() const { return bPendingKill; }

    // The collector's notice to an unreachable object, given to every such
    // object before any of them is destroyed.
    virtual void BeginDestroy() {}

    // Only inside this object's own constructor: makes the named subobject
    // of the given class, in this object, marked as a default subobject.
    template <class T>
    T* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
    {
        UClass* const ReturnType = T::GetOrRegisterClass();
        return static_cast<T*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, true, bTransient));
    }
    UObject* CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreate, bool bIsRequired,
                                    bool bIsTransient);

    // The reflected function of this name on the object's class or a base.
    UFunction* FindFunction(FName FunctionName) const;
    // Calls a reflected function of this object's class or a base with a
    // parameter block laid out as the function's parameters.
    void ProcessEvent(UFunction* Function, void* Parms);

    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);
};

namespace Engine::Detail
{
// The engine's own access to the record, for objects whose class, name or
// outer is settled after construction (classes registered at start-up).
struct FObjectAccess
{
    static void SetClass(UObjectBase* Object, UClass* Class) { Object->ClassPrivate = Class; }
    static void SetNameAndOuter(UObjectBase* Object, FName Name, UObject* Outer);
};
} // namespace Engine::Detail
