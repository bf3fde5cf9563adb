// The HUD's constructor: its lookup ran once, when the start-up pass made
// its default object, and every HUD constructed since copies the result.
#include "HUDTestContent.h"
#include "gameplay/Texture2D.h"
#include "support/vuskHUDTestAccess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using VuskTest::FContentStartupEnvironment;

AvuskHUD* DefaultHUD()
{
    return static_cast<AvuskHUD*>(AvuskHUD::GetOrRegisterClass()->GetDefaultObject(false));
}

const std::string CrosshairReport = "CDO Constructor (vuskHUD): Failed to find " + std::string(CrosshairPath) + "\n";

UTexture2D* CrosshairOf(const AvuskHUD* HUD)
{
    return FvuskHUDTestAccess::GetCrosshairTexture(*HUD);
}

TEST(HUDConstructor, EveryHUDRefersToTheTextureTheOneLookupFound)
{
    UTexture2D* const Crosshair = FindObject<UTexture2D>(FString(std::string_view(CrosshairPath)));
    ASSERT_NE(Crosshair, nullptr);
    ASSERT_NE(DefaultHUD(), nullptr);
    EXPECT_EQ(CrosshairOf(DefaultHUD()), Crosshair);
    // An object in the root set is not garbage collected, so the texture outlives the HUDs made
    // and dropped below.
    EXPECT_TRUE(Crosshair->IsRooted());
    for (int Index = 0; Index < 3; ++Index)
    {
        AvuskHUD* const HUD = NewObject<AvuskHUD>();
        EXPECT_EQ(CrosshairOf(HUD), Crosshair);
        HUD->MarkPendingKill();
    }
    // The provider's count runs from start-up, so it includes the default object's request. If
    // each construction looked the texture up again, the three HUDs above would bring it to 4.
    EXPECT_EQ(FContentStartupEnvironment::GetProvider().CountRequests(CrosshairPath), 1);
    EXPECT_EQ(VuskTest::CountClassDefaultErrors(CrosshairReport), 0);
}

TEST(HUDConstructorDeathTest, WithoutTheTextureEveryHUDHasNoneAndTheLookupIsReportedOnce)
{
    // The default object is made once in a process, at start-up, so the case without a texture
    // cannot be set up here and needs a process of its own.
    VuskTest::ExpectInAChildStartedWithoutContent([] {
        EXPECT_EQ(VuskTest::CountClassDefaultErrors(CrosshairReport), 1);
        EXPECT_EQ(CrosshairOf(DefaultHUD()), nullptr);
        for (int Index = 0; Index < 3; ++Index)
        {
            EXPECT_EQ(CrosshairOf(NewObject<AvuskHUD>()), nullptr);
        }
        // Asked before and after the loop: a count of 1 both times shows that constructing three
        // more HUDs added no report.
        EXPECT_EQ(VuskTest::CountClassDefaultErrors(CrosshairReport), 1);
        EXPECT_EQ(FContentStartupEnvironment::GetProvider().CountRequests(CrosshairPath), 1);
    });
}
} // namespace
