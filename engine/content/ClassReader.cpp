// Content classes: a reflected parent, values by property name for the
// class's objects and their default subobjects, and bodies for the parent's
// script events, made on the run-time class mechanism.
#include "content/ContentLog.h"
#include "content/PackageReader.h"
#include "object/BlueprintGeneratedClass.h"
#include "object/Property.h"
#include "object/ScriptStruct.h"
#include "object/UObjectGlobals.h"

#include <algorithm>

using namespace Engine::Detail;

namespace
{
// The editor's rule: what is shown read-only is not content's to set (the
// character's components, its turn rates).
bool IsEditableByContent(const UProperty& Property)
{
    // Both conditions count: a property without CPF_Edit is refused, and so is one that has
    // CPF_Edit together with CPF_EditConst.
    return Property.HasAnyPropertyFlags(CPF_Edit) && !Property.HasAnyPropertyFlags(CPF_EditConst);
}

// A structure of floats, as an array of its members in declaration order.
FStructValue ReadStructValue(const FJsonField& Field, const UStructProperty& Property)
{
    const UScriptStruct* const Struct = Property.Struct;
    std::vector<const UFloatProperty*> Members;
    // A property without a Struct yields no members, so the test below refuses it before Struct is
    // dereferenced.
    for (const UProperty* Member = Struct ? Struct->GetPropertyLink() : nullptr; Member;
         Member = Member->PropertyLinkNext)
    {
        // The cast gives null for a member that is not a float. The null is kept in the list on
        // purpose: it is what marks the whole structure as unfit.
        Members.push_back(Cast<UFloatProperty>(Member));
    }
    // Three float members pass. A float followed by a boolean gives a pointer and a null, and is
    // refused, as is a structure without members.
    const bool bOfFloats = !Members.empty() && std::find(Members.begin(), Members.end(), nullptr) == Members.end();
    // The value travels as one structure's raw bytes, hence plain old data only and no fixed-size
    // arrays of structures.
    if (!bOfFloats || !Property.IsPlainOldData() || Property.ArrayDim != 1)
    {
        Field.Fail(FString(TEXT("property ")) + Property.GetName() + TEXT(" holds a ") +
                   (Struct ? Struct->GetName() : FString(TEXT("structure"))) +
                   TEXT(", which content cannot give: only structures of floats"));
    }
    const std::vector<float> Numbers = Field.AsFloats(Members.size());
    FStructValue Value{Struct, std::vector<uint8>(static_cast<size_t>(Struct->GetStructureSize()))};
    // The structure is initialized before the numbers go in, as doing it afterwards could
    // overwrite them.
    Struct->InitializeStruct(Value.Bytes.data());
    for (size_t Index = 0; Index < Members.size(); ++Index)
    {
        // Each member writes through its own property, so the numbers follow the order of the list
        // while their places in the bytes come from the reflection data. For three members, [1, 2,
        // 3] gives the first one 1 and the last one 3.
        Members[Index]->SetPropertyValue_InContainer(Value.Bytes.data(), Numbers[Index]);
    }
    return Value;
}

// The property's kind, not the form of the JSON, chooses how the field is read. Class references
// are tested before object references, so one is resolved against its MetaClass even if it would
// also pass as an object property.
FPropertyValue ReadValueOf(const FPackageReader& Reader, const FJsonField& Field, const UProperty& Property)
{
    if (Cast<UBoolProperty>(&Property))
    {
        return Field.AsBool();
    }
    if (Cast<UFloatProperty>(&Property))
    {
        return Field.AsFloat();
    }
    if (const auto* const ClassProperty = Cast<UClassProperty>(&Property))
    {
        // The cast makes both branches a UObject*, so a null in the file becomes a null object
        // reference in the value, and classes travel in the same form as other objects.
        return Field.IsNull() ? nullptr : static_cast<UObject*>(Reader.ResolveClass(Field, ClassProperty->MetaClass));
    }
    if (const auto* const ObjectProperty = Cast<UObjectProperty>(&Property))
    {
        return Field.IsNull() ? nullptr : Reader.ResolveObject(Field, ObjectProperty->PropertyClass);
    }
    if (const auto* const StructProperty = Cast<UStructProperty>(&Property))
    {
        return ReadStructValue(Field, *StructProperty);
    }
    // Fail does not return, which is why no value follows. A property of a kind not tested above
    // ends here.
    Field.Fail(FString(TEXT("property ")) + Property.GetName() + TEXT(" is of a kind that content cannot give"));
}

// Target is the parent's default object or one of its default subobjects,
// as the class's objects will have them.
void ReadDefaults(const FPackageReader& Reader, const FJsonField& Values, const UObject& Target, FName SubobjectName,
                  std::vector<FGeneratedClassDefault>& OutDefaults)
{
    // Nothing is written to Target: it only supplies the class to look names up in. The values are
    // collected in OutDefaults and take effect when the class is created, in the order the file's
    // members are visited.
    for (const auto& [Key, Field] : Values.Members())
    {
        const FName PropertyName(Key);
        // The lookup uses the target's own class, so names inside a subobject's block are
        // properties of that subobject's class and not of the parent class.
        const UProperty* const Property = Target.GetClass()->FindPropertyByName(PropertyName);
        if (!Property)
        {
            Field.Fail(Target.GetClass()->GetName() + TEXT(" has no property ") + Key);
        }
        if (!IsEditableByContent(*Property))
        {
            Field.Fail(FString(TEXT("property ")) + Key + TEXT(" of ") + Target.GetClass()->GetName() +
                       TEXT(" is not editable by content"));
        }
        FPropertyValue Value = ReadValueOf(Reader, Field, *Property);
        // An empty text means the value suits the property. This second test comes after the
        // reading by kind, and its words are reported at the value's own field.
        if (const FString Fault = CheckPropertyValue(Property, Value); !Fault.IsEmpty())
        {
            Field.Fail(Fault);
        }
        // SubobjectName is what tells the entries apart later: NAME_None for the class's own
        // objects, otherwise the subobject the value belongs to.
        OutDefaults.push_back({SubobjectName, PropertyName, std::move(Value)});
    }
}

void ReadSubobjectDefaults(const FPackageReader& Reader, const FJsonField& Subobjects, const UObject& ParentDefaults,
                           std::vector<FGeneratedClassDefault>& OutDefaults)
{
    for (const auto& [Key, Field] : Subobjects.Members())
    {
        const FName SubobjectName(Key);
        // The search is by name directly under the parent's default object, with no class asked
        // for. The flag test then turns away an object that is found there but is not a default
        // subobject.
        const UObject* const Subobject = StaticFindObject(nullptr, &ParentDefaults, SubobjectName);
        if (!Subobject || !Subobject->HasAnyFlags(RF_DefaultSubObject))
        {
            Field.Fail(ParentDefaults.GetClass()->GetName() + TEXT(" has no default subobject ") + Key);
        }
        ReadDefaults(Reader, Field, *Subobject, SubobjectName, OutDefaults);
    }
}

// The statements a body runs, in order. {"Log": "text"} is the one there is.
FScriptBody ReadBody(const FJsonField& Statements)
{
    std::vector<FString> Messages;
    for (const FJsonField& Statement : Statements.Elements())
    {
        Statement.AllowOnly({"Log"}, TEXT("a statement (the statement there is: {\"Log\": \"text\"})"));
        Messages.push_back(Statement.Member("Log").AsString());
    }
    // Messages is captured by value because the body is kept and run after this function has
    // returned. Self is the object the event runs on: {"Log": "Fired"} on an object named Gun_0
    // writes "[Gun_0] Fired". An empty list gives a body that does nothing.
    return [Messages](UObject* Self, void*) {
        for (const FString& Message : Messages)
        {
            UE_LOG(LogBlueprintUserMessages, Display, TEXT("[%s] %s"), *Self->GetName(), *Message);
        }
    };
}

// Each event must exist on the parent and carry FUNC_BlueprintEvent. The two failures have
// separate messages, so a misspelt name is not confused with a function that content may not
// replace.
std::vector<FGeneratedFunctionBody> ReadEvents(const FJsonField& Events, const UClass& Parent)
{
    std::vector<FGeneratedFunctionBody> Bodies;
    for (const auto& [Key, Field] : Events.Members())
    {
        const FName EventName(Key);
        const UFunction* const Event = Parent.FindFunctionByName(EventName);
        if (!Event)
        {
            Field.Fail(Parent.GetName() + TEXT(" has no event ") + Key);
        }
        if (!Event->HasAnyFunctionFlags(FUNC_BlueprintEvent))
        {
            Field.Fail(Key + TEXT(" of ") + Parent.GetName() + TEXT(" is not an event that content may give a body"));
        }
        Bodies.push_back({EventName, ReadBody(Field)});
    }
    return Bodies;
}

// The engine's own kinds of object (its reflection types, packages) are not
// for content to derive from.
UClass* ReadParent(const FPackageReader& Reader, const FJsonField& Field)
{
    // Null asks for no particular base class, unlike a class property, which passes its MetaClass;
    // the limits on parents are the tests that follow.
    UClass* const Parent = Reader.ResolveClass(Field, nullptr);
    // IsChildOf also holds for the class itself, so UField and UPackage are refused along with the
    // classes derived from them.
    if (Parent->IsChildOf(UField::GetOrRegisterClass()) || Parent->IsChildOf(UPackage::GetOrRegisterClass()))
    {
        Field.Fail(Parent->GetName() + TEXT(" is one of the engine's own kinds of object: a content class cannot "
                                            "derive from it"));
    }
    return Parent;
}
} // namespace

