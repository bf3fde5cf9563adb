#pragma once

#include "core/Math.h"
#include "core/String.h"
#include "gameplay/PlayRecorder.h"
#include "object/WeakObjectPtr.h"
#include "world/ImpactRecords.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class AActor;
class FGameSession;
class UWorld;

// What a run adds up to, for the summary a person reads.
struct FPlaySummary
{
    uint64 Steps = 0;
    double GameSeconds = 0.0;
    int32 Shots = 0;
    int32 Bounces = 0;
    int32 NumCubes = 0;
    int32 CubesHit = 0;
    int32 CubesMoved = 0;
    double DistanceWalked = 0.0;
};

// The play report: what the level started with, where the character went and
// looked, every shot and what became of it, the physics cubes' start and end,
// the sounds and montages played. It hears the play journal while it exists
// and looks at the world after every step. Nothing in it depends on the
// wall clock: the same binary and script give the same bytes.
class FPlayReport final : FSpawnJournal::FListener,
                          FSoundPlayJournal::FListener,
                          FMontagePlayJournal::FListener,
                          FDisplayResetJournal::FListener,
                          FComponentHitJournal::FListener,
                          FBounceJournal::FListener,
                          FImpulseJournal::FListener
{
public:
    // The character's path is kept as one entry per this many steps.
    static constexpr uint64 StepsPerPathEntry = 10;
    // A bounce that leaves the surface slower than this is a projectile
    // sliding or settling on it: counted, not listed.
    static constexpr float MinBounceSpeed = 20.f;
    // A cube that ends further than this from its start has moved.
    static constexpr float CubeMovedDistance = 5.f;

    FPlayReport(const FString& MapName, const FString& ScriptName);
    ~FPlayReport() override;
    FPlayReport(const FPlayReport&) = delete;
    FPlayReport& operator=(const FPlayReport&) = delete;

    // Once the level has started: its classes, bindings and cubes.
    void BeginPlay(const FGameSession& Session);
    void AfterStep(const FGameSession& Session);
    // EndedBy says why the play stopped ("the input script's end", ...).
    void EndPlay(const FString& EndedBy);

    // The report as JSON text, after EndPlay.
    std::string ToJson() const;
    FPlaySummary GetSummary() const;

private:
    struct FShotEvent
    {
        uint64 Step = 0;
        FString Other;
        FVector Location;
        FVector Vector;
    };
    struct FShot
    {
        TWeakObjectPtr<AActor> Actor;
        uint64 Step = 0;
        FString Class;
        FVector Location;
        FRotator Rotation;
        FVector Velocity;
        double LifeSpanEnd = 0.0;
        std::vector<FShotEvent> Bounces;
        int32 Slides = 0;
        // Hits it did not bounce off.
        std::vector<FShotEvent> Hits;
        std::vector<FShotEvent> Impulses;
        FVector LastLocation;
        uint64 LastHitOnBodyStep = 0;
        // Empty while it flies.
        FString EndReason;
        uint64 EndStep = 0;
    };
    struct FCube
    {
        TWeakObjectPtr<AActor> Actor;
        FString Name;
        FVector Start;
        FVector End;
        std::vector<int32> HitBy;
    };
    struct FPathEntry
    {
        uint64 FirstStep = 0;
        uint64 LastStep = 0;
        FVector Location;
        FRotator View;
        bool bInAir = false;
    };
    struct FPlayed
    {
        uint64 Step = 0;
        FString What;
        FVector Location;
        float Value = 0.f;
    };

    void Receive(const FSpawnRecord& Record) override;
    void Receive(const FSoundPlayRecord& Record) override;
    void Receive(const FMontagePlayRecord& Record) override;
    void Receive(const FDisplayResetRecord& Record) override;
    void Receive(const FComponentHitRecord& Record) override;
    void Receive(const FBounceRecord& Record) override;
    void Receive(const FImpulseRecord& Record) override;

    // The shot that actor is, or none.
    FShot* FindShot(const AActor* Actor);
    FCube* FindCube(const AActor* Actor);
    void RecordCharacter(const FGameSession& Session);
    void RecordShotEnds(uint64 Step, double TimeSeconds);

    FString MapName;
    FString ScriptName;
    TWeakObjectPtr<UWorld> World;
    FString GameModeClass;
    FString PawnClass;
    FString HUDClass;
    std::vector<FString> Bindings;
    std::vector<FShot> Shots;
    // Flying shots by actor, to their index in Shots.
    std::unordered_map<const AActor*, size_t> FlyingShots;
    // The shot whose hit is being handled: an impulse given now is its.
    std::optional<size_t> ShotBeingHit;
    std::vector<FCube> Cubes;
    std::vector<FPathEntry> Path;
    std::vector<FPlayed> Sounds;
    std::vector<FPlayed> Montages;
    std::vector<uint64> DisplayResets;
    FVector LastCharacterLocation;
    bool bHasCharacterLocation = false;
    double DistanceWalked = 0.0;
    uint64 Steps = 0;
    double GameSeconds = 0.0;
    float StepSeconds = 0.f;
    FString EndedBy;
};
