#include "object/UObjectGlobals.h"

#include "core/Fatal.h"
#include "object/ObjectArray.h"

#include <array>
#include <charconv>
#include <unordered_map>

using namespace Engine::Detail;

namespace
{
// The numbers that name a class's unnamed objects ("vuskProjectile_12").
// Names are never freed, so the numbers come round again once the objects
// that held them are gone: a play that spawns without end (projectiles)
// then keeps a bounded name table. Numbering wraps at a limit that doubles
// whenever more than half the numbers below it were still taken in a pass,
// so a new object costs a few probes on average however many live.
struct FObjectNumbering
{
    static constexpr int32 FirstLimit = 1024;
    int32 Next = 0;
    int32 Limit = FirstLimit;
    int32 TakenThisPass = 0;
    // The class's name and "_", kept so that a candidate is only its number
    // appended; made again should the class at this address be another.
    FName ClassName;
    std::u16string Candidate;
    size_t BaseLength = 0;

    void SetCandidateNumber(const UClass* Class, int32 Number)
    {
        if (Candidate.empty() || ClassName != Class->GetFName())
        {
            ClassName = Class->GetFName();
            Candidate = (Class->GetName() + TEXT("_")).Str();
            BaseLength = Candidate.size();
        }
        std::array<char, 16> Digits;
        char* const End = std::to_chars(Digits.data(), Digits.data() + Digits.size(), Number).ptr;
        Candidate.resize(BaseLength);
        Candidate.append(Digits.data(), End);
    }
};

FName MakeUniqueObjectName(const UObject* Outer, const UClass* Class)
{
    static std::unordered_map<const UClass*, FObjectNumbering> Numberings;
    std::lock_guard Guard(FUObjectArray::Get().GetLock());
    FObjectNumbering& Numbering = Numberings[Class];
    for (;;)
    {
        if (Numbering.Next >= Numbering.Limit)
        {
            if (Numbering.TakenThisPass * 2 > Numbering.Limit)
            {
                Numbering.Limit *= 2;
            }
            Numbering.Next = 0;
            Numbering.TakenThisPass = 0;
        }
        Numbering.SetCandidateNumber(Class, Numbering.Next++);
        const FName Candidate(Numbering.Candidate.c_str());
        if (!ObjectHash::Find(Outer, Candidate))
        {
            return Candidate;
        }
        ++Numbering.TakenThisPass;
    }
}

// The object in the slot, unless the last collection found it unreachable.
UObject* FindableObjectAt(FUObjectArray& Array, int32 Index)
{
    const FUObjectItem* const Item = Array.IndexToItem(Index);
    return Item->Has(EInternalObjectFlags::Unreachable) ? nullptr : Item->Object;
}

// The next segment of a path: the text up to the next '.' or ':'.
std::u16string_view NextSegment(std::u16string_view& Rest)
{
    const size_t End = Rest.find_first_of(u".:");
    const std::u16string_view Segment = Rest.substr(0, End);
    Rest = End == std::u16string_view::npos ? std::u16string_view() : Rest.substr(End + 1);
    return Segment;
}
} // namespace

void Engine::Detail::ReportNewObjectOfWrongClass(const UClass* Class, const UClass* Wanted)
{
    LowLevelFatalError(TEXT("NewObject: class %s is not a %s"), *Class->GetName(), *Wanted->GetName());
}

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
    if (!Class)
    {
        LowLevelFatalError(TEXT("NewObject: no class given"));
    }
    if (Class->HasAnyClassFlags(CLASS_Abstract) && !(Flags & RF_ClassDefaultObject))
    {
        LowLevelFatalError(TEXT("NewObject: class %s is abstract"), *Class->GetName());
    }
    if (!Class->HasAnyClassFlags(CLASS_Constructed))
    {
        LowLevelFatalError(TEXT("NewObject: class %s is not built yet"), *Class->GetName());
    }
    if (!Outer)
    {
        Outer = GetTransientPackage();
    }
    if (Name.IsNone())
    {
        Name = MakeUniqueObjectName(Outer, Class);
    }
    else if (ObjectHash::Find(Outer, Name))
    {
        LowLevelFatalError(TEXT("NewObject: an object named %s already exists in %s"), *Name.ToString(),
                           *Outer->GetPathName());
    }
    const SIZE_T Size = static_cast<SIZE_T>(Class->GetPropertiesSize());
    void* const Memory = FMemory::Malloc(Size, static_cast<uint32>(Class->GetMinAlignment()));
    FMemory::Memzero(Memory, Size);
    {
        const FObjectInitializer Initializer(Memory, Class, Outer, Name, Flags);
        Class->ClassConstructor(Initializer);
    }
    return static_cast<UObject*>(Memory);
}

UObject* StaticFindObject(UClass* Class, const UObject* Outer, FName Name)
{
    UObject* const Found = ObjectHash::Find(Outer, Name);
    return Found && (!Class || Found->IsA(Class)) ? Found : nullptr;
}

UObject* FindObjectByPath(const FString& PathName)
{
    std::u16string_view Rest = PathName.View();
    UObject* Found = FindPackage(FString(NextSegment(Rest)));
    while (Found && !Rest.empty())
    {
        Found = ObjectHash::Find(Found, FName(FString(NextSegment(Rest))));
    }
    return Found;
}

UClass* FindClassByName(FName ClassName)
{
    return ObjectHash::FindClass(ClassName);
}

void ForEachObjectOfClass(const UClass* Class, const std::function<void(UObject*)>& Visit)
{
    FUObjectArray& Array = FUObjectArray::Get();
    const int32 NumSlots = Array.GetNumSlots();
    for (int32 Index = 0; Index < NumSlots; ++Index)
    {
        UObject* const Object = FindableObjectAt(Array, Index);
        if (Object && Object->GetClass() && Object->IsA(Class))
        {
            Visit(Object);
        }
    }
}

std::vector<UObject*> GetObjectsWithOuter(const UObject* Outer)
{
    std::vector<UObject*> Found;
    FUObjectArray& Array = FUObjectArray::Get();
    const int32 NumSlots = Array.GetNumSlots();
    for (int32 Index = 0; Index < NumSlots; ++Index)
    {
        UObject* const Object = FindableObjectAt(Array, Index);
        if (Object && Object->GetOuter() == Outer)
        {
            Found.push_back(Object);
        }
    }
    return Found;
}
