// The game's constructor-time finders, built where the game builds them:
// inside an object constructor.
#include "ConstructorProbe.h"
#include "core/App.h"
#include "gameplay/Pawn.h"
#include "gameplay/Texture2D.h"
#include "object/GCObject.h"
#include "object/GarbageCollection.h"
#include "object/ObjectLog.h"
#include "object/WeakObjectPtr.h"
#include "support/LogCapture.h"
#include "support/ObjectLifetime.h"
#include "support/TestContent.h"
#include "vuskCharacter.h"
#include "vuskFinders.h"
#include "world/Actor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{
using testing::ElementsAre;
using VuskTest::FScopedContentProvider;
using VuskTest::FTestContentProvider;

using FPawnClassFinder = FClassFinder<APawn>;
using FTextureFinder = FObjectFinder<UTexture2D>;

// A finder built in a probe's constructor that outlives it, as a static does.
template <class TFinder>
std::unique_ptr<TFinder> BuildFinder(const TCHAR* Path)
{
    // The pointer lives outside the callback so that the finder survives the probe's constructor,
    // while the finder itself is built inside it, since building one elsewhere is fatal. Being on
    // the heap, it also keeps one address when the pointer is returned, which matters because the
    // referencer knows a finder by its address.
    std::unique_ptr<TFinder> Finder;
    UConstructorProbe::RunInConstructor([&Finder, Path] { Finder = std::make_unique<TFinder>(Path); });
    return Finder;
}

std::string Report(const std::string& Path)
{
    // The name in brackets is the class whose constructor was running, here the probe's. Tests
    // compare the whole text, so a change to the wording of the message has to be made here as
    // well.
    return "CDO Constructor (ConstructorProbe): Failed to find " + Path;
}

// A provider and a capture of the failure reports for each test.
class FinderTest : public ::testing::Test
{
protected:
    // The order of these members matters: Scope is built from Provider, so Provider has to come
    // first and is destroyed after it.
    FTestContentProvider Provider;
    const FScopedContentProvider Scope{Provider};
    const VuskTest::FLogCapture Capture{LogObject};
};

