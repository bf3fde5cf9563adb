/*
 * Builds classes at run time from a description and prepares the objects made from them. Create
 * has the whole description checked, with each default resolved to a property found through the
 * base's default object, and only then constructs the class, gives it its functions, links it and
 * has its default object made. Objects of such a class come through ConstructObject, which runs
 * the native base's constructor and then writes the defaults over the result. The class's list of
 * resolved defaults joins the two halves: Create fills it before the default object is made, and
 * construction and the garbage collector read it later.
 */
#include "object/BlueprintGeneratedClass.h"

#include "object/GarbageCollection.h"
#include "object/ObjectLog.h"
#include "object/Property.h"
#include "object/UObjectGlobals.h"

#include <algorithm>

using namespace Engine::Detail;

namespace
{
// Starts a message as an FString, because two bare literals cannot be joined with +.
FString Text(const TCHAR* Part)
{
    return FString(Part);
}

// Gives the first body of that name, as a pointer into the description, or null. CheckBodies
// relies on "first" to find duplicates.
const FGeneratedFunctionBody* FindBody(const FGeneratedClassDescription& Description, FName FunctionName)
{
    for (const FGeneratedFunctionBody& Body : Description.Bodies)
    {
        if (Body.FunctionName == FunctionName)
        {
            return &Body;
        }
    }
    return nullptr;
}

// Separates the two kinds of body: those for the class's own input functions and those that
// override an event of the base. CheckBodies and AddFunctions both split the bodies by it.
bool DeclaresInputFunction(const FGeneratedClassDescription& Description, FName FunctionName)
{
    return std::any_of(Description.InputActionEvents.begin(), Description.InputActionEvents.end(),
                       [&](const FInputActionEventDeclaration& Event) { return Event.FunctionName == FunctionName; });
}

// The object a default is for, on the base's default object: its own
// default subobjects are the ones the new class's objects will have.
FString CheckDefault(UObject& BaseDefaults, const FGeneratedClassDefault& Default, const UProperty*& OutProperty)
{
    const UObject* const Target = Default.SubobjectName.IsNone()
                                      ? &BaseDefaults
                                      : StaticFindObject(nullptr, &BaseDefaults, Default.SubobjectName);
    if (!Target)
    {
        return Text(TEXT("the base has no default subobject ")) + Default.SubobjectName.ToString();
    }
    // The property is sought in the target's actual class, so a subobject's default is checked
    // against the subobject and not against the base class.
    OutProperty = Target->GetClass()->FindPropertyByName(Default.PropertyName);
    const FString Where = Default.SubobjectName.IsNone()
                              ? FString()
                              : Text(TEXT("default subobject ")) + Default.SubobjectName.ToString() + TEXT(": ");
    if (!OutProperty)
    {
        return Where + Target->GetClass()->GetName() + TEXT(" has no property ") + Default.PropertyName.ToString();
    }
    const FString Fault = CheckPropertyValue(OutProperty, Default.Value);
    // An empty string means the default is fine, so the prefix may only be added to a real fault;
    // otherwise a good default of a subobject would be refused.
    return Fault.IsEmpty() ? Fault : Where + Fault;
}

FString CheckInputActionEvents(const FGeneratedClassDescription& Description)
{
    const std::vector<FInputActionEventDeclaration>& Events = Description.InputActionEvents;
    for (auto Event = Events.begin(); Event != Events.end(); ++Event)
    {
        if (Event->ActionName.IsNone() || Event->FunctionName.IsNone())
        {
            return Text(TEXT("an input action event needs an action name and a function name"));
        }
        // Looks only at the events before this one, so an event never matches itself. With
        // functions A, B, A the third is refused. Two events may share an action name as long as
        // their functions differ.
        const bool bRepeated = std::any_of(Events.begin(), Event, [&](const FInputActionEventDeclaration& Earlier) {
            return Earlier.FunctionName == Event->FunctionName;
        });
        if (bRepeated || Description.SuperClass->FindFunctionByName(Event->FunctionName))
        {
            return Text(TEXT("function ")) + Event->FunctionName.ToString() +
                   TEXT(" of an input action event is already a function of the class");
        }
    }
    return FString();
}

FString CheckBodies(const FGeneratedClassDescription& Description)
{
    for (const FGeneratedFunctionBody& Body : Description.Bodies)
    {
        const FString Name = Body.FunctionName.ToString();
        if (!Body.Body)
        {
            return Text(TEXT("the body of ")) + Name + TEXT(" is empty");
        }
        // FindBody returns the first body of the name, so a later one with the same name has
        // another address. This needs the loop to go by reference: a copy would never match.
        if (FindBody(Description, Body.FunctionName) != &Body)
        {
            return Name + TEXT(" has two bodies");
        }
        // An input function has no event in the base to be checked against: CheckInputActionEvents
        // has already refused names the base knows.
        if (DeclaresInputFunction(Description, Body.FunctionName))
        {
            continue;
        }
        const UFunction* const Event = Description.SuperClass->FindFunctionByName(Body.FunctionName);
        if (!Event)
        {
            return Text(TEXT("the base has no event ")) + Name;
        }
        if (!Event->HasAnyFunctionFlags(FUNC_BlueprintEvent))
        {
            return Name + TEXT(" of the base is not an event that content may give a body");
        }
    }
    return FString();
}
} // namespace

