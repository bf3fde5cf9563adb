// Content from a project's files: each kind with its values, packages read
// once, the path to file mapping and its refusals, images that do not
// decode, and loaded content across collections.
#include "ConstructorProbe.h"
#include "ContentFolder.h"

#include "gameplay/AnimMontage.h"
#include "gameplay/SkeletalMesh.h"
#include "gameplay/SoundBase.h"
#include "gameplay/Texture2D.h"
#include "object/UObjectGlobals.h"
#include "object/WeakObjectPtr.h"
#include "vuskCharacter.h"
#include "vuskFinders.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using VuskTest::ContentFolderTest;

const std::vector<FColor> Texels{{255, 0, 0, 255},     {0, 255, 0, 128}, {0, 0, 255, 0},
                                 {255, 255, 255, 255}, {1, 2, 3, 4},     {5, 6, 7, 8}};

const char* const Assets = R"({
  "Objects": [
    {"Name": "Sign", "Kind": "Texture2D", "Image": "Images/Sign.png"},
    {"Name": "Shot", "Kind": "SoundBase", "Duration": 0.25},
    {"Name": "Recoil", "Kind": "AnimMontage", "SequenceLength": 1.5},
    {"Name": "Arms", "Kind": "SkeletalMesh",
     "Sockets": [{"Name": "GripPoint", "Location": [1, 2, 3], "Rotation": [0, 90, 0], "Scale": [2, 2, 2]},
                 {"Name": "Bare"}],
     "Bounds": {"Origin": [0, 0, 10], "BoxExtent": [4, 5, 6], "SphereRadius": 9}}
  ]
})";

class ContentLoader : public ContentFolderTest
{
protected:
    void WriteAssets() const
    {
        Write("Props/Assets.json", Assets);
        Write("Props/Images/Sign.png", VuskTest::EncodePng(3, 2, Texels));
    }
};

