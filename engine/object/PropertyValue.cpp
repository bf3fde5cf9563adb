/*
 * Moves values between reflected properties and a variant that can hold any supported kind.
 * Reading looks the property up in the object's class and copies its value out; writing first
 * checks the kind and type, and touches the object only if that check yields no fault text. An
 * empty string therefore means success throughout the checks. Values kept outside objects can
 * report the references they hold to the garbage collector.
 */
#include "object/PropertyValue.h"

#include "object/GarbageCollection.h"
#include "object/Property.h"
#include "object/ScriptStruct.h"

namespace
{
// The numbers are positions in FPropertyValue: boolean, float, object, structure. Reordering the
// variant means changing these cases and the comparisons in CheckPropertyValue too.
const TCHAR* KindOfValue(const FPropertyValue& Value)
{
    switch (Value.index())
    {
    case 0: return TEXT("a boolean");
    case 1: return TEXT("a float");
    case 2: return TEXT("an object");
    default: return TEXT("a structure");
    }
}

const TCHAR* KindOfProperty(const UProperty* Property)
{
    if (Cast<UBoolProperty>(Property))
    {
        return TEXT("a boolean");
    }
    if (Cast<UFloatProperty>(Property))
    {
        return TEXT("a float");
    }
    if (Cast<UObjectProperty>(Property))
    {
        return TEXT("an object reference");
    }
    // Integer properties, for one, end up here: this file neither reads nor writes them.
    return Cast<UStructProperty>(Property) ? TEXT("a structure") : TEXT("of a kind without values");
}

FString NameOf(const UObject* Object)
{
    return Object ? Object->GetName() : FString(TEXT("None"));
}

FString Fault(const UProperty* Property, const FString& What)
{
    return FString(TEXT("property ")) + Property->GetName() + TEXT(" ") + What;
}

// Null fits every reference property, class references included.
FString CheckReference(const UObjectProperty* Property, const UObject* Value)
{
    if (!Value)
    {
        return FString();
    }
    // Must come before the general test: a class property is also an object property, but its
    // limit is the meta-class, not the class of the stored object. The value has to be a class
    // object itself, and equal to or derived from that meta-class.
    if (const auto* const ClassProperty = Cast<UClassProperty>(Property))
    {
        const UClass* const ValueClass = Cast<UClass>(Value);
        if (!ValueClass || !ValueClass->IsChildOf(ClassProperty->MetaClass))
        {
            return Fault(Property, FString(TEXT("takes a class derived from ")) + NameOf(ClassProperty->MetaClass) +
                                       TEXT(", not ") + Value->GetFullName());
        }
        return FString();
    }
    if (!Value->IsA(Property->PropertyClass))
    {
        return Fault(Property, FString(TEXT("takes a ")) + NameOf(Property->PropertyClass) + TEXT(", not ") +
                                   Value->GetFullName());
    }
    return FString();
}
} // namespace

std::optional<FPropertyValue> GetPropertyValueByName(const UObject* Object, FName PropertyName)
{
    // A null object is treated like an unknown name: no property is found and the result is empty.
    const UProperty* const Property = Object ? Object->GetClass()->FindPropertyByName(PropertyName) : nullptr;
    if (const auto* const Bool = Cast<UBoolProperty>(Property))
    {
        return Bool->GetPropertyValue_InContainer(Object);
    }
    if (const auto* const Float = Cast<UFloatProperty>(Property))
    {
        return Float->GetPropertyValue_InContainer(Object);
    }
    // Covers class references too, as their property type derives from this one. Like the boolean
    // and float cases, it reads element 0 only.
    if (const auto* const Reference = Cast<UObjectProperty>(Property))
    {
        return Reference->GetObjectPropertyValue_InContainer(Object);
    }
    // Only plain structures: their bytes are the value.
    if (const auto* const StructProperty = Cast<UStructProperty>(Property);
        StructProperty && StructProperty->IsPlainOldData())
    {
        // The buffer is sized by the whole property, element size times array dimension, unlike
        // the single elements read above.
        FStructValue Value{StructProperty->Struct, std::vector<uint8>(static_cast<size_t>(StructProperty->GetSize()))};
        std::memcpy(Value.Bytes.data(), StructProperty->ContainerPtrToValuePtr(Object), Value.Bytes.size());
        return Value;
    }
    return std::nullopt;
}

UObject* GetObjectPropertyValueByName(const UObject* Object, FName PropertyName)
{
    const std::optional<FPropertyValue> Value = GetPropertyValueByName(Object, PropertyName);
    // The pointer is null when the value is of another kind, so a boolean or structure property
    // gives null just as a missing one does.
    UObject* const* const Reference = Value ? std::get_if<UObject*>(&*Value) : nullptr;
    return Reference ? *Reference : nullptr;
}

