/*
 * Carries the engine's own classes through two stages, registration and building, with templates
 * that need the class type, its parameters and a constant descriptor. At static initialisation a
 * registrant hands over the class's functions without making the class. Registration creates the
 * class object on the first call, and building fills it from the descriptor through
 * BuildClassFromDescriptor. Both stages keep their result in a pointer per class, so repeated
 * calls return the same object. The descriptor functions lay out constant member data for that
 * builder.
 */
#pragma once

#include "object/Class.h"
#include "object/ObjectInitializer.h"
#include "object/Registration.h"

// The engine's own classes register through the same class records,
// deferred constructions, registration and descriptors as a game module's
// classes; these spell that path once for all of them.

struct FEngineClassParams
{
    const TCHAR* (*PackageName)();
    // Includes the one-letter prefix: Register drops the first character, while the class record
    // and the deferred construction get the whole name. UThing registers as Thing.
    const TCHAR* NameWithPrefix;
    EClassFlags RegistrationFlags;
    const TCHAR* ConfigName;
    FClassAddReferencedObjects AddReferencedObjects;
    FClassLookup SuperClassLookup;
};

template <class T>
struct TEngineClass
{
    // Set by building, not by registering, so it can still be null when the class object already
    // exists.
    static inline UClass* BuiltClass = nullptr;

    static UClass* Register(const FEngineClassParams& Params, UClass*& RegisteredClass)
    {
        if (!RegisteredClass)
        {
            // Size and alignment are those of T, so T must be a complete type where this is
            // instantiated.
            RegisterReflectedClass(Params.PackageName(), Params.NameWithPrefix + 1, RegisteredClass,
                                   &T::RegisterNativeFunctions, sizeof(T), alignof(T), Params.RegistrationFlags,
                                   CASTCLASS_None, Params.ConfigName, &T::ConstructInPlace, &NoVTableHelperObject,
                                   Params.AddReferencedObjects, Params.SuperClassLookup, &UObject::GetOrRegisterClass,
                                   false);
        }
        return RegisteredClass;
    }

    static UClass* Build(const FClassDescriptor& Descriptor)
    {
        if (!BuiltClass)
        {
            // BuiltClass is stored before the members are made, so a nested call during that time
            // returns the class still being built instead of starting over.
            BuildClassFromDescriptor(BuiltClass, Descriptor);
        }
        return BuiltClass;
    }
};

// A class record and a deferred construction, added at static
// initialisation by the class's own unit.
template <class T>
class TEngineClassRegistrant
{
public:
    // Runs during static initialisation, in no fixed order among units, so Params and the package
    // name function must not depend on another unit's dynamic initialisation.
    explicit TEngineClassRegistrant(const FEngineClassParams& Params)
        : Record{&T::GetOrRegisterClass, Params.PackageName, sizeof(T), 0, nullptr, false}
    {
        AddClassRecord(Record, Params.NameWithPrefix, sizeof(T), 0);
        AddDeferredConstruction(&T::BuildReflectedClass, &T::GetOrRegisterClass, Params.NameWithPrefix,
                                Params.PackageName(), false, nullptr, nullptr);
    }

private:
    FClassRecord Record;
};

// The object flags of every member the engine describes.
inline constexpr EObjectFlags EngineMemberObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative;

constexpr FFloatPropertyDescriptor EngineFloatProperty(const char* Name, EPropertyFlags Flags, int32 Offset)
{
    return {{Name, nullptr, Flags, EPropertyGenFlags::Float, EngineMemberObjectFlags, 1}, Offset};
}

constexpr FBoolPropertyDescriptor EngineBoolProperty(const char* Name, EPropertyFlags Flags, SIZE_T SizeOfOuter,
                                                     void (*SetBit)(void*))
{
    // A bool has no offset to give; the owner's size and SetBit go to the property's layout probe
    // in its place.
    return {{Name, nullptr, Flags, EPropertyGenFlags::Bool | EPropertyGenFlags::NativeBool, EngineMemberObjectFlags, 1},
            sizeof(bool),
            SizeOfOuter,
            SetBit};
}

constexpr FObjectPropertyDescriptor EngineObjectProperty(const char* Name, EPropertyFlags Flags, int32 Offset,
                                                         UClass* (*ClassFunction)())
{
    return {{Name, nullptr, Flags, EPropertyGenFlags::Object, EngineMemberObjectFlags, 1}, Offset, ClassFunction};
}

constexpr FClassPropertyDescriptor EngineClassProperty(const char* Name, EPropertyFlags Flags, int32 Offset,
                                                       UClass* (*MetaClassFunction)())
{
    // The value held is itself a class, hence UClass as the property's class; MetaClassFunction
    // supplies the second class the property is made with.
    return {{Name, nullptr, Flags, EPropertyGenFlags::Class, EngineMemberObjectFlags, 1},
            Offset,
            MetaClassFunction,
            &UClass::GetOrRegisterClass};
}

constexpr FStructPropertyDescriptor EngineStructProperty(const char* Name, EPropertyFlags Flags, int32 Offset,
                                                         UScriptStruct* (*StructFunction)())
{
    return {{Name, nullptr, Flags, EPropertyGenFlags::Struct, EngineMemberObjectFlags, 1}, Offset, StructFunction};
}

// An engine class's dependencies are its base's build and its package's.
template <class T, UPackage* (*PackageBuild)()>
struct TEngineClassDependencies
{
    // The base comes first, so that its flags are final when the class copies the inheritable
    // ones.
    static constexpr FDependencyFunction List[] = {&AsDependency<&T::Super::BuildReflectedClass>,
                                                   &AsDependency<PackageBuild>};
};

template <class T, UPackage* (*PackageBuild)()>
constexpr FClassDescriptor MakeEngineClassDescriptor(EClassFlags ClassFlags,
                                                     const FPropertyDescriptor* const* Properties = nullptr,
                                                     SIZE_T NumProperties = 0)
{
    // The 2 is the length of the dependency list and must change with it. No function links or
    // interfaces are given, and the null config name leaves the one from registration in place.
    return {&T::GetOrRegisterClass,
            nullptr,
            {false},
            TEngineClassDependencies<T, PackageBuild>::List,
            nullptr,
            Properties,
            nullptr,
            2,
            0,
            static_cast<int32>(NumProperties),
            0,
            ClassFlags};
}

// The four operations of an engine class with a default constructor and no
// native functions, and its registrant.
#define IMPLEMENT_ENGINE_CLASS(TClass, Params, Descriptor) \
    UClass* TClass::RegisterOnFirstCall() \
    { \
        return TEngineClass<TClass>::Register(Params, RegisteredClass); \
    } \
    UClass* TClass::BuildReflectedClass() \
    { \
        return TEngineClass<TClass>::Build(Descriptor); \
    } \
    void TClass::ConstructInPlace(const FObjectInitializer& ObjectInitializer) \
    { \
        ConstructDefaultInPlace<TClass>(ObjectInitializer); \
    } \
    void TClass::RegisterNativeFunctions() {} \
    static const TEngineClassRegistrant<TClass> TClass##Registrant(Params);
