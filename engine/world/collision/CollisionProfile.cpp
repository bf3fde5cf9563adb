#include "world/collision/CollisionProfile.h"

#include "core/Config.h"
#include "core/Paths.h"

#include <algorithm>

DEFINE_LOG_CATEGORY(LogCollision);

namespace
{
const FString SectionName(TEXT("/Script/Engine.CollisionProfile"));

struct FNamedValue
{
    const TCHAR* Name;
    uint8 Value;
};

// The engine's own channels, by the names a configuration uses for them.
constexpr FNamedValue EngineChannels[] = {
    {TEXT("WorldStatic"), ECC_WorldStatic},
    {TEXT("WorldDynamic"), ECC_WorldDynamic},
    {TEXT("Pawn"), ECC_Pawn},
    {TEXT("Visibility"), ECC_Visibility},
    {TEXT("Camera"), ECC_Camera},
    {TEXT("PhysicsBody"), ECC_PhysicsBody},
    {TEXT("Vehicle"), ECC_Vehicle},
    {TEXT("Destructible"), ECC_Destructible},
};

constexpr FNamedValue Responses[] = {
    {TEXT("ECR_Ignore"), ECR_Ignore},
    {TEXT("ECR_Overlap"), ECR_Overlap},
    {TEXT("ECR_Block"), ECR_Block},
};

constexpr FNamedValue CollisionEnabledValues[] = {
    {TEXT("NoCollision"), ECollisionEnabled::NoCollision},
    {TEXT("QueryOnly"), ECollisionEnabled::QueryOnly},
    {TEXT("PhysicsOnly"), ECollisionEnabled::PhysicsOnly},
    {TEXT("QueryAndPhysics"), ECollisionEnabled::QueryAndPhysics},
};

template <size_t Count>
std::optional<uint8> FindValue(const FNamedValue (&Table)[Count], const FString& Name)
{
    for (const FNamedValue& Entry : Table)
    {
        if (EqualsIgnoreCase(Entry.Name, Name.View()))
        {
            return Entry.Value;
        }
    }
    return std::nullopt;
}

// "ECC_GameTraceChannel3" and the like.
std::optional<ECollisionChannel> ChannelByEnumerator(const FString& Name)
{
    const FString Prefix(TEXT("ECC_"));
    if (!Name.StartsWith(Prefix))
    {
        return std::nullopt;
    }
    const FString Bare = Name.Mid(Prefix.Len());
    if (const std::optional<uint8> Engine = FindValue(EngineChannels, Bare))
    {
        return static_cast<ECollisionChannel>(*Engine);
    }
    const FString Game(TEXT("GameTraceChannel"));
    if (!Bare.StartsWith(Game))
    {
        return std::nullopt;
    }
    const FString Number = Bare.Mid(Game.Len());
    if (Number.Len() != 1 || Number.View()[0] < u'1' || Number.View()[0] > u'8')
    {
        return std::nullopt;
    }
    return static_cast<ECollisionChannel>(ECC_GameTraceChannel1 + (Number.View()[0] - u'1'));
}

class FEntryReport
{
public:
    FEntryReport(const FConfigFile& InFile, const TCHAR* InKey, int32 InIndex)
        : File(InFile), Key(InKey), Index(InIndex)
    {}

    void Fault(const FString& What) const
    {
        UE_LOG(LogCollision, Warning, TEXT("%s:%d: %s"), *File.GetDisplayName(),
               File.GetLine(SectionName, FString(Key), Index), *What);
    }

private:
    const FConfigFile& File;
    const TCHAR* Key;
    int32 Index;
};
} // namespace

FCollisionProfiles& FCollisionProfiles::Get()
{
    static FCollisionProfiles Instance;
    return Instance;
}

void FCollisionProfiles::Reset()
{
    GameChannels.clear();
    Profiles.clear();
}

std::optional<ECollisionChannel> FCollisionProfiles::FindChannel(const FString& Name) const
{
    if (const std::optional<uint8> Engine = FindValue(EngineChannels, Name))
    {
        return static_cast<ECollisionChannel>(*Engine);
    }
    for (const FChannelName& Game : GameChannels)
    {
        if (Game.Name.Equals(Name, true))
        {
            return Game.Channel;
        }
    }
    return ChannelByEnumerator(Name);
}

const FCollisionResponseTemplate* FCollisionProfiles::Find(FName ProfileName) const
{
    for (const FCollisionResponseTemplate& Profile : Profiles)
    {
        if (Profile.Name == ProfileName)
        {
            return &Profile;
        }
    }
    return nullptr;
}

FCollisionResponseTemplate FCollisionProfiles::DefaultTemplate() const
{
    FCollisionResponseTemplate Template;
    for (const FChannelName& Game : GameChannels)
    {
        Template.ResponseToChannels.SetResponse(Game.Channel, Game.DefaultResponse);
    }
    return Template;
}

