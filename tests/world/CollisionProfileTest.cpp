/*
 * Checks how collision profiles are read from config text and then looked up by name. Most tests
 * fill an FConfigFile, from the project's own ini or from a string, hand it to
 * FCollisionProfiles::Load, and look at the profiles found and the warnings logged. Where warnings
 * matter, the log capture is created before the step under test, so that it sees the messages of
 * that step. The last test works through a component's body instead, which looks the name up
 * without being handed a table.
 */
#include "world/collision/CollisionProfile.h"
#include "core/Config.h"
#include "object/UObjectGlobals.h"
#include "support/LogCapture.h"
#include "support/ObjectLifetime.h"
#include "world/SphereComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(CollisionProfiles, TheProjectDefinesAProjectileProfileThatBlocksAllButOtherProjectiles)
{
    const VuskTest::FLogCapture Log;
    FConfigFile File;
    // VUSK_SOURCE_DIR is joined to the path as adjacent string literals, so the build has to
    // define it with its quotes. The test reads the project's real config, which means that an
    // edit to that ini can fail it.
    ASSERT_TRUE(File.Load(FString(std::string_view(VUSK_SOURCE_DIR "/project/Config/Engine.ini"))));
    FCollisionProfiles Profiles;
    Profiles.Load(File);
    EXPECT_THAT(Log.Texts(ELogVerbosity::Warning), testing::IsEmpty());

    const FCollisionResponseTemplate* Projectile = Profiles.Find(FName("Projectile"));
    ASSERT_NE(Projectile, nullptr);
    EXPECT_EQ(Projectile->CollisionEnabled, ECollisionEnabled::QueryOnly);
    EXPECT_EQ(Projectile->ObjectType, ECC_GameTraceChannel1);
    EXPECT_EQ(Profiles.FindChannel(FString(TEXT("projectile"))), ECC_GameTraceChannel1);
    // Starts from Block on all channels and changes one, so comparing whole containers also
    // catches a stray response on a channel that no line here names.
    FCollisionResponseContainer Expected(ECR_Block);
    Expected.SetResponse(ECC_GameTraceChannel1, ECR_Ignore);
    EXPECT_EQ(Projectile->ResponseToChannels, Expected);
    // What the projectile meets blocks it back.
    for (const char* Other : {"BlockAll", "BlockAllDynamic", "PhysicsActor", "Pawn"})
    {
        SCOPED_TRACE(Other);
        const FCollisionResponseTemplate* Profile = Profiles.Find(FName(Other));
        ASSERT_NE(Profile, nullptr);
        EXPECT_EQ(Profile->ResponseToChannels.GetResponse(ECC_GameTraceChannel1), ECR_Block);
    }
    // Walks the channels by enum value, from ECC_WorldStatic up to the projectile's own channel,
    // so the project's added channel is checked along with the ones before it.
    for (int Channel = ECC_WorldStatic; Channel <= ECC_GameTraceChannel1; ++Channel)
    {
        EXPECT_EQ(Profiles.Find(FName("NoCollision"))->ResponseToChannels.GetResponse(ECollisionChannel(Channel)),
                  ECR_Ignore);
    }
    EXPECT_EQ(Profiles.Find(FName("Pawn"))->ResponseToChannels.GetResponse(ECC_Visibility), ECR_Ignore);
    EXPECT_EQ(Profiles.Find(FName("NoSuchProfile")), nullptr);
}