TEST_F(ContentLoader, EachKindLoadsWithItsValues)
{
    WriteAssets();
    const UTexture2D* const Sign = Load<UTexture2D>("/Game/Props/Assets.Sign");
    ASSERT_NE(Sign, nullptr) << testing::PrintToString(Errors());
    EXPECT_EQ(Sign->GetPathName().ToUtf8(), "/Game/Props/Assets.Sign");
    ASSERT_NE(Sign->GetResource(), nullptr);
    EXPECT_EQ(Sign->GetSizeX(), 3);
    EXPECT_EQ(Sign->GetSizeY(), 2);
    for (int Index = 0; Index < 6; ++Index)
    {
        EXPECT_EQ(Sign->GetResource()->GetTexel(Index % 3, Index / 3), Texels[Index]) << Index;
    }

    const USoundBase* const Shot = Load<USoundBase>("/Game/Props/Assets.Shot");
    ASSERT_NE(Shot, nullptr);
    EXPECT_FLOAT_EQ(Shot->GetDuration(), 0.25f);
    const UAnimMontage* const Recoil = Load<UAnimMontage>("/Game/Props/Assets.Recoil");
    ASSERT_NE(Recoil, nullptr);
    EXPECT_FLOAT_EQ(Recoil->GetPlayLength(), 1.5f);

    const USkeletalMesh* const Arms = Load<USkeletalMesh>("/Game/Props/Assets.Arms");
    ASSERT_NE(Arms, nullptr);
    ASSERT_EQ(Arms->Sockets.size(), 2u);
    const FSkeletalMeshSocket* const Grip = Arms->FindSocket(FName(TEXT("GripPoint")));
    ASSERT_NE(Grip, nullptr);
    EXPECT_EQ(Grip->RelativeTransform.GetLocation(), FVector(1.f, 2.f, 3.f));
    EXPECT_TRUE(Grip->RelativeTransform.Rotator().Equals(FRotator(0.f, 90.f, 0.f), 1e-3f));
    EXPECT_EQ(Grip->RelativeTransform.GetScale3D(), FVector(2.f, 2.f, 2.f));
    const FSkeletalMeshSocket* const Bare = Arms->FindSocket(FName(TEXT("Bare")));
    ASSERT_NE(Bare, nullptr);
    EXPECT_EQ(Bare->RelativeTransform.GetLocation(), FVector::ZeroVector);
    EXPECT_EQ(Bare->RelativeTransform.GetScale3D(), FVector::OneVector);
    EXPECT_EQ(Arms->Bounds.Origin, FVector(0.f, 0.f, 10.f));
    EXPECT_EQ(Arms->Bounds.BoxExtent, FVector(4.f, 5.f, 6.f));
    EXPECT_FLOAT_EQ(Arms->Bounds.SphereRadius, 9.f);

    // An object the package does not hold, and the package itself as an object.
    EXPECT_EQ(Load<UObject>("/Game/Props/Assets.Nothing"), nullptr);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

// Once loaded, a package answers from memory: its files may go. A package
// that failed stays failed and is reported once, even after its file is
// mended.
TEST_F(ContentLoader, APackageIsReadOnceWhetherItLoadedOrFailed)
{
    WriteAssets();
    UTexture2D* const Sign = Load<UTexture2D>("/Game/Props/Assets.Sign");
    ASSERT_NE(Sign, nullptr);
    std::filesystem::remove_all(Root / "Props");
    EXPECT_EQ(Load<UTexture2D>("/Game/Props/Assets.Sign"), Sign);
    EXPECT_NE(Load<USoundBase>("/Game/Props/Assets.Shot"), nullptr);
    EXPECT_EQ(Load<UObject>("/Game/Props/Assets.Nothing"), nullptr);
    EXPECT_EQ(Sign->GetSizeX(), 3);

    Write("Broken.json", "{\"Objects\": [");
    for (int Request = 0; Request < 3; ++Request)
    {
        EXPECT_EQ(Load<UObject>("/Game/Broken.Thing"), nullptr);
    }
    Write("Broken.json", R"({"Objects": [{"Name": "Thing", "Kind": "SoundBase", "Duration": 1}]})");
    EXPECT_EQ(Load<UObject>("/Game/Broken.Thing"), nullptr);
    EXPECT_EQ(Errors().size(), 1u) << testing::PrintToString(Errors());

    // A package that was missing stays missing too.
    EXPECT_EQ(Load<UObject>("/Game/Late.Thing"), nullptr);
    Write("Late.json", R"({"Objects": [{"Name": "Thing", "Kind": "SoundBase", "Duration": 1}]})");
    EXPECT_EQ(Load<UObject>("/Game/Late.Thing"), nullptr);
}

// A content path maps to a file below Content/ part by part; one that could
// reach outside it is refused, naming the path, and never opens a file.
TEST_F(ContentLoader, APathThatCouldLeaveTheContentFolderIsRefused)
{
    const std::string Package = R"({"Objects": [{"Name": "Key", "Kind": "SoundBase", "Duration": 1}]})";
    VuskTest::WriteFile(Temp.Path() / "Secrets.json", Package);
    Write("Inside/Secrets.json", Package);
    Write("A/B/Name.json", R"({"Objects": [{"Name": "Object", "Kind": "SoundBase", "Duration": 2}]})");

    EXPECT_NE(Load<USoundBase>("/Game/A/B/Name.Object"), nullptr);
    struct FCase
    {
        const char* Path;
        const char* Fault;
    };
    const FCase Refused[] = {
        {"/Game/../Secrets.Key", "has a '..' part"},
        {"/Game/Inside/../../Secrets.Key", "has a '..' part"},
        {"/Game/./Inside/Secrets.Key", "has a '.' part"},
        {"/Game/Inside/..", "has a '..' part"},
        {"/Game//tmp/Secrets.Key", "is an absolute path"},
        {"/Game/Inside//Secrets.Key", "has an empty part"},
        {"/Game/Inside/.Key", "names the package /Game/Inside/, which has an empty part"},
        {"/Game/Inside\\..\\..\\Secrets.Key", "has a backslash"},
        {"/Game/Inside/Sec\nrets.Key", "has a control character"},
    };
    for (const FCase& Case : Refused)
    {
        const VuskTest::FLogCapture Lines(LogContent);
        EXPECT_EQ(Load<UObject>(Case.Path), nullptr) << Case.Path;
        EXPECT_THAT(
            Lines.Texts(ELogVerbosity::Error),
            ElementsAre(AllOf(HasSubstr(std::string("Content path ") + Case.Path + " refused"), HasSubstr(Case.Fault))))
            << Case.Path;
    }
    // Outside "/Game/" lies no content file: nothing to load, nothing to say.
    for (const char* const Path : {"/Script/Nowhere.Thing", "/Engine/Secrets.Key", "Secrets.Key", ""})
    {
        EXPECT_EQ(Load<UObject>(Path), nullptr) << Path;
    }
    // Each is refused once however often it is asked for.
    EXPECT_EQ(Load<UObject>(Refused[0].Path), nullptr);
    EXPECT_EQ(Errors().size(), std::size(Refused));
}

// The texture still loads, without a render resource, and the warning names
// the image.
TEST_F(ContentLoader, AnImageThatDoesNotDecodeLeavesTheTextureWithoutItsResource)
{
    Write("Bad/Images.json", R"({"Objects": [
      {"Name": "Garbled", "Kind": "Texture2D", "Image": "Garbled.png"},
      {"Name": "Cut", "Kind": "Texture2D", "Image": "Cut.png"},
      {"Name": "Absent", "Kind": "Texture2D", "Image": "Absent.png"}]})");
    Write("Bad/Garbled.png", "not an image at all");
    Write("Bad/Cut.png", VuskTest::EncodePng(3, 2, Texels).substr(0, 40));
    for (const char* const Name : {"Garbled", "Cut", "Absent"})
    {
        const UTexture2D* const Texture = Load<UTexture2D>(std::string("/Game/Bad/Images.") + Name);
        ASSERT_NE(Texture, nullptr) << Name;
        EXPECT_EQ(Texture->GetResource(), nullptr) << Name;
        EXPECT_EQ(Texture->GetSizeX(), 0) << Name;
        EXPECT_EQ(Capture.CountContaining(ELogVerbosity::Warning, PathOf(std::string("Bad/") + Name + ".png")), 1)
            << Name;
    }
}

