// Content classes from files: the project's own character class and
// crosshair, and classes of a test's own with event bodies and content
// parents. Their defaults reach every object of the class and its default
// subobjects.
#include "ContentFolder.h"

#include "gameplay/AnimInstance.h"
#include "gameplay/AnimMontage.h"
#include "gameplay/SkeletalMesh.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "gameplay/SoundBase.h"
#include "gameplay/Texture2D.h"
#include "object/PropertyValue.h"
#include "object/UObjectGlobals.h"
#include "vuskCharacter.h"
#include "vuskProjectile.h"
#include "world/World.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;
using VuskTest::ContentFolderTest;

// The package's own name already ends in _C, and the class in it adds another, which gives the
// double ending.
constexpr const char* CharacterClassPath =
    "/Game/Human/FirstPersonCPP/Blueprints/FirstPersonCharacter_C.FirstPersonCharacter_C_C";
constexpr const char* CrosshairPath = "/Game/Human/FirstPerson/Textures/FirstPersonCrosshair.FirstPersonCrosshair";

template <class T>
T* PropertyOf(const UObject* Object, const TCHAR* Name)
{
    // Goes through reflection, so it reaches components that are private in C++. Name is the
    // property's name, such as Mesh1P, and not the subobject's, CharacterMesh1P.
    return GetObjectPropertyValueByName<T>(Object, FName(Name));
}

bool FlagOf(const UObject* Object, const TCHAR* Name)
{
    // A property that does not exist reads as false. One that exists must hold a bool, or std::get
    // throws.
    const std::optional<FPropertyValue> Value = GetPropertyValueByName(Object, FName(Name));
    return Value && std::get<bool>(*Value);
}

// A world of the test's own, for instances of the classes.
class FTestWorld
{
public:
    // Rooted because this object's plain pointer does not keep the world from garbage collection.
    FTestWorld() : World(NewObject<UWorld>()) { World->AddToRoot(); }
    ~FTestWorld()
    {
        // The world is torn down while it is still rooted, and only then released to the
        // collector.
        World->DestroyWorld();
        World->RemoveFromRoot();
    }
    // A copy would destroy the same world a second time in its destructor.
    FTestWorld(const FTestWorld&) = delete;
    FTestWorld& operator=(const FTestWorld&) = delete;

    AvuskCharacter* Spawn(UClass* Class) const
    {
        // The height needs no floor beneath it, since these tests never step the world and the
        // character does not fall. Begin play has run by the time this returns, which the event
        // test below relies on.
        return World->SpawnActor<AvuskCharacter>(Class, FVector(0.f, 0.f, 200.f), FRotator::ZeroRotator);
    }

    UWorld* World;
};

// The project's content as the game finds it.
class ProjectContent : public ::testing::Test
{
protected:
    ProjectContent() : Loader(std::make_unique<FContentLoader>(FString(VUSK_SOURCE_DIR "/project/Content/")))
    {
        Scope.emplace(*Loader);
    }
    ~ProjectContent() override
    {
        // The scope refers to the loader, so it must end first. The collection comes last, when
        // the loader no longer holds any content, so that what this test loaded does not reach the
        // next one.
        Scope.reset();
        Loader.reset();
        CollectGarbage();
    }

    std::unique_ptr<FContentLoader> Loader;
    std::optional<VuskTest::FScopedContentProvider> Scope;
    // Default member initialisers run before the constructor's body, so the capture is already
    // listening when Scope is put in place and before anything is loaded.
    const VuskTest::FLogCapture Capture{LogContent};
};

