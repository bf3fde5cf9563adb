#pragma once

// Classes that exist only in the object tests, registered through the same
// records, deferred constructions and descriptors as every other class.
#include "core/Math.h"
#include "object/Object.h"
#include "object/SubclassOf.h"
#include "vuskProjectile.h"
#include "world/Actor.h"
#include "world/HitResult.h"

#include <string>
#include <vector>

class UPrimitiveComponent;
class USkeletalMeshComponent;

// What the start-up pass looked like to a probe at one moment.
struct FStartupSnapshot
{
    std::string Event;
    bool bCharacterBuilt;
    bool bCharacterHasDefaultObject;
    bool bActorHasDefaultObject;
    bool bObjectHasDefaultObject;
};
const std::vector<FStartupSnapshot>& GetStartupSnapshots();

// In a package of its own, so its default object is made with "all others".
class UStartupProbe : public UObject
{
    DECLARE_REFLECTED_CLASS(UStartupProbe, UObject)
public:
    UStartupProbe();
};

// In "/Script/Engine", so its default object is made with the engine's.
class UEngineStartupProbe : public UObject
{
    DECLARE_REFLECTED_CLASS(UEngineStartupProbe, UObject)
public:
    UEngineStartupProbe();
};

// What ReadHit received.
struct FHitReading
{
    UObject* Self = nullptr;
    UPrimitiveComponent* HitComp = nullptr;
    AActor* OtherActor = nullptr;
    UPrimitiveComponent* OtherComp = nullptr;
    FVector NormalImpulse;
    const FHitResult* Hit = nullptr;
    FHitResult HitValue;
    int Calls = 0;
};

// A native function with OnHit's parameters whose thunk reads them as
// OnHitThunk does and keeps what it read.
class UHitReader : public UObject
{
    DECLARE_REFLECTED_CLASS(UHitReader, UObject)
public:
    UHitReader();

    void ReadHit(UPrimitiveComponent* HitComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                 FVector NormalImpulse, const FHitResult& Hit);
    static void ReadHitThunk(UObject* Context, FFrame& Stack, void* Result);
    static UFunction* BuildReadHitFunction();

    FHitReading Reading;
    // Calls of ReadHit on any reader.
    static inline int TotalCalls = 0;
};

// Declares a native function "Missing" but registers no native entry for it.
class UUnboundNative : public UObject
{
    DECLARE_REFLECTED_CLASS(UUnboundNative, UObject)
public:
    UUnboundNative();
    static UFunction* BuildMissingFunction();
};

// Holds one reference the collector sees (a reflected property) and one it
// does not.
class UReferenceHolder : public UObject
{
    DECLARE_REFLECTED_CLASS(UReferenceHolder, UObject)
public:
    UReferenceHolder();

    UObject* Held = nullptr;
    UObject* Unseen = nullptr;
};

// Counts what the collector does to objects of its class: each BeginDestroy
// notes how many had been destroyed by then.
class UDestructionProbe : public UObject
{
    DECLARE_REFLECTED_CLASS(UDestructionProbe, UObject)
public:
    UDestructionProbe();
    ~UDestructionProbe() override;
    void BeginDestroy() override;

    static std::vector<int32> DestroyedAtEachBegin;
    static int32 NumDestroyed;
};

// Records what its constructor saw: the current initializer before and
// after it made its subobject, which records the same for itself.
class UConstructionProbe : public UObject
{
    DECLARE_REFLECTED_CLASS(UConstructionProbe, UObject)
public:
    UConstructionProbe();

    // Left unwritten by the constructor.
    int32 NeverWritten;
    uint8 NeverWrittenBytes[64];
    UObject* InitializerObjectBefore = nullptr;
    UObject* InitializerObjectAfter = nullptr;
    UConstructionProbe* Inner = nullptr;
};

// A native actor for classes made at run time to derive from: values of each
// kind the engine reflects, a private component reference, a script event
// with a parameter, and a begin play that notes when it runs.
class AContentBaseProbe : public AActor
{
    DECLARE_REFLECTED_CLASS(AContentBaseProbe, AActor)
public:
    struct FReceiveOffsetParms
    {
        FVector Offset;
    };

    AContentBaseProbe();
    void BeginPlay() override;
    static UFunction* BuildReceiveOffsetFunction();

    USkeletalMeshComponent* GetArms() const { return Arms; }

    float TurnRate = 45.f;
    bool bFlag = false;
    FVector Offset;
    UObject* Held = nullptr;
    TSubclassOf<AActor> SpawnClass;
    // What ran, in order: "begin play" for the native part, and whatever
    // the bodies of a content class note.
    std::vector<std::string> Events;

private:
    USkeletalMeshComponent* Arms;
};
