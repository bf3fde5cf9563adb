// This program starts with the character's content class and the crosshair
// in its content, made by hand; a test's child process starts without them,
// or with the content loader on a content folder of files.
#include "GameModeTestContent.h"
#include "content/ContentLoader.h"
#include "gameplay/InputConfig.h"
#include "gameplay/SkeletalMesh.h"
#include "gameplay/Texture2D.h"
#include "object/BlueprintGeneratedClass.h"
#include "support/GameStartup.h"
#include "vuskCharacter.h"

#include <cstdlib>
#include <vector>

namespace
{
constexpr const char* CharacterPackage = "/Game/Human/FirstPersonCPP/Blueprints/FirstPersonCharacter_C";

UObject* MakeCharacterClass()
{
    USkeletalMesh* const Arms =
        VuskTest::MakeContentObject<USkeletalMesh>("/Game/Human/FirstPerson/Character/Arms", "Arms");
    Arms->Sockets = {{FName(TEXT("GripPoint")), GripPointTransform}};
    FGeneratedClassDescription Description;
    Description.Outer = CreatePackage(FString(std::string_view(CharacterPackage)));
    Description.Name = FName(TEXT("FirstPersonCharacter_C_C"));
    Description.SuperClass = AvuskCharacter::GetOrRegisterClass();
    Description.Defaults = {{FName(TEXT("CharacterMesh1P")), FName(TEXT("SkeletalMesh")), static_cast<UObject*>(Arms)}};
    FString Fault;
    UObject* const Class = UBlueprintGeneratedClass::Create(Description, Fault);
    EXPECT_NE(Class, nullptr) << Fault.ToUtf8();
    return Class;
}

UObject* MakeCrosshair()
{
    UTexture2D* const Texture = VuskTest::MakeContentObject<UTexture2D>(
        "/Game/Human/FirstPerson/Textures/FirstPersonCrosshair", "FirstPersonCrosshair");
    Texture->SetDecodedTexels(
        CrosshairSize, CrosshairSize,
        std::vector<FColor>(CrosshairSize * CrosshairSize, FColor{255, 255, 255, CrosshairAlpha}));
    return Texture;
}

void ServeContent(VuskTest::FTestContentProvider& Provider)
{
    Provider.Serve(CharacterClassPath, &MakeCharacterClass);
    Provider.Serve(CrosshairPath, &MakeCrosshair);
}

// The game's start-up, with the content loader on the folder the variable
// names in place before the class default objects look content up.
class FContentFilesStartupEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Never destroyed: the engine asks it for content to the end.
        static FContentLoader* const Loader =
            new FContentLoader(FString(std::string_view(std::getenv(ContentFolderVariable))));
        SetContentProvider(Loader);
        VuskTest::FGameStartupEnvironment().SetUp();
    }
};

::testing::Environment* MakeEnvironment()
{
    if (std::getenv(ContentFolderVariable))
    {
        return new FContentFilesStartupEnvironment();
    }
    return new VuskTest::FContentStartupEnvironment(&ServeContent);
}

[[maybe_unused]] ::testing::Environment* const Environment = ::testing::AddGlobalTestEnvironment(MakeEnvironment());
} // namespace

UClass* FindContentCharacterClass()
{
    return FindObject<UClass>(FString(std::string_view(CharacterClassPath)));
}
