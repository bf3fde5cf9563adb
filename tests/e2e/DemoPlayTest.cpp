// The demo played through the staged executable, and what it leaves: the
// summary, the play report and the picture.
#include "StagedGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using nlohmann::json;
using testing::AllOf;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using VuskTest::Describe;
using VuskTest::FPicture;
using VuskTest::FRunResult;
using VuskTest::FStagedGame;
using VuskTest::HasLine;

// Passed on the command line and expected back unchanged in the report.
const char* const VRGameMode = "/Game/Human/FirstPersonCPP/Blueprints/FirstPersonGameModeVR.FirstPersonGameModeVR_C";

// The order counts, since the reports are compared element by element. The touch test inserts its
// two extra entries after the fourth.
const std::vector<std::string> KeyboardBindings = {"Action Jump IE_Pressed",
                                                   "Action Jump IE_Released",
                                                   "Action Fire IE_Pressed",
                                                   "Action ResetVR IE_Pressed",
                                                   "Axis MoveForward",
                                                   "Axis MoveRight",
                                                   "Axis Turn",
                                                   "Axis TurnRate",
                                                   "Axis LookUp",
                                                   "Axis LookUpRate"};

// ReadFile gives empty text for a file that cannot be opened, and parse throws on that, so a
// missing report fails the test that asked for it.
json ReadReport(const fs::path& Path)
{
    return json::parse(VuskTest::ReadFile(Path));
}

// Takes arrays of numbers and uses the first two elements, leaving out the height.
double Distance2D(const json& A, const json& B)
{
    return std::hypot(A[0].get<double>() - B[0].get<double>(), A[1].get<double>() - B[1].get<double>());
}

// Combines the horizontal distance with the height difference: offsets of 3, 4 and 12 give
// hypot(5, 12) = 13.
double Distance(const json& A, const json& B)
{
    return std::hypot(Distance2D(A, B), A[2].get<double>() - B[2].get<double>());
}

bool StartsWith(const std::string& Text, const std::string& Prefix)
{
    // With position 0, rfind can match only at the very start and does not search the rest of the
    // text.
    return Text.rfind(Prefix, 0) == 0;
}

// The demo once for all its checks: it is the longest run.
class DemoPlay : public testing::Test
{
protected:
    // Runs the game without extra arguments before the first test of the suite. The tests share
    // this one result and its files, so they must only read them.
    static void SetUpTestSuite()
    {
        Game = new FStagedGame();
        Result = new FRunResult(Game->Run({}));
    }
    // The report and the picture lie below Game->Project(), so Game is kept until the last test
    // has read them.
    static void TearDownTestSuite()
    {
        delete Result;
        delete Game;
    }
    // A fatal failure here skips the test's body, so a failed run is shown with its description
    // and not as a string of missing files.
    void SetUp() override { ASSERT_EQ(Result->ExitCode, 0) << Describe(*Result); }

    static fs::path ReportPath() { return Game->Project() / "Saved" / "Reports" / "Demo.json"; }
    static fs::path PicturePath() { return Game->Project() / "Saved" / "Screenshots" / "Demo.png"; }

    static FStagedGame* Game;
    static FRunResult* Result;
};
FStagedGame* DemoPlay::Game = nullptr;
FRunResult* DemoPlay::Result = nullptr;

TEST_F(DemoPlay, SummaryNamesWhatHappenedAndWhereItsFilesAre)
{
    const json Report = ReadReport(ReportPath());
    const json& Totals = Report["Totals"];
    EXPECT_THAT(Result->Out, HasSubstr("\nPlayed 1200 steps, 20.0 s of game time, ")) << Result->Out;
    // The counts come from the report, so this checks that the summary and the report agree. Only
    // the total of 32 cubes is fixed here.
    EXPECT_THAT(Result->Out, HasLine("  Shots fired " + Totals["Shots"].dump() + ", bounces " +
                                     Totals["Bounces"].dump() + ", cubes hit " + Totals["CubesHit"].dump() +
                                     " and moved " + Totals["CubesMoved"].dump() + " of 32"));
    EXPECT_THAT(Result->Out, AllOf(HasLine("  Log        " + Game->LogFile("Veshtar.log").string()),
                                   HasLine("  Report     " + ReportPath().string()),
                                   HasLine("  Screenshot " + PicturePath().string())));
    // The summary is the last thing said, after the shut-down.
    EXPECT_GT(Result->Out.find("\nPlayed 1200 steps"), Result->Out.find("Shut down cleanly"));
    // A line per sound stays in the log.
    EXPECT_THAT(Result->Out, Not(HasSubstr("LogAudio")));
    EXPECT_THAT(VuskTest::ReadFile(Game->LogFile("Veshtar.log")), HasSubstr("LogAudio: Sound "));
    // Nothing went wrong: at most the progress of a slow build's run.
    EXPECT_THAT(Result->Err, testing::MatchesRegex("(Playing: step [^\n]*\n)*")) << Result->Err;
}

