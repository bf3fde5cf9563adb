/*
 * Turns the collision section of the project's engine configuration into game channels and named
 * profiles that can be looked up. LoadProjectConfig reads the file and passes it to Load, which
 * empties the tables, then takes the channel entries and after them the profile entries, since a
 * profile starts from the channels' default responses and may use their names. A faulty entry is
 * reported and left out as a whole, while the others still load. FindChannel and Find then answer
 * from the tables.
 */
#include "world/collision/CollisionProfile.h"

#include "core/Config.h"

#include <algorithm>

DEFINE_LOG_CATEGORY(LogCollision);

namespace
{
const FString SectionName(TEXT("/Script/Engine.CollisionProfile"));

// The fields of the entries, made once: there may be many entries.
const FString ChannelField(TEXT("Channel"));
const FString NameField(TEXT("Name"));
const FString DefaultResponseField(TEXT("DefaultResponse"));
const FString CollisionEnabledField(TEXT("CollisionEnabled"));
const FString ObjectTypeNameField(TEXT("ObjectTypeName"));
const FString CustomResponsesField(TEXT("CustomResponses"));
const FString ResponseField(TEXT("Response"));

// One row of the tables below. The value is kept as a uint8 so that FindValue can serve channels,
// responses and collision settings alike; its callers cast it back to the enum they expect.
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

// Responses are spelled with their prefix, unlike the names in the other two tables: ECR_Block is
// found, Block is not.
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

// The array's length is deduced from its type, so a row added to a table is searched with no count
// to keep in step.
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
    // ECC_Pawn leaves Pawn, which the engine's table knows; ECC_GameTraceChannel3 leaves
    // GameTraceChannel3, which goes on to the digit test.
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
    // Exactly one digit from 1 to 8 passes, so endings such as 0, 9 and 10 are turned away. The
    // length is tested first, so that an empty ending is never indexed.
    if (Number.Len() != 1 || Number.View()[0] < u'1' || Number.View()[0] > u'8')
    {
        return std::nullopt;
    }
    // For the digit 3 the offset is 2, giving ECC_GameTraceChannel1 + 2. This relies on the eight
    // game channels having consecutive values.
    return static_cast<ECollisionChannel>(ECC_GameTraceChannel1 + (Number.View()[0] - u'1'));
}

} // namespace

// Names the entry that a fault belongs to: the file, and the line of the
// entry's value.
class FCollisionProfiles::FEntryReport
{
public:
    FEntryReport(const FConfigFile& InFile, const TCHAR* InKey, int32 InIndex)
        : File(InFile), Key(InKey), Index(InIndex)
    {}

    void Fault(const FString& What) const
    {
        // The line is looked up only once there is a fault, so an entry without one costs no
        // search.
        File.Warn(LogCollision, File.GetLine(SectionName, FString(Key), Index), What);
    }

private:
    // The file is held by reference and the key by pointer, so a report must not outlive them;
    // ForEachEntry makes one for each value and drops it after use.
    const FConfigFile& File;
    const TCHAR* Key;
    int32 Index;
};

namespace
{
// Hands every value of the key that parses as a struct to Read, and reports
// the others. The reader rejects a broken "(...)" itself; a value without the
// parentheses reaches here unparsed.
template <class FReport, class FRead>
void ForEachEntry(const FConfigFile& File, const TCHAR* Key, const TCHAR* What, FRead&& Read)
{
    // Null when there are no values for the key; the loop's test of Values then lets it run no
    // times.
    const std::vector<FString>* Values = File.GetValues(SectionName, FString(Key));
    for (int32 Index = 0; Values && Index < static_cast<int32>(Values->size()); ++Index)
    {
        const FReport Report(File, Key, Index);
        FString Error;
        if (const std::optional<FConfigStruct> Entry = FConfigStruct::Parse((*Values)[Index], Error))
        {
            // An entry that parses can still be refused: Read checks the fields itself and reports
            // through the same Report.
            Read(*Entry, Report);
        }
        else
        {
            Report.Fault(FString::Printf(TEXT("malformed %s, %s"), What, *Error));
        }
    }
}
} // namespace