// The path each finder hands the load, and the path its failure report
// names: the class finder's as completed, the object finder's as passed in.
TEST(Finder, CompletesPathsWithoutADotAndReportsWhatWasMissing)
{
    struct FCase
    {
        const char* Path;
        const char* ClassLoad;
        const char* ObjectLoad;
    };
    // A path without a dot gets one, followed by the part after its last slash: "/Game/Props/Door"
    // becomes "/Game/Props/Door.Door", and the class finder adds "_C". After a trailing slash that
    // part is empty, which leaves "/Game/Props/." and "/Game/Props/._C". A dot anywhere, even in a
    // folder's name, or the lack of a slash leaves the path alone. Of a quoted path, only the text
    // between the quotes is used.
    const FCase Cases[] = {
        {"/Game/Props/Door", "/Game/Props/Door.Door_C", "/Game/Props/Door.Door"},
        {"/Game/Props/", "/Game/Props/._C", "/Game/Props/."},
        {"/Game/Props/Door.Door", "/Game/Props/Door.Door", "/Game/Props/Door.Door"},
        {"/Game/Pro.ps/Door", "/Game/Pro.ps/Door", "/Game/Pro.ps/Door"}, // a dot in a folder's name
        {"Door", "Door", "Door"},
        {"", "", ""},
        {"Class'/Game/Props/Door'", "/Game/Props/Door.Door_C", "/Game/Props/Door.Door"},
        {"Texture2D'/Game/Props/Door.Door'", "/Game/Props/Door.Door", "/Game/Props/Door.Door"},
        {"/Game/Human/FirstPersonCPP/Blueprints/FirstPersonCharacter_C.FirstPersonCharacter_C_C",
         "/Game/Human/FirstPersonCPP/Blueprints/FirstPersonCharacter_C.FirstPersonCharacter_C_C",
         "/Game/Human/FirstPersonCPP/Blueprints/FirstPersonCharacter_C.FirstPersonCharacter_C_C"},
        {"/Game/Human/FirstPerson/Textures/FirstPersonCrosshair.FirstPersonCrosshair",
         "/Game/Human/FirstPerson/Textures/FirstPersonCrosshair.FirstPersonCrosshair",
         "/Game/Human/FirstPerson/Textures/FirstPersonCrosshair.FirstPersonCrosshair"},
    };
    for (const FCase& Case : Cases)
    {
        // A provider and a capture for each row, so that the exact lists checked below hold the
        // requests and errors of that row alone.
        FTestContentProvider Provider;
        const FScopedContentProvider Scope(Provider);
        const VuskTest::FLogCapture Capture(LogObject);
        const FString Path{std::string_view(Case.Path)};
        // Starts as a valid class so that the null expected below can only have come from the
        // finder.
        UClass* FoundClass = APawn::GetOrRegisterClass();
        UTexture2D* FoundObject = nullptr;
        UConstructorProbe::RunInConstructor([&] {
            // Each finder is a temporary that is gone at the end of its statement, so only the
            // found pointer is copied out. The class finder runs first, which fixes the order of
            // the requests and reports below.
            FoundClass = FPawnClassFinder(*Path).FoundClass;
            FoundObject = FTextureFinder(*Path).FoundObject;
        });
        EXPECT_EQ(FoundClass, nullptr) << Case.Path;
        EXPECT_EQ(FoundObject, nullptr) << Case.Path;
        // Exactly one request for each finder: neither tries a second spelling of the path when
        // the first finds nothing.
        EXPECT_THAT(Provider.GetRequests(), ElementsAre(Case.ClassLoad, Case.ObjectLoad)) << Case.Path;
        // For "Class'/Game/Props/Door'" the first report names "/Game/Props/Door.Door_C", while
        // the second repeats the quoted text.
        EXPECT_THAT(Capture.Texts(ELogVerbosity::Error), ElementsAre(Report(Case.ClassLoad), Report(Case.Path)))
            << Case.Path;
    }
}

TEST_F(FinderTest, FindsContentKeepsItInTheRootSetAndReportsNothing)
{
    // The two finds take different routes: the texture is already in memory under its path, while
    // the pawn class is known there under another path and has to come from the provider.
    UTexture2D* const Crosshair = VuskTest::MakeContentObject<UTexture2D>("/Game/Finder/Crosshair", "Crosshair");
    Provider.Serve("/Game/Finder/Pawn.Pawn_C", [] { return AvuskCharacter::GetOrRegisterClass(); });

    auto TextureFinder = BuildFinder<FTextureFinder>(TEXT("/Game/Finder/Crosshair"));
    const auto ClassFinder = BuildFinder<FPawnClassFinder>(TEXT("/Game/Finder/Pawn"));
    EXPECT_EQ(TextureFinder->FoundObject, Crosshair);
    EXPECT_EQ(ClassFinder->FoundClass, AvuskCharacter::GetOrRegisterClass());
    EXPECT_TRUE(Crosshair->IsRooted());
    EXPECT_TRUE(AvuskCharacter::GetOrRegisterClass()->IsRooted());
    EXPECT_NE(UTexture2D::GetOrRegisterClass()->GetDefaultObject(false), nullptr);
    EXPECT_TRUE(Capture.Texts(ELogVerbosity::Error).empty());

    // Destroyed, the finders leave what they found in the root set.
    TextureFinder.reset();
    EXPECT_TRUE(Crosshair->IsRooted());
    // The finder put the texture in the root set and its destruction did not undo that, so the
    // test takes it out by hand; otherwise it would outlive the collection and still be there for
    // later tests.
    Crosshair->RemoveFromRoot();
    Crosshair->MarkPendingKill();
    CollectGarbage();
}