TEST_F(ProjectContent, TheCharacterClassDerivesFromTheGamesCharacterAndSetsItsContent)
{
    UClass* const Class = LoadClass<APawn>(nullptr, TEXT("/Game/Human/FirstPersonCPP/Blueprints/"
                                                         "FirstPersonCharacter_C.FirstPersonCharacter_C_C"));
    ASSERT_NE(Class, nullptr) << testing::PrintToString(Capture.Texts(ELogVerbosity::Warning));
    // LoadClass above asks only for a pawn. This check is what justifies the casts to
    // AvuskCharacter below.
    EXPECT_TRUE(Class->IsChildOf(AvuskCharacter::GetOrRegisterClass()));
    EXPECT_EQ(Class->GetPathName().ToUtf8(), CharacterClassPath);

    const FTestWorld World;
    // The same checks run on the class's default object and on a spawned character, so a default
    // that stops at the class and never reaches its instances is caught. The cast gives both list
    // entries one type.
    for (const UObject* const Character : {Class->GetDefaultObject(), static_cast<UObject*>(World.Spawn(Class))})
    {
        ASSERT_NE(Character, nullptr);
        const auto* const Self = static_cast<const AvuskCharacter*>(Character);
        EXPECT_EQ(Self->ProjectileClass.Get(), AvuskProjectile::GetOrRegisterClass());
        ASSERT_NE(Self->FireSound, nullptr);
        EXPECT_GT(Self->FireSound->GetDuration(), 0.f);
        ASSERT_NE(Self->FireAnimation, nullptr);
        EXPECT_GT(Self->FireAnimation->GetPlayLength(), 0.f);
        EXPECT_FALSE(Self->bUsingMotionControllers);

        const auto* const Arms = PropertyOf<USkeletalMeshComponent>(Character, TEXT("Mesh1P"));
        ASSERT_NE(Arms, nullptr);
        ASSERT_NE(Arms->SkeletalMesh, nullptr);
        EXPECT_NE(Arms->SkeletalMesh->FindSocket(FName(TEXT("GripPoint"))), nullptr);
        EXPECT_EQ(Arms->AnimClass.Get(), UAnimInstance::GetOrRegisterClass());
        for (const TCHAR* const Gun : {TEXT("FP_Gun"), TEXT("VR_Gun")})
        {
            const auto* const Mesh = PropertyOf<USkeletalMeshComponent>(Character, Gun);
            ASSERT_NE(Mesh, nullptr);
            EXPECT_NE(Mesh->SkeletalMesh, nullptr);
        }
    }
    // In play the gun hangs in the arms' grip, and the arms can play montages.
    const AvuskCharacter* const Placed = static_cast<AvuskCharacter*>(World.World->GetActors().back());
    const auto* const Gun = PropertyOf<USkeletalMeshComponent>(Placed, TEXT("FP_Gun"));
    const auto* const Arms = PropertyOf<USkeletalMeshComponent>(Placed, TEXT("Mesh1P"));
    // The world was never stepped, so the gun must already be attached when SpawnActor returns.
    EXPECT_EQ(Gun->AttachParent, Arms);
    EXPECT_EQ(Gun->AttachSocketName, FName(TEXT("GripPoint")));
    EXPECT_NE(Arms->GetAnimInstance(), nullptr);
    // Loading and spawning must both have been free of content warnings. On failure the whole log
    // is printed, not just the warnings.
    EXPECT_TRUE(Capture.Texts(ELogVerbosity::Warning).empty()) << testing::PrintToString(Capture.Texts());
}

TEST_F(ProjectContent, TheCrosshairIsASmallWhiteCrossOnNothing)
{
    const UTexture2D* const Crosshair =
        LoadObject<UTexture2D>(nullptr, TEXT("/Game/Human/FirstPerson/Textures/"
                                             "FirstPersonCrosshair.FirstPersonCrosshair"));
    ASSERT_NE(Crosshair, nullptr);
    EXPECT_EQ(Crosshair->GetPathName().ToUtf8(), CrosshairPath);
    // Checked before the texels are read, since the resource is dereferenced below.
    ASSERT_NE(Crosshair->GetResource(), nullptr);
    EXPECT_EQ(Crosshair->GetSizeX(), 32);
    EXPECT_EQ(Crosshair->GetSizeY(), 32);
    const FTextureResource& Texels = *Crosshair->GetResource();
    // Two points on the upright bar of the 32 by 32 image: its middle, and one 11 texels above it.
    EXPECT_EQ(Texels.GetTexel(16, 16), (FColor{255, 255, 255, 255}));
    EXPECT_EQ(Texels.GetTexel(16, 5), (FColor{255, 255, 255, 255}));
    // Off the cross only alpha is compared, because the colour of a fully transparent texel does
    // not show. The point (5, 5) lies on the diagonal, which tells a cross from an X.
    EXPECT_EQ(Texels.GetTexel(0, 0).A, 0);
    EXPECT_EQ(Texels.GetTexel(5, 5).A, 0);
}