FCollisionProfiles& FCollisionProfiles::Get()
{
    static FCollisionProfiles Instance;
    return Instance;
}

void FCollisionProfiles::Reset()
{
    // The three are cleared together because ProfileIndexByName holds positions in Profiles, which
    // would be out of range or name the wrong profile if only one were emptied.
    GameChannels.clear();
    Profiles.clear();
    ProfileIndexByName.clear();
}

// An engine name wins over a game channel of the same name, and of two game channels sharing a
// name the first loaded wins. The enumerator spelling is tried last, so ECC_GameTraceChannel2 is
// understood even when no entry named that channel.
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
    const auto Found = ProfileIndexByName.find(ProfileName);
    // The pointer leads into Profiles, so it must not be kept across a Load or Reset.
    return Found == ProfileIndexByName.end() ? nullptr : &Profiles[Found->second];
}

FCollisionResponseTemplate FCollisionProfiles::DefaultTemplate() const
{
    FCollisionResponseTemplate Template;
    for (const FChannelName& Game : GameChannels)
    {
        // Engine channels keep the response a new template starts with. If two entries name the
        // same game channel, the later one's response stands.
        Template.ResponseToChannels.SetResponse(Game.Channel, Game.DefaultResponse);
    }
    return Template;
}

void FCollisionProfiles::Load(const FConfigFile& File)
{
    // Loading again replaces what was there; without this, GameChannels would gather the entries
    // of each load.
    Reset();
    // Channels first: profiles name them.
    ForEachEntry<FEntryReport>(
        File, TEXT("DefaultChannelResponses"), TEXT("channel entry"),
        [this](const FConfigStruct& Entry, const FEntryReport& Report) { LoadGameChannel(Entry, Report); });
    ForEachEntry<FEntryReport>(
        File, TEXT("Profiles"), TEXT("profile"),
        [this](const FConfigStruct& Entry, const FEntryReport& Report) { LoadProfile(Entry, Report); });
    File.CloseWarnings(LogCollision);
}

void FCollisionProfiles::LoadGameChannel(const FConfigStruct& Entry, const FEntryReport& Report)
{
    const FString* ChannelText = Entry.GetText(ChannelField);
    const FString* Name = Entry.GetText(NameField);
    const FString* Default = Entry.GetText(DefaultResponseField);
    const std::optional<ECollisionChannel> Channel = ChannelText ? ChannelByEnumerator(*ChannelText) : std::nullopt;
    // ECC_Pawn parses as a channel but is refused here, so an entry cannot redefine an engine
    // channel. The comparison relies on the engine's channels coming before the game ones.
    if (!Channel || *Channel < ECC_GameTraceChannel1)
    {
        Report.Fault(FString(TEXT("a channel entry needs Channel=ECC_GameTraceChannel1 to 8")));
        return;
    }
    if (!Name || Name->IsEmpty())
    {
        Report.Fault(FString(TEXT("a channel entry needs a Name")));
        return;
    }
    // A missing DefaultResponse means ECR_Block, while an unknown one is a fault. No response
    // therefore implies that Default was given, which is why the report below may read it.
    const std::optional<uint8> Response = Default ? FindValue(Responses, *Default) : std::optional<uint8>(ECR_Block);
    if (!Response)
    {
        Report.Fault(FString(TEXT("unknown DefaultResponse ")) + *Default);
        return;
    }
    GameChannels.push_back({*Channel, *Name, static_cast<ECollisionResponse>(*Response)});
}