// Everything is gathered into a description first and the class is made from it in one step at the
// end, so a fault in any field stops the load before a class exists. The parent has to come first:
// its default object is what the names under Defaults and Subobjects are checked against, and its
// functions are what Events are checked against.
UObject* Engine::Detail::ReadContentClass(const FPackageReader& Reader, const FJsonField& Entry, FName Name)
{
    Entry.AllowOnly({"Name", "Kind", "Parent", "Defaults", "Subobjects", "Events"}, TEXT("a content Class"));
    FGeneratedClassDescription Description;
    Description.Outer = Reader.GetStaging();
    Description.Name = Name;
    Description.SuperClass = ReadParent(Reader, Entry.Member("Parent"));
    const UObject& ParentDefaults = *Description.SuperClass->GetDefaultObject();
    if (const std::optional<FJsonField> Defaults = Entry.FindMember("Defaults"))
    {
        ReadDefaults(Reader, *Defaults, ParentDefaults, NAME_None, Description.Defaults);
    }
    if (const std::optional<FJsonField> Subobjects = Entry.FindMember("Subobjects"))
    {
        ReadSubobjectDefaults(Reader, *Subobjects, ParentDefaults, Description.Defaults);
    }
    if (const std::optional<FJsonField> Events = Entry.FindMember("Events"))
    {
        Description.Bodies = ReadEvents(*Events, *Description.SuperClass);
    }
    FString Fault;
    UBlueprintGeneratedClass* const Class = UBlueprintGeneratedClass::Create(Description, Fault);
    if (!Class)
    {
        // Create explains a refusal in Fault. It concerns the description as a whole, so it is
        // reported at the entry and not at one field.
        Entry.Fail(Fault);
    }
    return Class;
}