void FCollisionProfiles::Load(const FConfigFile& File)
{
    Reset();
    if (const std::vector<FString>* Channels = File.GetValues(SectionName, FString(TEXT("DefaultChannelResponses"))))
    {
        for (int32 Index = 0; Index < static_cast<int32>(Channels->size()); ++Index)
        {
            const FEntryReport Report(File, TEXT("DefaultChannelResponses"), Index);
            FString Error;
            const std::optional<FConfigStruct> Entry = FConfigStruct::Parse((*Channels)[Index], Error);
            if (!Entry)
            {
                // The reader rejects a broken "(...)" itself; a value without the
                // parentheses reaches here unparsed.
                Report.Fault(FString(TEXT("malformed channel entry, ")) + Error);
                continue;
            }
            const FString* ChannelText = Entry->GetText(FString(TEXT("Channel")));
            const FString* Name = Entry->GetText(FString(TEXT("Name")));
            const FString* Default = Entry->GetText(FString(TEXT("DefaultResponse")));
            const std::optional<ECollisionChannel> Channel =
                ChannelText ? ChannelByEnumerator(*ChannelText) : std::nullopt;
            if (!Channel || *Channel < ECC_GameTraceChannel1)
            {
                Report.Fault(FString(TEXT("a channel entry needs Channel=ECC_GameTraceChannel1 to 8")));
                continue;
            }
            if (!Name || Name->IsEmpty())
            {
                Report.Fault(FString(TEXT("a channel entry needs a Name")));
                continue;
            }
            const std::optional<uint8> Response =
                Default ? FindValue(Responses, *Default) : std::optional<uint8>(ECR_Block);
            if (!Response)
            {
                Report.Fault(FString(TEXT("unknown DefaultResponse ")) + *Default);
                continue;
            }
            GameChannels.push_back({*Channel, *Name, static_cast<ECollisionResponse>(*Response)});
        }
    }

    const std::vector<FString>* Entries = File.GetValues(SectionName, FString(TEXT("Profiles")));
    if (!Entries)
    {
        return;
    }
    for (int32 Index = 0; Index < static_cast<int32>(Entries->size()); ++Index)
    {
        const FEntryReport Report(File, TEXT("Profiles"), Index);
        FString Error;
        const std::optional<FConfigStruct> Entry = FConfigStruct::Parse((*Entries)[Index], Error);
        if (!Entry)
        {
            // The reader rejects a broken "(...)" itself; a value without the
            // parentheses reaches here unparsed.
            Report.Fault(FString(TEXT("malformed profile, ")) + Error);
            continue;
        }
        FCollisionResponseTemplate Profile = DefaultTemplate();
        const FString* Name = Entry->GetText(FString(TEXT("Name")));
        if (!Name || Name->IsEmpty())
        {
            Report.Fault(FString(TEXT("a profile needs a Name")));
            continue;
        }
        Profile.Name = FName(*Name);
        if (const FString* Enabled = Entry->GetText(FString(TEXT("CollisionEnabled"))))
        {
            const std::optional<uint8> Value = FindValue(CollisionEnabledValues, *Enabled);
            if (!Value)
            {
                Report.Fault(FString(TEXT("profile ")) + *Name + TEXT(": unknown CollisionEnabled ") + *Enabled);
                continue;
            }
            Profile.CollisionEnabled = static_cast<ECollisionEnabled::Type>(*Value);
        }
        if (const FString* ObjectType = Entry->GetText(FString(TEXT("ObjectTypeName"))))
        {
            const std::optional<ECollisionChannel> Channel = FindChannel(*ObjectType);
            if (!Channel)
            {
                Report.Fault(FString(TEXT("profile ")) + *Name + TEXT(": unknown ObjectTypeName ") + *ObjectType);
                continue;
            }
            Profile.ObjectType = *Channel;
        }
        bool bWellFormed = true;
        if (const std::vector<FConfigStruct>* Custom = Entry->GetList(FString(TEXT("CustomResponses"))))
        {
            for (const FConfigStruct& Override : *Custom)
            {
                const FString* ChannelName = Override.GetText(FString(TEXT("Channel")));
                const FString* ResponseName = Override.GetText(FString(TEXT("Response")));
                const std::optional<ECollisionChannel> Channel = ChannelName ? FindChannel(*ChannelName) : std::nullopt;
                const std::optional<uint8> Response = ResponseName ? FindValue(Responses, *ResponseName) : std::nullopt;
                if (!Channel || !Response)
                {
                    Report.Fault(FString(TEXT("profile ")) + *Name +
                                 TEXT(": a custom response needs a known Channel and Response"));
                    bWellFormed = false;
                    break;
                }
                Profile.ResponseToChannels.SetResponse(*Channel, static_cast<ECollisionResponse>(*Response));
            }
        }
        else if (Entry->GetText(FString(TEXT("CustomResponses"))) || Entry->GetStruct(FString(TEXT("CustomResponses"))))
        {
            Report.Fault(FString(TEXT("profile ")) + *Name + TEXT(": CustomResponses must be a list ((...),(...))"));
            bWellFormed = false;
        }
        if (!bWellFormed)
        {
            continue;
        }
        // A later entry of the same name wins, as later lines of a key do.
        const auto Earlier =
            std::find_if(Profiles.begin(), Profiles.end(),
                         [&Profile](const FCollisionResponseTemplate& Each) { return Each.Name == Profile.Name; });
        if (Earlier != Profiles.end())
        {
            *Earlier = Profile;
            continue;
        }
        Profiles.push_back(Profile);
    }
}

void FCollisionProfiles::LoadProjectConfig()
{
    FConfigFile File;
    const FString Path = FPaths::ConvertRelativePathToFull(FPaths::ProjectConfigDir() + TEXT("DefaultEngine.ini"));
    File.Load(Path);
    if (!File.WasFound())
    {
        UE_LOG(LogCollision, Warning, TEXT("%s: not found; no collision profiles are defined"), *Path);
    }
    Load(File);
    UE_LOG(LogCollision, Log, TEXT("%d collision profiles from %s"), GetNumProfiles(), *Path);
}