TEST_F(DemoPlay, ReportNamesTheClassesAndTheTenBindingsInOrder)
{
    const json Report = ReadReport(ReportPath());
    EXPECT_EQ(Report["Map"], "/Game/Maps/DemoRoom");
    EXPECT_EQ(Report["InputScript"], "Scripts/Demo");
    EXPECT_EQ(Report["EndedBy"], "the input script's end");
    EXPECT_EQ(Report["Steps"], 1200);
    EXPECT_EQ(Report["GameMode"], "/Script/vusk.vuskGameMode");
    EXPECT_EQ(Report["PawnClass"],
              "/Game/Human/FirstPersonCPP/Blueprints/FirstPersonCharacter_C.FirstPersonCharacter_C_C");
    EXPECT_EQ(Report["HUDClass"], "/Script/vusk.vuskHUD");
    EXPECT_THAT(Report["Bindings"].get<std::vector<std::string>>(), ElementsAreArray(KeyboardBindings));
}

// A stretch where the character moved on the ground the way it faced, and a
// jump that rose and came back down to the floor it left.
TEST_F(DemoPlay, CharacterWalksAlongItsFacingAndJumpsAndLands)
{
    const json Report = ReadReport(ReportPath());
    // Samples of the character's position and view, taken at intervals and not at every step.
    const json& Path = Report["CharacterPath"];
    ASSERT_GT(Path.size(), 100u);
    const double StartZ = Path[0]["Location"][2];
    bool bWalkedAlongFacing = false;
    for (size_t Index = 1; Index < Path.size(); ++Index)
    {
        const json& From = Path[Index - 1]["Location"];
        const json& To = Path[Index]["Location"];
        // The second element of View is the yaw in degrees; cos and sin need radians.
        const double Yaw = Path[Index]["View"][1].get<double>() * std::numbers::pi / 180.0;
        // The part of the movement that lies along the facing. At a yaw of 90 only the Y
        // difference counts: a move of (0, 60) gives 60 and equals its own length, while (30, 60)
        // also gives 60 but is about 67 long, so it went partly sideways.
        const double Along = (To[0].get<double>() - From[0].get<double>()) * std::cos(Yaw) +
                             (To[1].get<double>() - From[1].get<double>()) * std::sin(Yaw);
        // The view must be the same in both samples, because after a turn in between one yaw would
        // not describe the whole stretch. One such stretch is enough, as the flag stays set once
        // it is true.
        bWalkedAlongFacing |= Path[Index - 1]["View"] == Path[Index]["View"] && !Path[Index]["InAir"] && Along > 50.0 &&
                              std::abs(Distance2D(From, To) - Along) < 1.0;
    }
    EXPECT_TRUE(bWalkedAlongFacing);
    // Finds the highest sample; the strict comparison keeps the first of equal ones. If the
    // character never rises, Top may stay at 0, and the check for InAir below stops the test.
    size_t Top = 0;
    for (size_t Index = 0; Index < Path.size(); ++Index)
    {
        if (Path[Index]["Location"][2] > Path[Top]["Location"][2])
        {
            Top = Index;
        }
    }
    ASSERT_TRUE(Path[Top]["InAir"]);
    EXPECT_GT(Path[Top]["Location"][2].get<double>(), StartZ + 50.0);
    // Five samples after the highest point the character must be back on the ground, so the path
    // has to continue at least that far past the jump.
    const json& Landed = Path[Top + 5];
    EXPECT_FALSE(Landed["InAir"]);
    EXPECT_NEAR(Landed["Location"][2].get<double>(), StartZ, 0.5);
}