// A class of a test's own, on the game's character, and one on it.
const char* const Heroes = R"({"Objects": [
  {"Name": "Shot", "Kind": "SoundBase", "Duration": 0.5},
  {"Name": "Arms", "Kind": "SkeletalMesh", "Sockets": [{"Name": "GripPoint", "Location": [0, 10, 0]}]},
  {"Name": "Hero_C", "Kind": "Class", "Parent": "/Script/vusk.vuskCharacter",
   "Defaults": {"FireSound": "/Game/Heroes.Shot", "GunOffset": [1, 2, 3], "ProjectileClass": null},
   "Subobjects": {"CharacterMesh1P": {"SkeletalMesh": "/Game/Heroes.Arms"}},
   "Events": {"ReceiveBeginPlay": [{"Log": "ready"}, {"Log": "steady"}]}},
  {"Name": "VRHero_C", "Kind": "Class", "Parent": "/Game/Heroes.Hero_C",
   "Defaults": {"bUsingMotionControllers": true, "GunOffset": [4, 5, 6]}}
]})";

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class ContentClasses : public ContentFolderTest
{};

TEST_F(ContentClasses, DefaultsReachInstancesAndSubobjectsAndEventBodiesRun)
{
    // The file's name becomes the package, so Shot is found as /Game/Heroes.Shot. Shot and Arms
    // stand above Hero_C in the text because an entry may refer only to objects above it in its
    // own file.
    Write("Heroes.json", Heroes);
    UClass* const Hero = LoadClass<AvuskCharacter>(nullptr, TEXT("/Game/Heroes.Hero_C"));
    UClass* const VRHero = LoadClass<AvuskCharacter>(nullptr, TEXT("/Game/Heroes.VRHero_C"));
    ASSERT_NE(Hero, nullptr) << testing::PrintToString(Errors());
    ASSERT_NE(VRHero, nullptr);
    EXPECT_TRUE(VRHero->IsChildOf(Hero));
    EXPECT_TRUE(Hero->IsChildOf(AvuskCharacter::GetOrRegisterClass()));
    // The package is loaded by now, so this must give the very object that the class defaults
    // refer to, and the pointers can be compared.
    const USoundBase* const Shot = Load<USoundBase>("/Game/Heroes.Shot");

    // Has to listen before the characters are spawned, because their begin play events log during
    // the spawn.
    const VuskTest::FLogCapture Said(LogBlueprintUserMessages);
    const FTestWorld World;
    AvuskCharacter* const Plain = World.Spawn(Hero);
    AvuskCharacter* const Tracked = World.Spawn(VRHero);
    ASSERT_NE(Plain, nullptr);
    ASSERT_NE(Tracked, nullptr);
    // VRHero_C sets only the gun offset and the flag. Whatever this loop checks has to reach it
    // through Hero_C or the native constructor.
    for (const AvuskCharacter* const Character : {Plain, Tracked})
    {
        EXPECT_EQ(Character->FireSound, Shot);
        EXPECT_EQ(Character->ProjectileClass.Get(), nullptr);
        EXPECT_FLOAT_EQ(Character->BaseTurnRate, 45.f); // the native constructor's
        EXPECT_EQ(PropertyOf<USkeletalMeshComponent>(Character, TEXT("Mesh1P"))->SkeletalMesh,
                  Load<USkeletalMesh>("/Game/Heroes.Arms"));
    }
    // The child's values replace its parent's for the child alone: Plain keeps (1, 2, 3) while
    // Tracked has (4, 5, 6).
    EXPECT_EQ(Plain->GunOffset, FVector(1.f, 2.f, 3.f));
    EXPECT_FALSE(FlagOf(Plain, TEXT("bUsingMotionControllers")));
    EXPECT_EQ(Tracked->GunOffset, FVector(4.f, 5.f, 6.f));
    EXPECT_TRUE(FlagOf(Tracked, TEXT("bUsingMotionControllers")));
    // The child class has the body of its parent's event.
    EXPECT_THAT(Said.Texts(),
                ElementsAre("[" + Plain->GetName().ToUtf8() + "] ready", "[" + Plain->GetName().ToUtf8() + "] steady",
                            "[" + Tracked->GetName().ToUtf8() + "] ready",
                            "[" + Tracked->GetName().ToUtf8() + "] steady"));
    // Two characters each say ready once. The word steady does not contain ready, so the four
    // lines give 2.
    EXPECT_EQ(Said.CountContaining(ELogVerbosity::Display, "ready"), 2);
}
} // namespace
