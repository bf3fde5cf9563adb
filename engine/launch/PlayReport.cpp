/*
 * Listens to the engine's journals during a play and writes what it heard as JSON. Records arrive
 * through the Receive overloads while a step runs; AfterStep then settles what can only be known
 * once the step is over, such as which shots are gone and where the character stands. Shots are
 * kept in firing order, and FlyingShots maps the actors still in flight to their index there.
 * BeginPlay must come before the first step and EndPlay before the summary or the JSON is taken.
 * Records from a world other than the one given to BeginPlay are dropped.
 */
#include "launch/PlayReport.h"

#include "gameplay/AnimMontage.h"
#include "gameplay/Character.h"
#include "gameplay/CharacterMovementComponent.h"
#include "gameplay/GameModeBase.h"
#include "gameplay/HUD.h"
#include "gameplay/InputComponent.h"
#include "gameplay/PlayerController.h"
#include "gameplay/SoundBase.h"
#include "launch/GameSession.h"
#include "world/PrimitiveComponent.h"
#include "world/ProjectileMovementComponent.h"
#include "world/World.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace
{
using FJson = nlohmann::ordered_json;

// Hundredths are plenty to read, and keep the file short.
double Rounded(double Value)
{
    const double Result = std::round(Value * 100.0) / 100.0;
    // A small negative value such as -0.001 rounds to minus zero, which would be written as
    // "-0.0"; this makes it plain zero.
    return Result == 0.0 ? 0.0 : Result;
}

FJson ToJson(const FVector& Vector)
{
    return FJson::array({Rounded(Vector.X), Rounded(Vector.Y), Rounded(Vector.Z)});
}

FJson ToJson(const FRotator& Rotator)
{
    return FJson::array({Rounded(Rotator.Pitch), Rounded(Rotator.Yaw), Rounded(Rotator.Roll)});
}

std::string Text(const FString& String)
{
    return String.ToUtf8();
}

// Null is an ordinary case here, for example a player without a pawn, and is written as "None".
FString PathOf(const UObject* Object)
{
    return Object ? Object->GetPathName() : FString(TEXT("None"));
}

FString NameOf(const UObject* Object)
{
    return Object ? Object->GetName() : FString(TEXT("None"));
}

// The switch has no default, so that a compiler can warn when an event is added to the enumeration
// but not here.
const TCHAR* EventName(EInputEvent Event)
{
    switch (Event)
    {
    case IE_Pressed: return TEXT("IE_Pressed");
    case IE_Released: return TEXT("IE_Released");
    case IE_Repeat: return TEXT("IE_Repeat");
    case IE_DoubleClick: return TEXT("IE_DoubleClick");
    case IE_Axis: return TEXT("IE_Axis");
    case IE_MAX: break;
    }
    return TEXT("IE_MAX");
}

// Actions, then touches, then axes, each in the order they were bound.
std::vector<FString> DescribeBindings(const UInputComponent* Input)
{
    std::vector<FString> Bindings;
    if (!Input)
    {
        // A pawn without an input component simply has no bindings to list.
        return Bindings;
    }
    for (const FInputActionBinding& Binding : Input->ActionBindings)
    {
        Bindings.push_back(FString::Printf(TEXT("Action %s %s"), *Binding.ActionName.ToString(),
                                           EventName(Binding.KeyEvent.GetValue())));
    }
    for (const FInputTouchBinding& Binding : Input->TouchBindings)
    {
        Bindings.push_back(FString::Printf(TEXT("Touch %s"), EventName(Binding.KeyEvent.GetValue())));
    }
    for (const FInputAxisBinding& Binding : Input->AxisBindings)
    {
        Bindings.push_back(FString::Printf(TEXT("Axis %s"), *Binding.AxisName.ToString()));
    }
    return Bindings;
}

// Takes the first such component. Having one is what makes an actor a shot in this report; null
// means it is not one.
const UProjectileMovementComponent* FindProjectileMovement(const AActor& Actor)
{
    for (const UActorComponent* const Component : Actor.GetComponents())
    {
        if (const auto* const Movement = Cast<UProjectileMovementComponent>(Component))
        {
            return Movement;
        }
    }
    return nullptr;
}

// Only the root counts. A root that is no primitive component fails the cast and so gives false.
bool SimulatesPhysics(const AActor& Actor)
{
    const auto* const Root = Cast<UPrimitiveComponent>(Actor.GetRootComponent());
    return Root && Root->IsSimulatingPhysics();
}

// One line for each plain field and for each entry of a list of entries,
// so that the file reads (and compares) line by line.
std::string Layout(const FJson& Report)
{
    std::string Text = "{";
    // The separator goes before each field and becomes a comma after the first, so that none
    // trails the last.
    const char* Separator = "\n";
    for (const auto& [Key, Value] : Report.items())
    {
        Text += Separator;
        // Dumping the key as JSON adds its quotes and any escapes.
        Text += " " + FJson(Key).dump() + ": ";
        // Judged by the first entry alone. A list of objects gets a line for each entry; an empty
        // list or one of plain values, such as the bindings, stays on one line.
        if (Value.is_array() && !Value.empty() && Value.front().is_object())
        {
            Text += "[";
            const char* EntrySeparator = "\n";
            for (const FJson& Entry : Value)
            {
                Text += EntrySeparator;
                Text += "  " + Entry.dump();
                EntrySeparator = ",\n";
            }
            Text += "\n ]";
        }
        else
        {
            Text += Value.dump();
        }
        Separator = ",\n";
    }
    return Text + "\n}\n";
}

// Null without a player, without a pawn, or when the pawn is not a character.
const ACharacter* GetCharacter(const FGameSession& Session)
{
    const APlayerController* const Player = Session.GetLocalPlayerController();
    return Player ? Cast<ACharacter>(Player->GetPawn()) : nullptr;
}
} // namespace

