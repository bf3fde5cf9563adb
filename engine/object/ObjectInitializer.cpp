/*
 * Keeps a per-thread stack of running object constructions, linked through the initializers
 * themselves, and creates named subobjects for the objects being built. An initializer given
 * memory pushes itself when built and pops itself when destroyed, so constructor code can reach
 * the innermost one without being passed it. Lifetimes must therefore nest strictly on their
 * thread.
 */
#include "object/ObjectInitializer.h"

#include "core/Fatal.h"
#include "object/Class.h"
#include "object/UObjectGlobals.h"

namespace
{
// The innermost construction on this thread; each initializer keeps the one
// it interrupted.
constinit thread_local FObjectInitializer* GCurrentInitializer = nullptr;
} // namespace

FObjectInitializer::FObjectInitializer(void* InMemory, UClass* InClass, UObject* InOuter, FName InName,
                                       EObjectFlags InFlags)
    : Object(static_cast<UObject*>(InMemory)), Class(InClass), Outer(InOuter), Name(InName), Flags(InFlags)
{
    // Without memory nothing is pushed, so an enclosing construction stays current.
    if (Object)
    {
        Previous = GCurrentInitializer;
        GCurrentInitializer = this;
    }
}

FObjectInitializer::~FObjectInitializer()
{
    if (!Object)
    {
        return;
    }
    // If A's construction starts B, B remembers A and must end first; ending A while B is current
    // would leave the thread pointing at a dead initializer.
    if (GCurrentInitializer != this)
    {
        LowLevelFatalError(TEXT("Object initializers ended out of order (%s)"), *Name.ToString());
    }
    GCurrentInitializer = Previous;
}

FObjectInitializer& FObjectInitializer::Get()
{
    if (!GCurrentInitializer)
    {
        LowLevelFatalError(TEXT("FObjectInitializer::Get() can only be used inside of UObject-derived class "
                                "constructors."));
    }
    return *GCurrentInitializer;
}

FObjectInitializer* FObjectInitializer::GetCurrent()
{
    return GCurrentInitializer;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* SubobjectOuter, FName SubobjectName, UClass* ReturnType,
                                                    UClass* ClassToCreate, bool /*bIsRequired*/,
                                                    bool bIsTransient) const
{
    if (SubobjectName.IsNone())
    {
        LowLevelFatalError(TEXT("A default subobject of %s needs a name"), *SubobjectOuter->GetFullName());
    }
    // The caller may cast the result down to ReturnType's C++ type, which holds only for that
    // class or one derived from it.
    if (!ClassToCreate->IsChildOf(ReturnType))
    {
        LowLevelFatalError(TEXT("Default subobject %s: class %s is not a %s"), *SubobjectName.ToString(),
                           *ClassToCreate->GetName(), *ReturnType->GetName());
    }
    if (StaticFindObject(nullptr, SubobjectOuter, SubobjectName))
    {
        LowLevelFatalError(TEXT("Default subobject %s already exists for %s."), *SubobjectName.ToString(),
                           *SubobjectOuter->GetFullName());
    }
    // Of the outer's flags only those in the propagation mask pass to the subobject.
    EObjectFlags SubobjectFlags = RF_DefaultSubObject | (SubobjectOuter->GetFlags() & RF_PropagateToSubObjects);
    if (bIsTransient)
    {
        SubobjectFlags |= RF_Transient;
    }
    return StaticConstructObject(ClassToCreate, SubobjectOuter, SubobjectName, SubobjectFlags);
}
