// This program starts with the crosshair texture in the content, made by
// hand as a content load would make it; a test's child process starts
// without it.
#include "HUDTestContent.h"
#include "gameplay/Texture2D.h"

namespace
{
void ServeCrosshair(VuskTest::FTestContentProvider& Provider)
{
    Provider.Serve(CrosshairPath, [] {
        return VuskTest::MakeContentObject<UTexture2D>("/Game/Human/FirstPerson/Textures/FirstPersonCrosshair",
                                                       "FirstPersonCrosshair");
    });
}

[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new VuskTest::FContentStartupEnvironment(&ServeCrosshair));
} // namespace