// The journals are given this object's address, so it has to stay where it is until the destructor
// takes it off again.
FPlayReport::FPlayReport(const FString& InMapName, const FString& InScriptName)
    : MapName(InMapName), ScriptName(InScriptName)
{
    FSpawnJournal::AddListener(this);
    FSoundPlayJournal::AddListener(this);
    FMontagePlayJournal::AddListener(this);
    FDisplayResetJournal::AddListener(this);
    FComponentHitJournal::AddListener(this);
    FBounceJournal::AddListener(this);
    FImpulseJournal::AddListener(this);
}

// Mirrors the constructor. A journal left out here would go on calling an object that no longer
// exists.
FPlayReport::~FPlayReport()
{
    FSpawnJournal::RemoveListener(this);
    FSoundPlayJournal::RemoveListener(this);
    FMontagePlayJournal::RemoveListener(this);
    FDisplayResetJournal::RemoveListener(this);
    FComponentHitJournal::RemoveListener(this);
    FBounceJournal::RemoveListener(this);
    FImpulseJournal::RemoveListener(this);
}

void FPlayReport::BeginPlay(const FGameSession& Session)
{
    UWorld* const PlayWorld = Session.GetWorld();
    // From here on the Receive overloads can tell this play's records from those of other worlds.
    World = PlayWorld;
    StepSeconds = PlayWorld ? PlayWorld->GetStepSeconds() : 0.f;
    const APlayerController* const Player = Session.GetLocalPlayerController();
    const AGameModeBase* const GameMode = Session.GetGameMode();
    GameModeClass = PathOf(GameMode ? GameMode->GetClass() : nullptr);
    const APawn* const Pawn = Player ? Player->GetPawn() : nullptr;
    PawnClass = PathOf(Pawn ? Pawn->GetClass() : nullptr);
    HUDClass = PathOf(Player && Player->MyHUD ? Player->MyHUD->GetClass() : nullptr);
    // Only the pawn's bindings are listed, not those of the controller.
    Bindings = DescribeBindings(Pawn ? Pawn->InputComponent : nullptr);
    if (PlayWorld)
    {
        for (const AActor* const Actor : PlayWorld->GetActors())
        {
            // A cube is any actor whose root simulates physics at this moment; one that appears
            // later is not followed. Its end is set to its start for now and replaced in EndPlay.
            if (Actor && SimulatesPhysics(*Actor))
            {
                Cubes.push_back({Actor, Actor->GetName(), Actor->GetActorLocation(), Actor->GetActorLocation(), {}});
            }
        }
    }
    // Steps is still 0, so this opens the path and sets the point from which walking is measured.
    RecordCharacter(Session);
}

