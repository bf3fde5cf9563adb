#pragma once

// An object's reflected properties read and written by name, whatever their
// access in C++: the property's offset in its class says where the value
// lies. Tests and the play report read private component references this
// way; classes made at run time write their defaults with it.
#include "core/String.h"
#include "object/Class.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

class FReferenceCollector;
class UProperty;
class UScriptStruct;

// A value of a plain reflected structure (one copied byte for byte), as the
// structure lays it out.
struct FStructValue
{
    const UScriptStruct* Struct = nullptr;
    std::vector<uint8> Bytes;

    template <class T>
    static FStructValue Of(const UScriptStruct* InStruct, const T& Value)
    {
        static_assert(std::is_trivially_copyable_v<T>, "the bytes stand for the value");
        FStructValue Result{InStruct, std::vector<uint8>(sizeof(T))};
        std::memcpy(Result.Bytes.data(), &Value, sizeof(T));
        return Result;
    }
    template <class T>
    T As() const
    {
        static_assert(std::is_trivially_copyable_v<T>, "the bytes stand for the value");
        T Value;
        std::memcpy(&Value, Bytes.data(), std::min(sizeof(T), Bytes.size()));
        return Value;
    }
};

// A value of a property of any kind the engine reflects: a boolean, a
// float, an object or class reference (a class is an object), a structure.
using FPropertyValue = std::variant<bool, float, UObject*, FStructValue>;

// The value of the named property of Object's class or a base, or none when
// there is no such property (or it holds a structure that is not plain).
std::optional<FPropertyValue> GetPropertyValueByName(const UObject* Object, FName PropertyName);

// The object the named reference property holds, when the property exists,
// is a reference and holds a T (or derived); else null.
UObject* GetObjectPropertyValueByName(const UObject* Object, FName PropertyName);
template <class T>
T* GetObjectPropertyValueByName(const UObject* Object, FName PropertyName)
{
    return Cast<T>(GetObjectPropertyValueByName(Object, PropertyName));
}

// Why Value cannot be stored in Property (the kinds differ, or the object or
// class is not of the class the property takes); empty when it can.
FString CheckPropertyValue(const UProperty* Property, const FPropertyValue& Value);
// Stores a value that CheckPropertyValue accepted into the object or
// structure at Container.
void WritePropertyValue(const UProperty* Property, void* Container, const FPropertyValue& Value);
// Both, on the named property of Object's class; false, with the fault, when
// there is no such property or the value does not fit it.
bool SetPropertyValueByName(UObject* Object, FName PropertyName, const FPropertyValue& Value,
                            FString* OutFault = nullptr);

// Reports the objects a value holds, its structures' references included.
void AddReferencedObjectsOfValue(FPropertyValue& Value, FReferenceCollector& Collector,
                                 const UObject* ReferencingObject);
