// The input settings and the reading of the project's input configuration.
#include "gameplay/InputSettings.h"
#include "core/Config.h"
#include "gameplay/InputConfig.h"
#include "gameplay/PlayerController.h"
#include "object/Class.h"
#include "object/Package.h"
#include "object/UObjectGlobals.h"
#include "support/LogCapture.h"
#include "support/ObjectLifetime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// Parses text as if it came from a file named Input.ini, the name that the expected warnings begin
// with. The result is only returned; a test that wants it in force must pass it to SetLoaded.
FInputConfig ReadText(const std::string& Text)
{
    FConfigFile File;
    File.LoadFromString(TEXT("Input.ini"), Text);
    return FInputConfig::Read(File);
}

// Puts back what start-up loaded when the test ends.
class FLoadedConfigRestorer
{
public:
    // Takes its copy on construction, so the object must be declared before the test calls
    // SetLoaded.
    FLoadedConfigRestorer() : Saved(FInputConfig::GetLoaded()) {}
    // Runs however the test function is left, also after a failed ASSERT, so later tests see the
    // start-up settings again.
    ~FLoadedConfigRestorer() { FInputConfig::SetLoaded(Saved); }

private:
    FInputConfig Saved;
};

TEST(InputSettings, TheDefaultObjectHoldsTheProjectsSettings)
{
    UClass* const Class = UInputSettings::GetOrRegisterClass();
    const UInputSettings* const Settings = static_cast<UInputSettings*>(Class->GetDefaultObject(true));
    // Compares pointers: the accessor must hand out the class default object itself, not an equal
    // copy.
    EXPECT_EQ(UInputSettings::GetInputSettings(), Settings);
    EXPECT_TRUE(Settings->HasAnyFlags(RF_ClassDefaultObject));
    EXPECT_EQ(Class->GetOutermost()->GetName().ToUtf8(), "/Script/Engine");
    EXPECT_EQ(Class->ClassConfigName, FName("Input"));

    // The mappings are compared with the loaded configuration rather than with literals, so
    // editing the project's mappings does not break this test.
    const FInputConfig& Loaded = FInputConfig::GetLoaded();
    EXPECT_FALSE(Settings->bUseMouseForTouch);
    EXPECT_EQ(Settings->ActionMappings, Loaded.ActionMappings);
    EXPECT_EQ(Settings->AxisMappings, Loaded.AxisMappings);

    UInputSettings* const Fresh = NewObject<UInputSettings>();
    const VuskTest::FCollectedAtEnd Collect(Fresh);
    EXPECT_EQ(Fresh->AxisMappings, Loaded.AxisMappings) << "every new object starts with the loaded settings";
}

TEST(InputSettings, TheProjectsFileMapsEveryNameWithoutAFault)
{
    // Opened before the file is read, so that warnings from both Load and Read are caught.
    VuskTest::FLogCapture Log;
    FConfigFile File;
    // Reads the file from the source tree, not the settings loaded at start-up. A failed load ends
    // the test here, since the checks below would mean nothing on an empty configuration.
    ASSERT_TRUE(File.Load(FString(std::string_view(VUSK_SOURCE_DIR "/project/Config/Input.ini"))));
    const FInputConfig Config = FInputConfig::Read(File);
    EXPECT_EQ(Log.Texts(ELogVerbosity::Warning), std::vector<std::string>{});

    // Each name by the devices that drive it: the mouse's own look axes
    // by the mouse alone, the look rates by the sticks.
    const struct
    {
        const char* Name;
        // Chooses which of the two lists is searched for the name. A name mapped in the wrong list
        // is not found, leaves Keys empty and fails the check for it.
        bool bAction;
        bool bKeyboardOrMouse;
        // True demands at least one gamepad key; false demands that there is none.
        bool bGamepadAndMotion;
    } Names[] = {
        {"Jump", true, true, true},         {"Fire", true, true, true},       {"ResetVR", true, true, false},
        {"MoveForward", false, true, true}, {"MoveRight", false, true, true}, {"Turn", false, true, false},
        {"TurnRate", false, true, true},    {"LookUp", false, true, false},   {"LookUpRate", false, false, true},
    };
    for (const auto& Expected : Names)
    {
        std::vector<FKey> Keys;
        for (const FInputActionKeyMapping& Mapping : Config.ActionMappings)
        {
            if (Expected.bAction && Mapping.ActionName == FName(Expected.Name))
            {
                Keys.push_back(Mapping.Key);
            }
        }
        for (const FInputAxisKeyMapping& Mapping : Config.AxisMappings)
        {
            if (!Expected.bAction && Mapping.AxisName == FName(Expected.Name))
            {
                Keys.push_back(Mapping.Key);
            }
        }
        const auto Has = [&Keys](auto Test) { return std::any_of(Keys.begin(), Keys.end(), Test); };
        // Motion controller keys are recognised by the start of their name.
        const auto IsMotion = [](const FKey& Key) { return Key.ToString().StartsWith(TEXT("MotionController_")); };
        SCOPED_TRACE(Expected.Name);
        EXPECT_FALSE(Keys.empty());
        // Keyboard and mouse keys are found by exclusion: whatever is neither a gamepad key nor a
        // motion controller key.
        EXPECT_EQ(Has([&](const FKey& Key) { return !Key.IsGamepadKey() && !IsMotion(Key); }),
                  Expected.bKeyboardOrMouse);
        EXPECT_EQ(Has([](const FKey& Key) { return Key.IsGamepadKey(); }), Expected.bGamepadAndMotion);
        // Every action needs a motion controller key, even without a gamepad key: ResetVR gives
        // false || true, so one is expected. For axes the two go together: Turn gives false ||
        // false, so a motion controller key would fail the test.
        EXPECT_EQ(Has(IsMotion), Expected.bGamepadAndMotion || Expected.bAction);
    }
    // The table shows only which kinds of device drive LookUp. This looks for one exact mapping,
    // with its scale, because a scale of -1 would turn the direction round.
    EXPECT_NE(std::find(Config.AxisMappings.begin(), Config.AxisMappings.end(),
                        FInputAxisKeyMapping{FName("LookUp"), EKeys::MouseY, 1.f}),
              Config.AxisMappings.end())
        << "the mouse pushed away looks up";
    EXPECT_FALSE(Config.bUseMouseForTouch);
    EXPECT_EQ(Config.InputYawScale, 1.f);
    EXPECT_EQ(Config.InputPitchScale, 1.f);
}