void FPlayReport::AfterStep(const FGameSession& Session)
{
    const UWorld* const PlayWorld = World.Get();
    if (!PlayWorld)
    {
        return;
    }
    // Updated first, because RecordCharacter files its entry under Steps.
    Steps = PlayWorld->GetStepCount();
    GameSeconds = PlayWorld->GetTimeSeconds();
    // Impulses are credited to the last shot that hit something, but only within the same step;
    // the next step starts with no such shot.
    ShotBeingHit.reset();
    RecordShotEnds(Steps, GameSeconds);
    RecordCharacter(Session);
}

void FPlayReport::EndPlay(const FString& InEndedBy)
{
    EndedBy = InEndedBy;
    for (FCube& Cube : Cubes)
    {
        // A cube that is gone by now keeps its start as its end, and so does not count as moved.
        if (const AActor* const Actor = Cube.Actor.Get())
        {
            Cube.End = Actor->GetActorLocation();
        }
    }
}

void FPlayReport::RecordCharacter(const FGameSession& Session)
{
    const ACharacter* const Character = GetCharacter(Session);
    if (!Character)
    {
        return;
    }
    const FVector Location = Character->GetActorLocation();
    // The first call has no earlier location to measure from and only stores one.
    if (bHasCharacterLocation)
    {
        const FVector Moved = Location - LastCharacterLocation;
        // Height is left out, so a jump on the spot adds nothing: a move of (3, 4, 10) adds 5. The
        // components are widened first to square them in double precision.
        DistanceWalked += std::sqrt(double(Moved.X) * Moved.X + double(Moved.Y) * Moved.Y);
    }
    LastCharacterLocation = Location;
    bHasCharacterLocation = true;
    const UCharacterMovementComponent* const Movement = Character->GetCharacterMovement();
    const bool bInAir = Movement && Movement->IsFalling();
    // An entry covers up to StepsPerPathEntry steps. If that were 10, the first would cover steps
    // 0 to 9 and the next would open at step 10. The empty test comes first because back() needs
    // an entry.
    if (Path.empty() || Path.back().LastStep - Path.back().FirstStep + 1 >= StepsPerPathEntry || Steps == 0)
    {
        Path.push_back({Steps, Steps, Location, {}, false});
    }
    FPathEntry& Entry = Path.back();
    Entry.LastStep = Steps;
    // Location and view are overwritten at each step, so an entry ends up with those of its last
    // step.
    Entry.Location = Location;
    Entry.View = Character->GetControlRotation();
    // Gathered over the whole entry: one falling step is enough to mark it.
    Entry.bInAir |= bInAir;
}

// Run once after each step. A shot whose actor still exists gets its location refreshed; one whose
// actor is gone is closed with a reason and leaves FlyingShots, while its record stays in Shots.
void FPlayReport::RecordShotEnds(uint64 Step, double TimeSeconds)
{
    for (auto It = FlyingShots.begin(); It != FlyingShots.end();)
    {
        FShot& Shot = Shots[It->second];
        if (const AActor* const Actor = Shot.Actor.Get())
        {
            // Kept because the actor cannot be asked once it is gone. The report's end location is
            // therefore that of the last step the shot outlived.
            Shot.LastLocation = Actor->GetActorLocation();
            ++It;
            continue;
        }
        Shot.EndStep = Step;
        // A hit on a simulating body in this very step is taken as the cause, even if the life
        // span ran out as well. Failing that, a shot fired at 2.0 s with a life span of 3 s ended
        // by life span if the time is now 5.0 s, and was destroyed if it is 3.5 s.
        if (Shot.LastHitOnBodyStep == Step)
        {
            Shot.EndReason = TEXT("Hit");
        }
        else if (Shot.LifeSpanEnd > 0.0 && TimeSeconds + 1e-6 >= Shot.LifeSpanEnd)
        {
            Shot.EndReason = TEXT("LifeSpan");
        }
        else
        {
            Shot.EndReason = TEXT("Destroyed");
        }
        // Erasing invalidates the iterator, so the loop goes on from the one returned.
        It = FlyingShots.erase(It);
    }
}