// The class takes size, alignment and inheritable flags from its base and adds no properties, so
// its objects have the base's layout. CLASS_Constructed is set here, which also lets the new class
// serve as the base of another. Only the constructor function differs: ConstructObject stands in
// for the base's.
UBlueprintGeneratedClass::UBlueprintGeneratedClass(UClass& InSuperClass)
    : UClass(static_cast<uint32>(InSuperClass.GetPropertiesSize()), static_cast<uint32>(InSuperClass.GetMinAlignment()),
             (InSuperClass.ClassFlags & CLASS_Inherit) | CLASS_Constructed, InSuperClass.ClassCastFlags,
             InSuperClass.ClassConfigName, &UBlueprintGeneratedClass::ConstructObject,
             InSuperClass.ClassVTableHelperCtorCaller, InSuperClass.ClassAddReferencedObjects)
{
    ClassWithin = InSuperClass.ClassWithin;
}

bool UBlueprintGeneratedClass::CheckDescription(const FGeneratedClassDescription& Description,
                                                std::vector<FResolvedDefault>& OutDefaults, FString& OutFault)
{
    // The tests run in an order that keeps the later ones valid: the input event and body checks
    // use SuperClass without a null test, so they run only once it has passed. Each branch that
    // leads on assigns OutFault or calls a check that does, so text the caller left in it does not
    // count as a fault.
    UClass* const Super = Description.SuperClass;
    if (Description.Name.IsNone())
    {
        OutFault = Text(TEXT("a class needs a name"));
    }
    else if (!Super || !Super->HasAnyClassFlags(CLASS_Constructed))
    {
        OutFault = Text(TEXT("the base class is missing or not built"));
    }
    else if (StaticFindObject(nullptr, Description.Outer ? Description.Outer : GetTransientPackage(), Description.Name))
    {
        OutFault = Text(TEXT("an object of that name is already in the package"));
    }
    else
    {
        OutFault = CheckInputActionEvents(Description);
    }
    if (OutFault.IsEmpty())
    {
        OutFault = CheckBodies(Description);
    }
    if (!OutFault.IsEmpty())
    {
        return false;
    }
    UObject& BaseDefaults = *Super->GetDefaultObject();
    for (const FGeneratedClassDefault& Default : Description.Defaults)
    {
        const UProperty* Property = nullptr;
        OutFault = CheckDefault(BaseDefaults, Default, Property);
        if (!OutFault.IsEmpty())
        {
            return false;
        }
        // The property is kept as a pointer but the subobject by name, since each object has its
        // own subobject to be found at construction. After a later fault the list is left partly
        // filled, and Create drops it.
        OutDefaults.push_back({Default.SubobjectName, Property, Default.Value});
    }
    return true;
}

UBlueprintGeneratedClass* UBlueprintGeneratedClass::Create(const FGeneratedClassDescription& Description,
                                                           FString& OutFault)
{
    std::vector<FResolvedDefault> Resolved;
    if (!CheckDescription(Description, Resolved, OutFault))
    {
        OutFault = Text(TEXT("Class ")) + Description.Name.ToString() + TEXT(": ") + OutFault;
        return nullptr;
    }
    UObject* const Outer = Description.Outer ? Description.Outer : GetTransientPackage();
    auto* const NewClass = ConstructEngineObject<UBlueprintGeneratedClass>(
        UBlueprintGeneratedClass::GetOrRegisterClass(), Outer, Description.Name, RF_Public, *Description.SuperClass);
    // AddFunctions looks up the overridden events through GetSuperClass(), so the base must be set
    // first.
    NewClass->SetSuperStruct(Description.SuperClass);
    NewClass->Defaults = std::move(Resolved);
    NewClass->InputActionEvents = Description.InputActionEvents;
    NewClass->AddFunctions(Description);
    NewClass->Link();
    // Called for its effect, with the result unused. It comes last because making the default
    // object applies Defaults, which must be in place by then.
    NewClass->GetDefaultObject();
    return NewClass;
}

void UBlueprintGeneratedClass::AddFunctions(const FGeneratedClassDescription& Description)
{
    for (const FInputActionEventDeclaration& Event : Description.InputActionEvents)
    {
        const FGeneratedFunctionBody* const Body = FindBody(Description, Event.FunctionName);
        // An input event without a body still gets a function, with an empty script, so the name
        // it declares exists on the class.
        AddFunction(Event.FunctionName, nullptr, Body ? &Body->Body : nullptr);
    }
    for (const FGeneratedFunctionBody& Body : Description.Bodies)
    {
        if (!DeclaresInputFunction(Description, Body.FunctionName))
        {
            AddFunction(Body.FunctionName, GetSuperClass()->FindFunctionByName(Body.FunctionName), &Body.Body);
        }
    }
}