TEST(CollisionProfiles, AMalformedEntryIsReportedWithFileAndLineAndLeftOut)
{
    struct FCase
    {
        const char* Name;
        const char* Line;
        const char* Fault;
    };
    // Line is the faulty entry and Fault a piece of the warning it must cause. Entries that carry
    // a name use "Bad", so one lookup after the load shows that nothing was kept of them.
    const FCase Cases[] = {
        {"no name", "+Profiles=(CollisionEnabled=QueryOnly)", "needs a Name"},
        {"bad enabled", "+Profiles=(Name=\"Bad\",CollisionEnabled=Sometimes)", "unknown CollisionEnabled Sometimes"},
        {"bad object type", "+Profiles=(Name=\"Bad\",ObjectTypeName=\"Rocket\")", "unknown ObjectTypeName Rocket"},
        {"bad channel", "+Profiles=(Name=\"Bad\",CustomResponses=((Channel=\"Rocket\",Response=ECR_Block)))",
         "known Channel and Response"},
        {"bad response", "+Profiles=(Name=\"Bad\",CustomResponses=((Channel=\"Pawn\",Response=Maybe)))",
         "known Channel and Response"},
        {"responses not a list", "+Profiles=(Name=\"Bad\",CustomResponses=Block)", "must be a list"},
        {"bad game channel", "+DefaultChannelResponses=(Channel=ECC_Pawn,Name=\"Bad\")", "ECC_GameTraceChannel1 to 8"},
        {"profile not a struct", "+Profiles=Bad", "malformed profile"},
        {"channel not a struct", "+DefaultChannelResponses=ECC_GameTraceChannel2", "malformed channel entry"},
        {"unclosed struct", "+Profiles=(Name=\"Bad\",CollisionEnabled=QueryOnly", "malformed struct value"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const VuskTest::FLogCapture Log;
        const std::string Text = std::string("[/Script/Engine.CollisionProfile]\n"
                                             "+Profiles=(Name=\"Good\",ObjectTypeName=\"Pawn\")\n") +
                                 Case.Line + "\n";
        FConfigFile File;
        File.LoadFromString(FString(TEXT("Test.ini")), Text);
        FCollisionProfiles Profiles;
        Profiles.Load(File);
        const std::vector<std::string> Warnings = Log.Texts(ELogVerbosity::Warning);
        // Exactly one warning: the config reader and the profile loader must not both report the
        // same entry, and the good line must cause none.
        ASSERT_EQ(Warnings.size(), 1u);
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // starts-with test.
        EXPECT_EQ(Warnings[0].rfind("Test.ini:3: ", 0), 0u) << Warnings[0];
        EXPECT_NE(Warnings[0].find(Case.Fault), std::string::npos) << Warnings[0];
        EXPECT_EQ(Profiles.Find(FName("Bad")), nullptr);
        // The entry before the faulty one survives, so a fault costs its own line and not the
        // whole section.
        ASSERT_NE(Profiles.Find(FName("Good")), nullptr);
        EXPECT_EQ(Profiles.Find(FName("Good"))->ObjectType, ECC_Pawn);
    }
}

TEST(CollisionProfiles, ALaterProfileOfTheSameNameReplacesTheEarlierInItsPlace)
{
    FConfigFile File;
    File.LoadFromString(FString(TEXT("Test.ini")), "[/Script/Engine.CollisionProfile]\n"
                                                   "+Profiles=(Name=\"First\",ObjectTypeName=\"Pawn\")\n"
                                                   "+Profiles=(Name=\"Second\",ObjectTypeName=\"Vehicle\")\n"
                                                   "+Profiles=(Name=\"FIRST\",ObjectTypeName=\"PhysicsBody\")\n");
    FCollisionProfiles Profiles;
    Profiles.Load(File);
    // Three entries leave two profiles: "FIRST" matches "First" regardless of case and overwrites
    // it, turning its type from Pawn to PhysicsBody.
    EXPECT_EQ(Profiles.GetNumProfiles(), 2);
    ASSERT_NE(Profiles.Find(FName("First")), nullptr);
    EXPECT_EQ(Profiles.Find(FName("First"))->ObjectType, ECC_PhysicsBody);
    ASSERT_NE(Profiles.Find(FName("Second")), nullptr);
    EXPECT_EQ(Profiles.Find(FName("Second"))->ObjectType, ECC_Vehicle);
}

// The profiles' faults count against the file's cap with the reader's own.
TEST(CollisionProfiles, TheirWarningsShareTheFilesCap)
{
    std::string Text = "[/Script/Engine.CollisionProfile]\n";
    for (int Bad = 0; Bad < FConfigFile::MaxWarnings - 5; ++Bad)
    {
        Text += "no equals sign\n";
    }
    for (int Bad = 0; Bad < 10; ++Bad)
    {
        Text += "+Profiles=(CollisionEnabled=QueryOnly)\n";
    }
    // This entry comes after the cap has been reached. The cap limits what is logged, not what is
    // loaded, so the profile must still be found at the end.
    Text += "+Profiles=(Name=\"Good\")\n";
    const VuskTest::FLogCapture Log;
    FConfigFile File;
    File.LoadFromString(FString(TEXT("Test.ini")), Text);
    FCollisionProfiles Profiles;
    Profiles.Load(File);
    const std::vector<std::string> Lines = Log.Texts();
    ASSERT_EQ(Lines.size(), size_t(FConfigFile::MaxWarnings + 1));
    EXPECT_EQ(Lines[FConfigFile::MaxWarnings - 1], "Test.ini:21: a profile needs a Name");
    EXPECT_EQ(Lines.back(), "... and 5 more warnings in Test.ini");
    EXPECT_NE(Profiles.Find(FName("Good")), nullptr);
}

TEST(CollisionProfiles, AnUnknownProfileNameIsReportedAndChangesNothing)
{
    USphereComponent* const Sphere =
        NewObject<USphereComponent>(nullptr, USphereComponent::GetOrRegisterClass(), FName("LostSphere"));
    const VuskTest::FCollectedAtEnd SphereGoes(Sphere);
    // A known profile is set before the capture begins, so there is a state to preserve and
    // nothing logged here counts below.
    Sphere->SetCollisionProfileName(FName("Projectile"));
    const VuskTest::FLogCapture Log;
    // Set on the body instance rather than through the component, yet the warning must still name
    // the component, so that the reader of a log can find the culprit.
    Sphere->BodyInstance.SetCollisionProfileName(FName("NoSuchProfile"));
    const std::vector<std::string> Warnings = Log.Texts(ELogVerbosity::Warning);
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_NE(Warnings[0].find("NoSuchProfile"), std::string::npos) << Warnings[0];
    EXPECT_NE(Warnings[0].find("LostSphere"), std::string::npos) << Warnings[0];
    // Name, object type and enabled state all still come from "Projectile": a failed lookup must
    // not leave the body with a mixture of old and new settings.
    EXPECT_EQ(Sphere->GetCollisionProfileName(), FName("Projectile"));
    EXPECT_EQ(Sphere->GetCollisionObjectType(), ECC_GameTraceChannel1);
    EXPECT_EQ(Sphere->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
}
} // namespace