// Finds only shots still in flight. The pointer leads into Shots and holds until the next shot is
// added, which may move the vector's contents.
FPlayReport::FShot* FPlayReport::FindShot(const AActor* Actor)
{
    const auto Found = Actor ? FlyingShots.find(Actor) : FlyingShots.end();
    return Found == FlyingShots.end() ? nullptr : &Shots[Found->second];
}

FPlayReport::FCube* FPlayReport::FindCube(const AActor* Actor)
{
    for (FCube& Cube : Cubes)
    {
        // The null test matters: a cube that is gone also yields null and would otherwise match a
        // missing actor.
        if (Actor && Cube.Actor.Get() == Actor)
        {
            return &Cube;
        }
    }
    return nullptr;
}

// Runs for each actor spawned in this world and opens a record for those that are projectiles.
void FPlayReport::Receive(const FSpawnRecord& Record)
{
    const AActor* const Actor = Record.Actor.Get();
    if (Record.World.Get() != World.Get() || !Actor)
    {
        return;
    }
    const UProjectileMovementComponent* const Movement = FindProjectileMovement(*Actor);
    if (!Movement)
    {
        return;
    }
    FShot Shot;
    Shot.Actor = Actor;
    Shot.Step = Record.Step;
    Shot.Class = PathOf(Actor->GetClass());
    Shot.Location = Record.Location;
    Shot.Rotation = Record.Rotation;
    // The velocity as it stands when the record arrives, before any later bounce changes it.
    Shot.Velocity = Movement->Velocity;
    Shot.LastLocation = Actor->GetActorLocation();
    const float LifeSpan = Actor->GetLifeSpan();
    // Stored as a moment in game time rather than a duration; 0 means that the shot has no life
    // span to run out.
    Shot.LifeSpanEnd = LifeSpan > 0.f ? World->GetTimeSeconds() + LifeSpan : 0.0;
    // The size before the push is the index the new shot will have. An index stays right when the
    // vector grows, where a pointer would not.
    FlyingShots[Actor] = Shots.size();
    Shots.push_back(std::move(Shot));
}

void FPlayReport::Receive(const FSoundPlayRecord& Record)
{
    if (Record.World.Get() == World.Get())
    {
        // Sounds and montages share one type. A sound uses its location and leaves the value at 0;
        // a montage does the reverse.
        Sounds.push_back({Record.Step, PathOf(Record.Sound.Get()), Record.Location, 0.f});
    }
}

void FPlayReport::Receive(const FMontagePlayRecord& Record)
{
    if (Record.World.Get() == World.Get())
    {
        Montages.push_back({Record.Step, PathOf(Record.Montage.Get()), FVector::ZeroVector, Record.ReturnValue});
    }
}

void FPlayReport::Receive(const FDisplayResetRecord&)
{
    if (const UWorld* const PlayWorld = World.Get())
    {
        // The record's own contents are not used, so the step is taken from the world's count at
        // this moment.
        DisplayResets.push_back(PlayWorld->GetStepCount());
    }
}

// Keeps only hits by a shot in flight; other components' hits are ignored. The hit is noted on the
// shot, on the cube if it struck one, and in ShotBeingHit for the impulses that follow.
void FPlayReport::Receive(const FComponentHitRecord& Record)
{
    const UPrimitiveComponent* const Component = Record.HitComponent.Get();
    FShot* const Shot = Component ? FindShot(Component->GetOwner()) : nullptr;
    if (Record.World.Get() != World.Get() || !Shot)
    {
        return;
    }
    const AActor* const Other = Record.OtherActor.Get();
    Shot->Hits.push_back({Record.Step, NameOf(Other), Record.ImpactPoint, Record.ImpactNormal});
    // The distance from the start of Shots is the shot's index.
    ShotBeingHit = static_cast<size_t>(Shot - Shots.data());
    const UPrimitiveComponent* const OtherComp = Record.OtherComp.Get();
    if (OtherComp && OtherComp->IsSimulatingPhysics())
    {
        // Read by RecordShotEnds to tell a shot that ended on a body from one that was merely
        // destroyed.
        Shot->LastHitOnBodyStep = Record.Step;
    }
    if (FCube* const Cube = FindCube(Other))
    {
        // Numbered from 1 to match the "Shot" field in the JSON, so the first shot is 1. A cube
        // struck twice by one shot lists it twice.
        Cube->HitBy.push_back(static_cast<int32>(*ShotBeingHit) + 1);
    }
}