TEST_F(FinderTest, AClassThatIsNotAPawnIsNotFoundAndIsReported)
{
    Provider.Serve("/Game/Finder/Actor.Actor_C", [] { return AActor::GetOrRegisterClass(); });
    const auto Finder = BuildFinder<FPawnClassFinder>(TEXT("/Game/Finder/Actor"));
    // The provider did return a class, yet one that is not a pawn counts as missing: the field is
    // null and the report reads the same as for a path that nobody serves.
    EXPECT_EQ(Finder->FoundClass, nullptr);
    EXPECT_THAT(Capture.Texts(ELogVerbosity::Error), ElementsAre(Report("/Game/Finder/Actor.Actor_C")));
}

TEST_F(FinderTest, IsRegisteredWithTheReferencerUnderItsName)
{
    // Nothing is served or made under this path, so both finders come up empty; they are
    // registered all the same.
    const auto ClassFinder = BuildFinder<FPawnClassFinder>(TEXT("/Game/Finder/None"));
    auto TextureFinder = BuildFinder<FTextureFinder>(TEXT("/Game/Finder/None"));
    ASSERT_NE(FGCObject::GGCObjectReferencer, nullptr);
    EXPECT_TRUE(FGCObject::GGCObjectReferencer->IsRegistered(ClassFinder.get()));
    EXPECT_TRUE(FGCObject::GGCObjectReferencer->IsRegistered(TextureFinder.get()));
    EXPECT_EQ(ClassFinder->GetReferencerName().ToUtf8(), "FClassFinder");
    EXPECT_EQ(TextureFinder->GetReferencerName().ToUtf8(), "FObjectFinder");
    UObject* Unused = nullptr;
    FString PropertyName;
    EXPECT_FALSE(TextureFinder->GetReferencerPropertyName(Unused, PropertyName));

    // Taken before the reset, since get() gives null afterwards. Once the finder is destroyed the
    // address serves only as a key to ask the referencer about and must not be dereferenced.
    const FGCObject* const Address = TextureFinder.get();
    TextureFinder.reset();
    EXPECT_FALSE(FGCObject::GGCObjectReferencer->IsRegistered(Address));
}

// Out of the root set, what a finder found is still kept by the finder's
// report to the collector; marked for destruction, it goes, and the
// collector clears the finder's field in place.
TEST_F(FinderTest, KeepsWhatItFoundAcrossACollectionUntilTheCollectorClearsIt)
{
    UTexture2D* const Texture = VuskTest::MakeContentObject<UTexture2D>("/Game/Finder/Kept", "Kept");
    const auto TextureFinder = BuildFinder<FTextureFinder>(TEXT("/Game/Finder/Kept"));
    ASSERT_EQ(TextureFinder->FoundObject, Texture);
    Texture->RemoveFromRoot();
    // A weak pointer watches the texture without keeping it. With the root set entry gone as well,
    // its survival below is owed to the finder.
    const TWeakObjectPtr<UObject> Weak = Texture;
    CollectGarbage();
    EXPECT_EQ(Weak.Get(), Texture);
    EXPECT_EQ(TextureFinder->FoundObject, Texture);

    // Marking overrides the finder's reference. The finder's field has to be cleared along with
    // it, or it would point at a destroyed object.
    Texture->MarkPendingKill();
    CollectGarbage();
    EXPECT_EQ(Weak.Get(), nullptr);
    EXPECT_EQ(TextureFinder->FoundObject, nullptr);
}

TEST_F(FinderTest, TheClassFinderReportsOnlyAPawnClassAndStoresBackWhatTheCollectorLeaves)
{
    Provider.Serve("/Game/Finder/Pawn.Pawn_C", [] { return AvuskCharacter::GetOrRegisterClass(); });
    const auto Finder = BuildFinder<FPawnClassFinder>(TEXT("/Game/Finder/Pawn"));
    CollectGarbage();
    EXPECT_EQ(Finder->FoundClass, AvuskCharacter::GetOrRegisterClass());

    // Puts a class that is not a pawn into the field by hand. During the collection the finder
    // hands on null in its place and stores the result back, so the field ends up null although
    // nothing marked the class for destruction.
    Finder->FoundClass = AActor::GetOrRegisterClass();
    CollectGarbage();
    EXPECT_EQ(Finder->FoundClass, nullptr);
}