// The loader holds what it loaded across collections, and what holds the
// loaded objects keeps them whole: a collection changes nothing in them.
// Once the loader goes, only what something else keeps (here the root set,
// as the finders keep what they find) stays.
TEST_F(ContentLoader, CollectionsKeepLoadedContentWhole)
{
    WriteAssets();
    UTexture2D* const Sign = Load<UTexture2D>("/Game/Props/Assets.Sign");
    ASSERT_NE(Sign, nullptr);
    const TWeakObjectPtr<USoundBase> Shot(Load<USoundBase>("/Game/Props/Assets.Shot"));
    CollectGarbage();
    VerifyObjectArray();
    EXPECT_EQ(FindObject<UTexture2D>(FString(TEXT("/Game/Props/Assets.Sign"))), Sign);
    ASSERT_NE(Sign->GetResource(), nullptr);
    EXPECT_EQ(Sign->GetResource()->GetTexel(0, 0), Texels[0]);
    ASSERT_TRUE(Shot.IsValid());

    Sign->AddToRoot();
    Scope.reset();
    Loader.reset();
    CollectGarbage();
    VerifyObjectArray();
    EXPECT_FALSE(Shot.IsValid());
    EXPECT_EQ(FindObject<UTexture2D>(FString(TEXT("/Game/Props/Assets.Sign"))), Sign);
    EXPECT_EQ(Sign->GetResource()->GetTexel(2, 1), Texels[5]);
    Sign->RemoveFromRoot();
}

// The game's class and object finders, built where the game builds them,
// find content through the loader; what they found stays after the loader
// is gone and a collection has run.
TEST_F(ContentLoader, TheFindersFindLoadedContentAndKeepIt)
{
    WriteAssets();
    Write("Heroes.json", R"({"Objects": [{"Name": "Hero_C", "Kind": "Class", "Parent": "/Script/vusk.vuskCharacter",
                            "Defaults": {"FireSound": "/Game/Props/Assets.Shot"}}]})");
    std::unique_ptr<FObjectFinder<UTexture2D>> TextureFinder;
    std::unique_ptr<FClassFinder<APawn>> ClassFinder;
    UConstructorProbe::RunInConstructor([&] {
        TextureFinder = std::make_unique<FObjectFinder<UTexture2D>>(TEXT("/Game/Props/Assets.Sign"));
        ClassFinder = std::make_unique<FClassFinder<APawn>>(TEXT("/Game/Heroes.Hero_C"));
    });
    UTexture2D* const Sign = TextureFinder->FoundObject;
    UClass* const Hero = ClassFinder->FoundClass;
    ASSERT_NE(Sign, nullptr);
    ASSERT_NE(Hero, nullptr);
    Scope.reset();
    Loader.reset();
    CollectGarbage();
    VerifyObjectArray();
    EXPECT_EQ(TextureFinder->FoundObject, Sign);
    EXPECT_EQ(ClassFinder->FoundClass, Hero);
    EXPECT_EQ(Sign->GetResource()->GetTexel(1, 0), Texels[1]);
    // The class keeps what its defaults name.
    const auto* const Defaults = static_cast<const AvuskCharacter*>(Hero->GetDefaultObject());
    ASSERT_NE(Defaults->FireSound, nullptr);
    EXPECT_FLOAT_EQ(Defaults->FireSound->GetDuration(), 0.25f);
    TextureFinder.reset();
    ClassFinder.reset();
    Sign->RemoveFromRoot();
    Hero->RemoveFromRoot();
}
} // namespace