void FPlayReport::Receive(const FBounceRecord& Record)
{
    FShot* const Shot = Record.World.Get() == World.Get() ? FindShot(Record.Projectile.Get()) : nullptr;
    if (!Shot)
    {
        return;
    }
    // The hit raised inside the move that ended in this bounce.
    if (!Shot->Hits.empty() && Shot->Hits.back().Step == Record.Step)
    {
        // Removed so that one contact is not listed both as a hit and as a bounce or slide. What
        // the hit noted on a cube stays.
        Shot->Hits.pop_back();
    }
    // The dot product is the speed away from the surface. A velocity of (100, 0, 5) against a
    // floor with normal (0, 0, 1) gives 5, however fast the shot moves along it. Below
    // MinBounceSpeed the contact is only counted, as a slide.
    if (FVector::DotProduct(Record.Velocity, Record.ImpactNormal) < MinBounceSpeed)
    {
        ++Shot->Slides;
        return;
    }
    Shot->Bounces.push_back({Record.Step, NameOf(Record.OtherActor.Get()), Record.Location, Record.Velocity});
}

// An impulse record does not say which shot caused it, so it goes to the one whose hit came last
// in this step. Without such a hit it is dropped.
void FPlayReport::Receive(const FImpulseRecord& Record)
{
    if (Record.World.Get() != World.Get() || !ShotBeingHit)
    {
        return;
    }
    const UPrimitiveComponent* const Component = Record.Component.Get();
    Shots[*ShotBeingHit].Impulses.push_back(
        {Record.Step, NameOf(Component ? Component->GetOwner() : nullptr), Record.Location, Record.Impulse});
}

// Counts afresh from the records at each call. The number of cubes moved is right only after
// EndPlay has stored their end positions.
FPlaySummary FPlayReport::GetSummary() const
{
    FPlaySummary Summary;
    Summary.Steps = Steps;
    Summary.GameSeconds = GameSeconds;
    Summary.Shots = static_cast<int32>(Shots.size());
    for (const FShot& Shot : Shots)
    {
        Summary.Bounces += static_cast<int32>(Shot.Bounces.size());
    }
    Summary.NumCubes = static_cast<int32>(Cubes.size());
    for (const FCube& Cube : Cubes)
    {
        // Adds one for a cube that was hit, however many times.
        Summary.CubesHit += !Cube.HitBy.empty();
        // Compares only start and end, so a cube pushed away and back does not count.
        Summary.CubesMoved += FVector::Dist(Cube.Start, Cube.End) > CubeMovedDistance;
    }
    Summary.DistanceWalked = DistanceWalked;
    return Summary;
}