// Each shot is spawned, heard and animated in its own step; some bounce off
// the walls and end with their life span three seconds on, some push a cube
// and end there.
TEST_F(DemoPlay, ShotsBounceOffWallsEndAfterTheirLifeSpanOrPushACubeThatMoves)
{
    const json Report = ReadReport(ReportPath());
    const json& Shots = Report["Shots"];
    ASSERT_GE(Shots.size(), 20u);
    // Sounds and montages are matched to shots by index below, so a difference in length has to
    // end the test here.
    ASSERT_EQ(Report["Sounds"].size(), Shots.size());
    ASSERT_EQ(Report["Montages"].size(), Shots.size());
    bool bBouncedOffAWallUntilItsLifeSpan = false;
    bool bPushedACubeThatMoved = false;
    for (size_t Index = 0; Index < Shots.size(); ++Index)
    {
        const json& Shot = Shots[Index];
        EXPECT_EQ(Shot["Class"], "/Script/vusk.vuskProjectile");
        // The distance of the velocity from zero is the speed, whatever the direction.
        EXPECT_NEAR(Distance(Shot["Velocity"], json::array({0, 0, 0})), 3000.0, 0.5);
        EXPECT_EQ(Report["Sounds"][Index]["Step"], Shot["Step"]);
        EXPECT_EQ(Report["Sounds"][Index]["Sound"],
                  "/Game/Human/FirstPerson/Audio/FirstPersonTemplateWeaponFire02.FirstPersonTemplateWeaponFire02");
        EXPECT_EQ(Report["Montages"][Index]["Step"], Shot["Step"]);
        EXPECT_EQ(Report["Montages"][Index]["Montage"],
                  "/Game/Human/FirstPerson/Animations/FirstPersonFire_Montage.FirstPersonFire_Montage");
        const json& End = Shot["End"];
        if (End["Reason"] == "LifeSpan")
        {
            // The demo plays 1200 steps in 20 seconds, which is 60 a second, so three seconds are
            // 180 steps.
            EXPECT_EQ(End["Step"].get<int>() - Shot["Step"].get<int>(), 180);
            for (const json& Bounce : Shot["Bounces"])
            {
                // Most shots need not meet a wall; one that bounced off one and then lived out its
                // span is enough.
                bBouncedOffAWallUntilItsLifeSpan |= StartsWith(Bounce["Against"], "Wall_");
            }
        }
        if (End["Reason"] == "Hit")
        {
            // Fatal because the next line takes the first impulse, which must exist.
            ASSERT_EQ(Shot["Impulses"].size(), 1u);
            const json& Impulse = Shot["Impulses"][0];
            EXPECT_EQ(Impulse["Step"], End["Step"]);
            // The cube that was pushed is the one in the shot's last hit, and the push falls in
            // the step in which the shot ends.
            EXPECT_EQ(Impulse["Actor"], Shot["Hits"].back()["Actor"]);
            // Finds the pushed cube by its name and checks the link from the other side: the cube
            // has to list this shot among those that hit it.
            for (const json& Cube : Report["Cubes"])
            {
                if (Cube["Name"] == Impulse["Actor"])
                {
                    EXPECT_THAT(Cube["HitBy"].get<std::vector<int>>(), testing::Contains(Shot["Shot"].get<int>()));
                    // Start and End span the whole demo, so the distance is the net movement from
                    // all the pushes on that cube.
                    bPushedACubeThatMoved |= Distance(Cube["Start"], Cube["End"]) > 50.0;
                }
            }
        }
    }
    EXPECT_TRUE(bBouncedOffAWallUntilItsLifeSpan);
    EXPECT_TRUE(bPushedACubeThatMoved);
    EXPECT_GE(Report["Cubes"].size(), 20u);
}

// The HUD's picture at the last step: the crosshair's top-left corner at the
// canvas's centre, 20 pixels down; nothing else is drawn.
TEST_F(DemoPlay, PictureShowsTheCrosshairBelowTheCentre)
{
    const FPicture Picture = FPicture::Read(PicturePath());
    ASSERT_EQ(Picture.Width, 1280);
    ASSERT_EQ(Picture.Height, 720);
    bool bCrosshairDrawn = false;
    for (int Y = 0; Y < Picture.Height; ++Y)
    {
        for (int X = 0; X < Picture.Width; ++X)
        {
            // The centre of a 1280 by 720 picture is (640, 360), and 20 pixels down gives the
            // corner (640, 380). The tile is 32 pixels each way, so it covers X 640 to 671 and Y
            // 380 to 411.
            const bool bInTile = X >= 640 && X < 672 && Y >= 380 && Y < 412;
            if (!bInTile)
            {
                // Stops at the first stray pixel; going on could report hundreds of thousands.
                ASSERT_TRUE(Picture.IsBlack(X, Y)) << X << ", " << Y;
            }
            // One pixel that is not black inside the tile is enough, since the crosshair's shape
            // is not checked here.
            bCrosshairDrawn |= bInTile && !Picture.IsBlack(X, Y);
        }
    }
    EXPECT_TRUE(bCrosshairDrawn);
}

