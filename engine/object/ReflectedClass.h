#pragma once

#include "core/CoreTypes.h"

class UObject;
class UClass;
class UFunction;
class UPackage;
class UScriptStruct;
class FObjectInitializer;
class FReferenceCollector;
class FVTableHelper;
struct FFrame;

// The callbacks a class hands the engine when it registers.
using FClassLookup = UClass* (*)();
using FClassConstructor = void (*)(const FObjectInitializer&);
using FClassVTableHelperCtorCaller = UObject* (*)(FVTableHelper&);
// Reports the references that its own class holds outside reflected
// properties, and no base's: the collector calls each base's callback too.
using FClassAddReferencedObjects = void (*)(UObject*, FReferenceCollector&);
using FClassRegisterNativeFunctions = void (*)();
using FNativeFuncPtr = void (*)(UObject* Context, FFrame& Stack, void* Result);

// Every reflected class declares the same operations, inside its class
// declaration; IMPLEMENT_REFLECTED_CLASS (object/ClassDefinition.h) defines
// them in the class's registration unit, next to its descriptors, which may
// read the class's private members through the friend template. After the
// first call, the class lookup is one test of the cached class.
// AddCompiledInClass hands the engine the class's record and deferred
// construction; it runs once, at static initialisation.
#define DECLARE_REFLECTED_CLASS(TClass, TSuperClass) \
public: \
    using ThisClass = TClass; \
    using Super = TSuperClass; \
    static UClass* GetOrRegisterClass() \
    { \
        return RegisteredClass ? RegisteredClass : RegisterOnFirstCall(); \
    } \
    static UClass* BuildReflectedClass(); \
    static void ConstructInPlace(const FObjectInitializer& ObjectInitializer); \
    static void RegisterNativeFunctions(); \
    static void AddCompiledInClass(); \
    template <class> \
    friend struct TClassReflection; \
\
private: \
    static UClass* RegisterOnFirstCall(); \
    static inline UClass* RegisteredClass = nullptr;

// Specialised by each class's registration unit to hold its descriptors.
template <class TClass>
struct TClassReflection;

// Handed to a class's vtable-helper callback. The engine has no reloading
// of code, so no class makes an object for it; the callback slot is kept
// because the registration passes it.
class FVTableHelper
{};