std::string FPlayReport::ToJson() const
{
    // The three kinds of shot event share one layout and differ in two field names. The global
    // ToJson is named with its scope because this member function hides it.
    const auto Events = [](const std::vector<FShotEvent>& List, const char* VectorName, const char* OtherName) {
        // Started as an array so that an empty list is written as [] and not as null.
        FJson Array = FJson::array();
        for (const FShotEvent& Event : List)
        {
            Array.push_back({{"Step", Event.Step},
                             {OtherName, Text(Event.Other)},
                             {"Location", ::ToJson(Event.Location)},
                             {VectorName, ::ToJson(Event.Vector)}});
        }
        return Array;
    };
    FJson ShotList = FJson::array();
    for (size_t Index = 0; Index < Shots.size(); ++Index)
    {
        const FShot& Shot = Shots[Index];
        // An empty reason means that RecordShotEnds never closed the shot; it is then given no end
        // step.
        FJson End = Shot.EndReason.IsEmpty()
                        ? FJson{{"Reason", "StillFlying"}, {"Location", ::ToJson(Shot.LastLocation)}}
                        : FJson{{"Reason", Text(Shot.EndReason)},
                                {"Step", Shot.EndStep},
                                {"Location", ::ToJson(Shot.LastLocation)}};
        ShotList.push_back({{"Shot", Index + 1},
                            {"Step", Shot.Step},
                            {"Class", Text(Shot.Class)},
                            {"Location", ::ToJson(Shot.Location)},
                            {"Rotation", ::ToJson(Shot.Rotation)},
                            {"Velocity", ::ToJson(Shot.Velocity)},
                            {"Bounces", Events(Shot.Bounces, "Velocity", "Against")},
                            {"Slides", Shot.Slides},
                            {"Hits", Events(Shot.Hits, "Normal", "Actor")},
                            {"Impulses", Events(Shot.Impulses, "Impulse", "Actor")},
                            {"End", std::move(End)}});
    }
    FJson PathList = FJson::array();
    for (const FPathEntry& Entry : Path)
    {
        // Two numbers in braces become a JSON array, such as [0, 9].
        PathList.push_back({{"Steps", {Entry.FirstStep, Entry.LastStep}},
                            {"Location", ::ToJson(Entry.Location)},
                            {"View", ::ToJson(Entry.View)},
                            {"InAir", Entry.bInAir}});
    }
    FJson CubeList = FJson::array();
    for (const FCube& Cube : Cubes)
    {
        CubeList.push_back({{"Name", Text(Cube.Name)},
                            {"Start", ::ToJson(Cube.Start)},
                            {"End", ::ToJson(Cube.End)},
                            {"HitBy", Cube.HitBy}});
    }
    const auto Played = [](const std::vector<FPlayed>& List, const char* Name, const char* ValueName) {
        FJson Array = FJson::array();
        for (const FPlayed& Play : List)
        {
            FJson Entry{{"Step", Play.Step}, {Name, Text(Play.What)}};
            // The name of the value field doubles as the choice: null writes the location,
            // anything else writes the value under that name.
            if (ValueName)
            {
                Entry[ValueName] = Rounded(Play.Value);
            }
            else
            {
                Entry["Location"] = ::ToJson(Play.Location);
            }
            Array.push_back(std::move(Entry));
        }
        return Array;
    };
    FJson NameList = FJson::array();
    for (const FString& Binding : Bindings)
    {
        NameList.push_back(Text(Binding));
    }
    const FPlaySummary Summary = GetSummary();
    // The ordered JSON type keeps the fields in this order, so reports of different runs can be
    // compared line by line. StepSeconds is not rounded, since hundredths would turn a sixtieth of
    // a second into 0.02.
    const FJson Report{
        {"Map", Text(MapName)},
        {"InputScript", Text(ScriptName)},
        {"StepSeconds", StepSeconds},
        {"Steps", Steps},
        {"GameSeconds", Rounded(GameSeconds)},
        {"EndedBy", Text(EndedBy)},
        {"GameMode", Text(GameModeClass)},
        {"PawnClass", Text(PawnClass)},
        {"HUDClass", Text(HUDClass)},
        {"Bindings", std::move(NameList)},
        {"Totals",
         {{"Shots", Summary.Shots},
          {"Bounces", Summary.Bounces},
          {"Cubes", Summary.NumCubes},
          {"CubesHit", Summary.CubesHit},
          {"CubesMoved", Summary.CubesMoved},
          {"DistanceWalked", Rounded(Summary.DistanceWalked)}}},
        {"CharacterPath", std::move(PathList)},
        {"Shots", std::move(ShotList)},
        {"Cubes", std::move(CubeList)},
        {"Sounds", Played(Sounds, "Sound", nullptr)},
        {"Montages", Played(Montages, "Montage", "Length")},
        {"DisplayResets", DisplayResets},
    };
    return Layout(Report);
}