// An override takes its event's parameters through its base: it has the
// event's block size and no parameters of its own, so its property chain
// is the event's.
void UBlueprintGeneratedClass::AddFunction(FName Name, UFunction* SuperFunction, const FScriptBody* Body)
{
    // An override keeps its event's flags except FUNC_Native, since it runs a script body.
    // FUNC_BlueprintEvent is present in both cases, so a class derived from this one may give the
    // function a new body.
    const EFunctionFlags Flags =
        SuperFunction ? SuperFunction->FunctionFlags & ~FUNC_Native : FUNC_Public | FUNC_Event | FUNC_BlueprintEvent;
    auto* const Function = ConstructEngineObject<UFunction>(UFunction::GetOrRegisterClass(), this, Name, RF_Public,
                                                            Flags, SuperFunction ? SuperFunction->GetParmsSize() : 0,
                                                            static_cast<uint16>(0), static_cast<uint16>(0));
    if (SuperFunction)
    {
        Function->SetSuperStruct(SuperFunction);
    }
    Function->SetScriptBody(Body ? *Body : FScriptBody());
    Function->Link();
    AddMemberInFront(Function);
    AddFunctionToFunctionMap(Function, Name);
}

UClass* UBlueprintGeneratedClass::GetNativeSuperClass() const
{
    UClass* Class = GetSuperClass();
    while (Class && Cast<UBlueprintGeneratedClass>(Class))
    {
        Class = Class->GetSuperClass();
    }
    return Class;
}

void UBlueprintGeneratedClass::ConstructObject(const FObjectInitializer& ObjectInitializer)
{
    UObject* const Object = ObjectInitializer.GetObj();
    if (!Object)
    {
        return;
    }
    const auto* const Class = static_cast<const UBlueprintGeneratedClass*>(ObjectInitializer.GetClass());
    // The direct base's constructor would not do: for a generated base it is ConstructObject
    // again, which would take the same class from the initializer and call itself without end.
    Class->GetNativeSuperClass()->ClassConstructor(ObjectInitializer);
    // The defaults must follow the native constructor, which makes the subobjects they name and
    // would otherwise overwrite their values.
    Class->ApplyDefaults(Object);
}

void UBlueprintGeneratedClass::ApplyDefaults(UObject* Object) const
{
    // Recursion ends at the first base that is not generated. If a generated base sets a property
    // to 600 and this class sets it to 900, 600 is written first and 900 stays.
    if (const auto* const Base = Cast<UBlueprintGeneratedClass>(GetSuperClass()))
    {
        Base->ApplyDefaults(Object);
    }
    for (const FResolvedDefault& Default : Defaults)
    {
        UObject* const Target =
            Default.SubobjectName.IsNone() ? Object : StaticFindObject(nullptr, Object, Default.SubobjectName);
        // The property belongs to the struct that declares it, and may only be written into an
        // object of that class or one derived from it. Any other target is logged and skipped, and
        // the remaining defaults still apply.
        const auto* const Owner = Cast<UStruct>(Default.Property->GetOuter());
        if (!Target || !Target->GetClass()->IsChildOf(Owner))
        {
            // The native constructors made another set of subobjects than
            // for the class's default object.
            UE_LOG(LogClass, Error, TEXT("%s: %s has no default subobject %s to set %s on"), *GetName(),
                   *Object->GetName(), *Default.SubobjectName.ToString(), *Default.Property->GetName());
            continue;
        }
        WritePropertyValue(Default.Property, Target, Default.Value);
    }
}

std::vector<FInputActionEventDeclaration> UBlueprintGeneratedClass::GetInputActionEventsOf(const UClass* Class)
{
    std::vector<FInputActionEventDeclaration> Events;
    // Walks from the class to its bases and puts each list in front of what is there: a class with
    // [C] over a base with [A, B] gives [C], then [A, B, C]. Native classes add nothing, and a
    // null class gives an empty list.
    for (; Class; Class = Class->GetSuperClass())
    {
        if (const auto* const Generated = Cast<UBlueprintGeneratedClass>(Class))
        {
            Events.insert(Events.begin(), Generated->InputActionEvents.begin(), Generated->InputActionEvents.end());
        }
    }
    return Events;
}

// Reports the objects that default values refer to. Without it, an object held only by a default
// could be collected while the class still writes it into new objects.
void UBlueprintGeneratedClass::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    for (FResolvedDefault& Default : static_cast<UBlueprintGeneratedClass*>(This)->Defaults)
    {
        AddReferencedObjectsOfValue(Default.Value, Collector, This);
    }
}