void FCollisionProfiles::LoadProfile(const FConfigStruct& Entry, const FEntryReport& Report)
{
    // Filled in as a local and stored only at the end, so a fault in any field leaves the tables,
    // and an earlier profile of the same name, as they were. Optional fields that are absent keep
    // the template's values.
    FCollisionResponseTemplate Profile = DefaultTemplate();
    const FString* Name = Entry.GetText(NameField);
    if (!Name || Name->IsEmpty())
    {
        Report.Fault(FString(TEXT("a profile needs a Name")));
        return;
    }
    Profile.Name = FName(*Name);
    if (const FString* Enabled = Entry.GetText(CollisionEnabledField))
    {
        const std::optional<uint8> Value = FindValue(CollisionEnabledValues, *Enabled);
        if (!Value)
        {
            Report.Fault(FString(TEXT("profile ")) + *Name + TEXT(": unknown CollisionEnabled ") + *Enabled);
            return;
        }
        Profile.CollisionEnabled = static_cast<ECollisionEnabled::Type>(*Value);
    }
    if (const FString* ObjectType = Entry.GetText(ObjectTypeNameField))
    {
        // FindChannel, not ChannelByEnumerator, so that a profile can use the name a game channel
        // was given.
        const std::optional<ECollisionChannel> Channel = FindChannel(*ObjectType);
        if (!Channel)
        {
            Report.Fault(FString(TEXT("profile ")) + *Name + TEXT(": unknown ObjectTypeName ") + *ObjectType);
            return;
        }
        Profile.ObjectType = *Channel;
    }
    if (!ReadCustomResponses(Entry, *Name, Profile, Report))
    {
        return;
    }
    // A later entry of the same name wins, as later lines of a key do.
    const auto [Slot, bAdded] = ProfileIndexByName.try_emplace(Profile.Name, Profiles.size());
    // try_emplace stored the size Profiles had before the push, which is the new profile's
    // position: with two profiles held, a new name gets 2. A repeated name keeps its old position,
    // and the profile there is replaced whole, not merged.
    if (bAdded)
    {
        Profiles.push_back(std::move(Profile));
    }
    else
    {
        Profiles[Slot->second] = std::move(Profile);
    }
}

bool FCollisionProfiles::ReadCustomResponses(const FConfigStruct& Entry, const FString& ProfileName,
                                             FCollisionResponseTemplate& Profile, const FEntryReport& Report) const
{
    const std::vector<FConfigStruct>* Custom = Entry.GetList(CustomResponsesField);
    if (!Custom)
    {
        // GetList gives null for an absent field and for one of another form alike; these two
        // calls tell them apart. Absent is allowed and leaves the default responses.
        if (Entry.GetText(CustomResponsesField) || Entry.GetStruct(CustomResponsesField))
        {
            Report.Fault(FString(TEXT("profile ")) + ProfileName +
                         TEXT(": CustomResponses must be a list ((...),(...))"));
            return false;
        }
        return true;
    }
    for (const FConfigStruct& Override : *Custom)
    {
        const FString* ChannelName = Override.GetText(ChannelField);
        const FString* ResponseName = Override.GetText(ResponseField);
        const std::optional<ECollisionChannel> Channel = ChannelName ? FindChannel(*ChannelName) : std::nullopt;
        const std::optional<uint8> Response = ResponseName ? FindValue(Responses, *ResponseName) : std::nullopt;
        if (!Channel || !Response)
        {
            // One bad override refuses the whole profile. Those applied before it changed only
            // LoadProfile's local, which is dropped.
            Report.Fault(FString(TEXT("profile ")) + ProfileName +
                         TEXT(": a custom response needs a known Channel and Response"));
            return false;
        }
        // Overrides apply in list order, so of two for one channel the later stands.
        Profile.ResponseToChannels.SetResponse(*Channel, static_cast<ECollisionResponse>(*Response));
    }
    return true;
}

void FCollisionProfiles::LoadProjectConfig()
{
    FConfigFile File;
    const FString Path = GetProjectEngineConfigPath();
    File.Load(Path);
    if (!File.WasFound())
    {
        UE_LOG(LogCollision, Warning, TEXT("%s: not found; no collision profiles are defined"), *Path);
    }
    // Called even when the file was not found, so that profiles from an earlier load do not
    // linger.
    Load(File);
    UE_LOG(LogCollision, Log, TEXT("%d collision profiles from %s"), GetNumProfiles(), *Path);
}