FString CheckPropertyValue(const UProperty* Property, const FPropertyValue& Value)
{
    // The variant's position and the property's type must agree before anything is extracted; this
    // is what lets the std::get calls below succeed.
    const bool bKindsMatch = (Value.index() == 0 && Cast<UBoolProperty>(Property)) ||
                             (Value.index() == 1 && Cast<UFloatProperty>(Property)) ||
                             (Value.index() == 2 && Cast<UObjectProperty>(Property)) ||
                             (Value.index() == 3 && Cast<UStructProperty>(Property));
    if (!bKindsMatch)
    {
        return Fault(Property,
                     FString(TEXT("is ")) + KindOfProperty(Property) + TEXT(", the value is ") + KindOfValue(Value));
    }
    if (const auto* const Reference = Cast<UObjectProperty>(Property))
    {
        return CheckReference(Reference, std::get<UObject*>(Value));
    }
    if (const auto* const StructProperty = Cast<UStructProperty>(Property))
    {
        const FStructValue& Struct = std::get<FStructValue>(Value);
        // The structure must be the very same type, not merely one of equal size, and the bytes
        // must cover exactly one of it, since the write later reads that many from the buffer.
        if (Struct.Struct != StructProperty->Struct ||
            Struct.Bytes.size() != static_cast<size_t>(StructProperty->Struct->GetStructureSize()))
        {
            return Fault(Property, FString(TEXT("takes a ")) + NameOf(StructProperty->Struct) + TEXT(", not a ") +
                                       NameOf(Struct.Struct));
        }
        // Raw bytes can stand in for a single structure only if it is plain; arrays are refused
        // because the value carries one element.
        if (StructProperty->ArrayDim != 1 || !StructProperty->IsPlainOldData())
        {
            return Fault(Property, FString(TEXT("takes a value that is not one plain structure")));
        }
    }
    return FString();
}

// Does no checking of its own: a value of the wrong kind makes std::get throw, and a reference of
// the wrong class would be stored as it is. Run CheckPropertyValue first.
void WritePropertyValue(const UProperty* Property, void* Container, const FPropertyValue& Value)
{
    if (const auto* const Bool = Cast<UBoolProperty>(Property))
    {
        Bool->SetPropertyValue_InContainer(Container, std::get<bool>(Value));
    }
    else if (const auto* const Float = Cast<UFloatProperty>(Property))
    {
        Float->SetPropertyValue_InContainer(Container, std::get<float>(Value));
    }
    else if (const auto* const Reference = Cast<UObjectProperty>(Property))
    {
        Reference->SetObjectPropertyValue_InContainer(Container, std::get<UObject*>(Value));
    }
    else if (const auto* const StructProperty = Cast<UStructProperty>(Property))
    {
        // The copy takes the element count from the property and not from the buffer, so the byte
        // count must have been checked beforehand.
        StructProperty->CopyCompleteValue(StructProperty->ContainerPtrToValuePtr(Container),
                                          std::get<FStructValue>(Value).Bytes.data());
    }
}

bool SetPropertyValueByName(UObject* Object, FName PropertyName, const FPropertyValue& Value, FString* OutFault)
{
    const UProperty* const Property = Object ? Object->GetClass()->FindPropertyByName(PropertyName) : nullptr;
    // With a null object the message names the class as None.
    FString Fault =
        Property ? CheckPropertyValue(Property, Value)
                 : NameOf(Object ? Object->GetClass() : nullptr) + TEXT(" has no property ") + PropertyName.ToString();
    // Nothing is written unless the whole check passed, so a refused value leaves the object as it
    // was.
    if (Fault.IsEmpty())
    {
        WritePropertyValue(Property, Object, Value);
        return true;
    }
    if (OutFault)
    {
        *OutFault = std::move(Fault);
    }
    return false;
}

void AddReferencedObjectsOfValue(FPropertyValue& Value, FReferenceCollector& Collector,
                                 const UObject* ReferencingObject)
{
    // The collector is handed the variant's own pointer, so a change it makes there lands in the
    // value.
    if (UObject** const Reference = std::get_if<UObject*>(&Value))
    {
        Collector.AddReferencedObject(*Reference, ReferencingObject);
        return;
    }
    // Booleans and floats hold no references, and a structure value without a type has no offsets
    // to follow.
    FStructValue* const Struct = std::get_if<FStructValue>(&Value);
    if (!Struct || !Struct->Struct)
    {
        return;
    }
    for (const int32 Offset : Struct->Struct->GetReferenceOffsets())
    {
        // The buffer is plain bytes, so the pointer is copied into a real variable for the
        // collector and then copied back, in case the collector changed it. Offsets count from the
        // structure's start, so the buffer must hold the complete structure.
        UObject* Held;
        std::memcpy(&Held, Struct->Bytes.data() + Offset, sizeof(Held));
        Collector.AddReferencedObject(Held, ReferencingObject);
        std::memcpy(Struct->Bytes.data() + Offset, &Held, sizeof(Held));
    }
}
