#pragma once

// Classes made at run time (content classes) that derive from a reflected
// class: a name in a package, a base, the values their objects start with,
// and bodies for the events their bases declare and for the input action
// events they declare themselves.
#include "object/Class.h"
#include "object/Function.h"
#include "object/PropertyValue.h"

#include <vector>

// A value every object of the class starts with: a property of the object
// itself, or of its default subobject of that name.
struct FGeneratedClassDefault
{
    // None for the object itself.
    FName SubobjectName;
    FName PropertyName;
    FPropertyValue Value;
};

// The body of one of the class's functions: an event that a base declares
// (such as "ReceiveBeginPlay"), or the function of an input action event
// that the class declares.
struct FGeneratedFunctionBody
{
    FName FunctionName;
    FScriptBody Body;
};

// An input action event a class declares: when the action's key event comes,
// the player's input calls the class's function of that name on the pawn.
struct FInputActionEventDeclaration
{
    FName ActionName;
    // An EInputEvent of the input layer (IE_Pressed is 0, IE_Released 1).
    uint8 KeyEvent = 0;
    bool bConsumeInput = true;
    bool bExecuteWhenPaused = false;
    FName FunctionName;
};

struct FGeneratedClassDescription
{
    // The package the class lies in; none: the transient package.
    UObject* Outer = nullptr;
    FName Name;
    UClass* SuperClass = nullptr;
    std::vector<FGeneratedClassDefault> Defaults;
    std::vector<FInputActionEventDeclaration> InputActionEvents;
    std::vector<FGeneratedFunctionBody> Bodies;
};

class UBlueprintGeneratedClass : public UClass
{
    DECLARE_REFLECTED_CLASS(UBlueprintGeneratedClass, UClass)
public:
    UBlueprintGeneratedClass() = default;
    explicit UBlueprintGeneratedClass(UClass& InSuperClass);

    // Makes the class and its default object, whose native constructors run
    // first and whose defaults then apply, as they do for every object of
    // the class. Everything is checked first: on the first fault nothing is
    // made, the result is null and OutFault tells what was wrong (the caller
    // reports it, with the file the description came from). The class lives
    // while something the collector sees holds it (the root set, a
    // reference, an object of the class).
    static UBlueprintGeneratedClass* Create(const FGeneratedClassDescription& Description, FString& OutFault);

    // The first base that is not made at run time: its constructor makes the
    // objects of this class.
    UClass* GetNativeSuperClass() const;
    const std::vector<FInputActionEventDeclaration>& GetInputActionEvents() const { return InputActionEvents; }
    // The input action events of the class and of its bases made at run
    // time, the bases' first; none for a native class.
    static std::vector<FInputActionEventDeclaration> GetInputActionEventsOf(const UClass* Class);

    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

private:
    struct FResolvedDefault
    {
        FName SubobjectName;
        const UProperty* Property;
        FPropertyValue Value;
    };

    static bool CheckDescription(const FGeneratedClassDescription& Description,
                                 std::vector<FResolvedDefault>& OutDefaults, FString& OutFault);
    void AddFunctions(const FGeneratedClassDescription& Description);
    void AddFunction(FName Name, UFunction* SuperFunction, const FScriptBody* Body);
    static void ConstructObject(const FObjectInitializer& ObjectInitializer);
    // The bases' defaults first, so that the class's own win.
    void ApplyDefaults(UObject* Object) const;

    std::vector<FResolvedDefault> Defaults;
    std::vector<FInputActionEventDeclaration> InputActionEvents;
};