TEST(DemoVariants, MotionControllersFireFromTheRightHandAndResetTheView)
{
    const FStagedGame Game;
    const FRunResult Result =
        Game.Run({"-InputScript=Scripts/MotionControllers", std::string("-GameMode=") + VRGameMode});
    ASSERT_EQ(Result.ExitCode, 0) << Describe(Result);
    // The report is named after the last part of the input script's name, so
    // Scripts/MotionControllers gives MotionControllers.json.
    const json Report = ReadReport(Game.Project() / "Saved" / "Reports" / "MotionControllers.json");
    EXPECT_EQ(Report["GameMode"], VRGameMode);
    EXPECT_EQ(Report["PawnClass"],
              "/Game/Human/FirstPersonCPP/Blueprints/FirstPersonCharacterVR.FirstPersonCharacterVR_C");
    // Another game mode and pawn, yet the same ten bindings in the same order.
    EXPECT_THAT(Report["Bindings"].get<std::vector<std::string>>(), ElementsAreArray(KeyboardBindings));
    EXPECT_EQ(Report["DisplayResets"], json::array({11, 301}));
    const json& Shots = Report["Shots"];
    ASSERT_EQ(Shots.size(), 4u);
    for (const json& Shot : Shots)
    {
        // From the gun in the right hand, clear of the character's capsule.
        const int Step = Shot["Step"];
        // CharacterPath holds one sample for every ten steps. The integer division picks the
        // sample at or just before the shot: step 125 would use entry 12.
        const json& Where = Report["CharacterPath"][Step / 10]["Location"];
        // Measured on the ground plane, so a difference in height alone cannot satisfy it.
        EXPECT_GT(Distance2D(Shot["Location"], Where), 55.0) << Step;
        EXPECT_NE(Shot["End"]["Reason"], "Destroyed") << Step;
    }
    EXPECT_EQ(Report["Sounds"].size(), 4u);
}

// With the mouse acting as touch the character binds its two touch events
// as well: a press of the first finger fires, as a click does, and a press
// while a touch is held does not.
TEST(DemoVariants, MouseAsTouchBindsTwelveAndFiresOnEachFirstPress)
{
    const FStagedGame Game;
    const fs::path Input = Game.Project() / "Config" / "Input.ini";
    std::string Settings = VuskTest::ReadFile(Input);
    const std::string Off = "bUseMouseForTouch=False";
    // Without this check a renamed setting would give replace a position beyond the text, which
    // throws. The change is written before Run, so the game starts with it, and only in this
    // test's own staged tree.
    ASSERT_NE(Settings.find(Off), std::string::npos);
    Settings.replace(Settings.find(Off), Off.size(), "bUseMouseForTouch=True");
    VuskTest::WriteFile(Input, Settings);
    const FRunResult Result = Game.Run({"-InputScript=Scripts/Touch"});
    ASSERT_EQ(Result.ExitCode, 0) << Describe(Result);
    const json Report = ReadReport(Game.Project() / "Saved" / "Reports" / "Touch.json");
    std::vector<std::string> Bindings = KeyboardBindings;
    // Puts the touch entries after "Action ResetVR IE_Pressed" and before the first axis, which is
    // where the report must list them.
    Bindings.insert(Bindings.begin() + 4, {"Touch IE_Pressed", "Touch IE_Released"});
    EXPECT_THAT(Report["Bindings"].get<std::vector<std::string>>(), ElementsAreArray(Bindings));
    std::vector<int> ShotSteps;
    for (const json& Shot : Report["Shots"])
    {
        ShotSteps.push_back(Shot["Step"]);
    }
    // The exact list also shows what did not fire: a press during a held touch would add a step to
    // it.
    EXPECT_THAT(ShotSteps, ElementsAreArray({21, 61, 101, 151, 241}));
}

// Two runs of the same script on the same binary, each in its own tree.
TEST(DemoVariants, TheSameScriptTwiceGivesTheSameReportAndPicture)
{
    std::vector<std::string> Reports;
    std::vector<std::string> Pictures;
    for (int Run = 0; Run < 2; ++Run)
    {
        // Made inside the loop, so the second run starts from a new tree and finds nothing that
        // the first one saved.
        const FStagedGame Game;
        const FRunResult Result = Game.Run({"-Ticks=400"});
        ASSERT_EQ(Result.ExitCode, 0) << Describe(Result);
        // Read before the iteration ends, because Game goes out of scope there.
        Reports.push_back(VuskTest::ReadFile(Game.Project() / "Saved" / "Reports" / "Demo.json"));
        Pictures.push_back(VuskTest::ReadFile(Game.Project() / "Saved" / "Screenshots" / "Demo.png"));
    }
    // Two reports without shots would be equal as well. An empty list is written as "[]", so the
    // line break after the bracket shows that there is at least one entry.
    ASSERT_THAT(Reports[0], HasSubstr("\"Shots\": [\n"));
    EXPECT_EQ(Reports[0], Reports[1]);
    // A picture that was not written reads as empty text, and two of those would pass the
    // comparison below.
    EXPECT_FALSE(Pictures[0].empty());
    EXPECT_EQ(Pictures[0], Pictures[1]);
}
} // namespace
