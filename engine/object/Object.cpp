/*
 * Ties an object's lifetime to the engine's registries: the base constructor fills the record from
 * the initializer, takes a slot in the object array and enters the hash, and the base destructor
 * undoes both. Root and destruction marks are kept in the slot, found through the object's index.
 * Paths and the outermost package come from walking the chain of outers.
 */
#include "object/Object.h"

#include "core/Fatal.h"
#include "object/Class.h"
#include "object/ObjectArray.h"
#include "object/ObjectInitializer.h"
#include "object/ObjectLog.h"
#include "object/Package.h"

DEFINE_LOG_CATEGORY(LogObject);
DEFINE_LOG_CATEGORY(LogClass);
DEFINE_LOG_CATEGORY(LogGarbage);
DEFINE_LOG_CATEGORY(LogScript);

using namespace Engine::Detail;

UObjectBase::UObjectBase(const FObjectInitializer& ObjectInitializer)
    : ObjectFlags(ObjectInitializer.GetFlags()), InternalIndex(-1), ClassPrivate(ObjectInitializer.GetClass()),
      NamePrivate(ObjectInitializer.GetName()), OuterPrivate(ObjectInitializer.GetOuter())
{
    UObject* const Object = ObjectInitializer.GetObj();
    // Checked before anything is registered, so an object on the stack or inside another one never
    // reaches the array or the hash.
    if (static_cast<void*>(Object) != static_cast<void*>(this))
    {
        LowLevelFatalError(TEXT("Objects are made by NewObject: an object was constructed outside the memory of the "
                                "construction under way (%s)"),
                           *NamePrivate.ToString());
    }
    InternalIndex = FUObjectArray::Get().AddObject(Object);
    ObjectHash::Add(Object, OuterPrivate, NamePrivate);
}

UObjectBase::~UObjectBase()
{
    // The UObject part is already destroyed here, so the pointer serves only as an address to
    // compare with.
    UObject* const Object = reinterpret_cast<UObject*>(this);
    // The hash entry goes before the slot: a lookup between the two steps would otherwise see an
    // emptied slot without the Unreachable flag and return the dying object.
    ObjectHash::Remove(Object, OuterPrivate, NamePrivate);
    FUObjectArray::Get().RemoveObject(InternalIndex);
}

void FObjectAccess::SetNameAndOuter(UObjectBase* Object, FName Name, UObject* Outer)
{
    UObject* const AsObject = static_cast<UObject*>(Object);
    // The hash is keyed by outer and name, so the entry must be removed under the old pair before
    // the fields change. This also drops a class's entry by name, which the Add below does not
    // restore.
    ObjectHash::Remove(AsObject, Object->OuterPrivate, Object->NamePrivate);
    Object->NamePrivate = Name;
    Object->OuterPrivate = Outer;
    ObjectHash::Add(AsObject, Outer, Name);
}

UObject::UObject() : UObjectBase(FObjectInitializer::Get()) {}

UObject::UObject(const FObjectInitializer& ObjectInitializer) : UObjectBase(ObjectInitializer) {}

UObject::~UObject() = default;

FString UObject::GetPathName() const
{
    const UObject* const Outer = GetOuter();
    if (!Outer)
    {
        return GetName();
    }
    // With B in A and C in B, where A lies in package /P, the paths are /P.A, /P.A:B and /P.A:B.C:
    // the ':' appears once, below the top-level object.
    const bool bOuterIsTopLevel = !Outer->IsA<UPackage>() && Outer->GetOuter() && Outer->GetOuter()->IsA<UPackage>();
    FString Path = Outer->GetPathName();
    Path += bOuterIsTopLevel ? TEXT(':') : TEXT('.');
    Path += GetName();
    return Path;
}

FString UObject::GetFullName() const
{
    // The class can be null until FObjectAccess::SetClass settles it.
    const UClass* const Class = GetClass();
    return (Class ? Class->GetName() : FString(TEXT("None"))) + TEXT(" ") + GetPathName();
}

UPackage* UObject::GetOutermost() const
{
    const UObject* Top = this;
    while (Top->GetOuter())
    {
        Top = Top->GetOuter();
    }
    // Null when the outermost object is not a package; a package without an outer yields itself.
    return Cast<UPackage>(const_cast<UObject*>(Top));
}

bool UObject::IsA(const UClass* SomeBase) const
{
    return GetClass()->IsChildOf(SomeBase);
}

void UObject::AddToRoot()
{
    FUObjectArray::Get().ObjectToItem(this)->Set(EInternalObjectFlags::RootSet);
}

void UObject::RemoveFromRoot()
{
    FUObjectArray::Get().ObjectToItem(this)->Clear(EInternalObjectFlags::RootSet);
}

bool UObject::IsRooted() const
{
    return FUObjectArray::Get().ObjectToItem(this)->Has(EInternalObjectFlags::RootSet);
}

void UObject::MarkPendingKill()
{
    FUObjectItem* const Item = FUObjectArray::Get().ObjectToItem(this);
    // The two marks contradict each other, so a rooted object is refused and left unchanged; call
    // RemoveFromRoot first.
    if (Item->Has(EInternalObjectFlags::RootSet))
    {
        UE_LOG(LogObject, Error, TEXT("%s is in the root set and cannot be marked for destruction"), *GetFullName());
        return;
    }
    // Both copies must be set together: weak pointers test the slot's flag, while IsPendingKill
    // reads only the object's field.
    Item->Set(EInternalObjectFlags::PendingKill);
    bPendingKill = true;
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreate,
                                         bool bIsRequired, bool bIsTransient)
{
    FObjectInitializer* const Current = FObjectInitializer::GetCurrent();
    // The construction under way must be this very object's, since its initializer is the one that
    // makes the subobject.
    if (!Current || Current->GetObj() != this)
    {
        LowLevelFatalError(TEXT("CreateDefaultSubobject (%s) can only be used in the constructor of the object that "
                                "holds the subobject"),
                           *SubobjectName.ToString());
    }
    return Current->CreateDefaultSubobject(this, SubobjectName, ReturnType, ClassToCreate, bIsRequired, bIsTransient);
}

UFunction* UObject::FindFunction(FName FunctionName) const
{
    return GetClass()->FindFunctionByName(FunctionName);
}

void UObject::AddReferencedObjects(UObject*, FReferenceCollector&) {}