TEST(InputSettings, AFaultyEntryIsReportedWithItsLineAndTheRestLoads)
{
    VuskTest::FLogCapture Log(LogInput);
    // Each literal is one line of the file, and the trailing numbers are the line numbers that the
    // warnings below quote. Adding or removing a line shifts the numbers after it.
    const FInputConfig Config = ReadText("[/Script/Engine.InputSettings]\n"                            // 1
                                         "+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\n"        // 2
                                         "+ActionMappings=(ActionName=\"Jump\",Key=Spacebarr)\n"       // 3
                                         "+ActionMappings=(ActionName=\"Fire\")\n"                     // 4
                                         "+ActionMappings=(Key=W)\n"                                   // 5
                                         "+ActionMappings=(ActionName=\"Fire\",Key=MouseX)\n"          // 6
                                         "+ActionMappings=(ActionName=\"Fire\",Key=W,bShift=True)\n"   // 7
                                         "+ActionMappings=ActionName=Fire\n"                           // 8
                                         "+AxisMappings=(AxisName=\"Turn\",Key=MouseX,Scale=abc)\n"    // 9
                                         "+AxisMappings=(AxisName=\"Turn\",Key=MouseX,Scale=inf)\n"    // 10
                                         "+AxisMappings=(AxisName=\"Turn\",Key=MouseX,Scale=(X=1))\n"  // 11
                                         "+AxisMappings=(AxisName=\"Turn\",Key=MouseX)\n"              // 12
                                         "+AxisMappings=(AxisName=\"LookUp\",Key=MouseY,Scale=-2.5)\n" // 13
                                         "bUseMouseForTouch=maybe\n"                                   // 14
                                         "[/Script/Engine.PlayerController]\n"                         // 15
                                         "InputYawScale=fast\n"                                        // 16
                                         "InputPitchScale=0.5\n");                                     // 17
    EXPECT_EQ(Log.Texts(ELogVerbosity::Warning),
              (std::vector<std::string>{
                  "Input.ini:14: bUseMouseForTouch=maybe is not a boolean; it stays False",
                  "Input.ini:3: action mapping: unknown key name Spacebarr",
                  "Input.ini:4: action mapping: needs a Key",
                  "Input.ini:5: action mapping: needs ActionName",
                  "Input.ini:6: action mapping: MouseX is an axis; an action takes a button",
                  "Input.ini:7: action mapping: unknown field bShift",
                  "Input.ini:8: action mapping: malformed, expected '(' at column 1",
                  "Input.ini:9: axis mapping: Scale abc is not a finite number",
                  "Input.ini:10: axis mapping: Scale inf is not a finite number",
                  "Input.ini:11: axis mapping: Scale is not a number",
                  "Input.ini:16: InputYawScale=fast is not a finite number; it stays 1",
              }));
    EXPECT_EQ(Config.ActionMappings, (std::vector<FInputActionKeyMapping>{{FName("Jump"), EKeys::SpaceBar}}));
    EXPECT_EQ(Config.AxisMappings, (std::vector<FInputAxisKeyMapping>{{FName("Turn"), EKeys::MouseX, 1.f},
                                                                      {FName("LookUp"), EKeys::MouseY, -2.5f}}))
        << "a mapping without a scale has the scale 1";
    EXPECT_FALSE(Config.bUseMouseForTouch);
    EXPECT_EQ(Config.InputYawScale, 1.f);
    EXPECT_EQ(Config.InputPitchScale, 0.5f);
}

TEST(InputSettings, ControllersTakeTheLoadedLookScales)
{
    // Comes first, so it saves the settings before they are replaced. Locals are destroyed in
    // reverse order, so the settings are put back after Collect has ended.
    const FLoadedConfigRestorer Restore;
    FInputConfig Config = ReadText("[/Script/Engine.PlayerController]\nInputYawScale=2.0\nInputPitchScale=-1.5\n");
    // Must happen before the controller is created, because the new object is expected to hold
    // these scales already.
    FInputConfig::SetLoaded(std::move(Config));
    APlayerController* const Controller = NewObject<APlayerController>();
    const VuskTest::FCollectedAtEnd Collect(Controller);
    EXPECT_EQ(Controller->InputYawScale, 2.f);
    EXPECT_EQ(Controller->InputPitchScale, -1.5f);
    Controller->AddYawInput(3.f);
    Controller->AddPitchInput(1.f);
    // Each input is multiplied by its scale: yaw 3 * 2 = 6 and pitch 1 * -1.5 = -1.5. FRotator
    // takes pitch, yaw, roll, so the pitch stands first.
    EXPECT_EQ(Controller->GetRotationInput(), FRotator(-1.5f, 6.f, 0.f));
}
} // namespace
