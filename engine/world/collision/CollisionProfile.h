#pragma once

#include "core/Log.h"
#include "core/Name.h"
#include "world/physics/CollisionTypes.h"

#include <optional>
#include <unordered_map>
#include <vector>

class FConfigFile;
struct FConfigStruct;

DECLARE_LOG_CATEGORY_EXTERN(LogCollision, Log, All);

// A named set of collision settings that a body takes as a whole.
struct FCollisionResponseTemplate
{
    FName Name;
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionChannel ObjectType = ECC_WorldStatic;
    FCollisionResponseContainer ResponseToChannels;
};

// The project's collision profiles and the names of its channels, read from
// the section "/Script/Engine.CollisionProfile" of its engine configuration:
//
//   +DefaultChannelResponses=(Channel=ECC_GameTraceChannel1,Name="Projectile",DefaultResponse=ECR_Block)
//   +Profiles=(Name="Projectile",CollisionEnabled=QueryOnly,ObjectTypeName="Projectile",
//              CustomResponses=((Channel="Pawn",Response=ECR_Ignore)))
//
// A profile answers every channel with the channel's default response (Block
// for the engine's own channels) unless its custom responses say otherwise.
class FCollisionProfiles
{
public:
    static FCollisionProfiles& Get();

    // Replaces what was loaded by the file's profiles. A malformed entry is
    // logged with the file and its line and left out; the rest still load.
    // A later profile of the same name replaces the earlier one.
    void Load(const FConfigFile& File);
    // The project's engine settings; a missing file leaves no profiles.
    void LoadProjectConfig();
    void Reset();

    const FCollisionResponseTemplate* Find(FName ProfileName) const;
    // A channel by its name ("Pawn", a game channel's configured name) or its
    // enumerator ("ECC_Pawn"), ignoring letter case.
    std::optional<ECollisionChannel> FindChannel(const FString& Name) const;
    int32 GetNumProfiles() const { return static_cast<int32>(Profiles.size()); }

private:
    struct FChannelName
    {
        ECollisionChannel Channel;
        FString Name;
        ECollisionResponse DefaultResponse;
    };
    class FEntryReport;

    // One per kind of entry: each reads one entry, or reports its fault and
    // leaves it out.
    void LoadGameChannel(const FConfigStruct& Entry, const FEntryReport& Report);
    void LoadProfile(const FConfigStruct& Entry, const FEntryReport& Report);
    bool ReadCustomResponses(const FConfigStruct& Entry, const FString& ProfileName,
                             FCollisionResponseTemplate& Profile, const FEntryReport& Report) const;

    FCollisionResponseTemplate DefaultTemplate() const;

    std::vector<FChannelName> GameChannels;
    std::vector<FCollisionResponseTemplate> Profiles;
    // Where each name's profile is in Profiles: loading and finding a profile
    // cost the same however many there are.
    std::unordered_map<FName, size_t> ProfileIndexByName;
};