TEST_F(FinderTest, BuiltWhileTheEngineShutsDownItLooksUpAndReportsButIsNotRegistered)
{
    UTexture2D* const Texture = VuskTest::MakeContentObject<UTexture2D>("/Game/Finder/Late", "Late");
    // The flag is up only while the finders are built, which is when they decide whether to
    // register. It is a global, so it is lowered again before the checks and the collection.
    GIsRequestingExit = true;
    auto Found = BuildFinder<FTextureFinder>(TEXT("/Game/Finder/Late"));
    auto Missing = BuildFinder<FPawnClassFinder>(TEXT("/Game/Finder/Missing"));
    GIsRequestingExit = false;
    EXPECT_EQ(Found->FoundObject, Texture);
    EXPECT_TRUE(Texture->IsRooted());
    EXPECT_THAT(Capture.Texts(ELogVerbosity::Error), ElementsAre(Report("/Game/Finder/Missing.Missing_C")));
    EXPECT_FALSE(FGCObject::GGCObjectReferencer->IsRegistered(Found.get()));
    EXPECT_FALSE(FGCObject::GGCObjectReferencer->IsRegistered(Missing.get()));
    // The finders go before the texture does: not being registered, they would not have their
    // fields cleared by the collection below.
    Found.reset();
    Missing.reset();
    Texture->RemoveFromRoot();
    Texture->MarkPendingKill();
    CollectGarbage();
}

TEST(FinderDeathTest, OutsideAnObjectConstructorIsFatal)
{
    // The statement runs in a child process, which has to end with exit code 3 and print the
    // message. The message repeats the path as passed in, neither completed nor stripped of its
    // quotes.
    EXPECT_EXIT(FPawnClassFinder(TEXT("/Game/Props/Door")), testing::ExitedWithCode(3),
                "FObjectFinders can't be used outside of constructors to find /Game/Props/Door");
    EXPECT_EXIT(FTextureFinder(TEXT("Texture2D'/Game/Props/Door'")), testing::ExitedWithCode(3),
                "FObjectFinders can't be used outside of constructors to find Texture2D'/Game/Props/Door'");
}

TEST(FinderDeathTest, APathWithOneQuoteIsFatal)
{
    const TCHAR* const Path = TEXT("Class'/Game/Props/Door");
    const char* const Message = "Bad path name: Class'/Game/Props/Door, missing ' or an incorrect format";
    // The finder needs a name here: FPawnClassFinder(Path); on its own would be parsed as the
    // declaration of a variable called Path, not as a call with it.
    EXPECT_EXIT(UConstructorProbe::RunInConstructor([Path] { FPawnClassFinder Finder(Path); }),
                testing::ExitedWithCode(3), Message);
    EXPECT_EXIT(UConstructorProbe::RunInConstructor([Path] { FTextureFinder Finder(Path); }),
                testing::ExitedWithCode(3), Message);
}

// After the engine's shut-down has destroyed the referencer, a finder's
// destruction (the statics' at exit among them) touches nothing, and what
// it found stays in the root set.
TEST(FinderDeathTest, DestroyedAfterTheEnginesShutDownItTouchesNothing)
{
    // All of this happens in a child process, so shutting the referencer down does not affect
    // other tests. The referencer is checked for null before the finder is destroyed, so the
    // destructor really runs without one. The exit code carries the outcome: 0 only if the
    // referencer was gone and the texture is still rooted, while a crash in the destructor would
    // end the process differently and fail the test.
    EXPECT_EXIT(
        {
            UTexture2D* const Texture = VuskTest::MakeContentObject<UTexture2D>("/Game/Finder/Exit", "Exit");
            auto Finder = BuildFinder<FTextureFinder>(TEXT("/Game/Finder/Exit"));
            GIsRequestingExit = true;
            FGCObject::StaticExit();
            const bool bCleared = FGCObject::GGCObjectReferencer == nullptr;
            Finder.reset();
            std::exit(bCleared && Texture->IsRooted() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
} // namespace
