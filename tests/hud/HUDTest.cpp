// The HUD pass: when the engine's HUD draws, its script event ReceiveDrawHUD,
// and the crosshair HUD's crosshair, read back from the canvas's pixels.
#include "CanvasTestSupport.h"
#include "object/ClassDefinition.h"
#include "object/EngineMembers.h"
#include "object/Function.h"
#include "object/Property.h"
#include "object/Stack.h"
#include "support/TestClassPackage.h"
#include "support/vuskHUDTestAccess.h"
#include "vuskHUD.h"

#include <cstddef>
#include <iterator>
#include <utility>

using VuskTest::CoordinateTexel;
using VuskTest::CoordinateTexels;
using VuskTest::FirstPixelMismatch;

// A crosshair HUD whose class gives ReceiveDrawHUD a body, as a class made
// from content would: it keeps the sizes it is given and, when it has an
// underlay, draws it first over the middle of the canvas.
class AHUDWithDrawing : public AvuskHUD
{
    DECLARE_REFLECTED_CLASS(AHUDWithDrawing, AvuskHUD)
public:
    AHUDWithDrawing();

    static void ReceiveDrawHUDThunk(UObject* Context, FFrame& Stack, void* Result);
    static UFunction* BuildOwnReceiveDrawHUD();

    // One (SizeX, SizeY) entry for each time the event ran, in order. Tests read the number of
    // entries as the number of HUD passes that drew.
    std::vector<std::pair<int32, int32>> Received;
    // Not owned: it belongs to the texture it was taken from, which must live as long as this HUD
    // draws. Null means that the event only records its sizes.
    const FTextureResource* Underlay = nullptr;
    // The underlay's top-left corner in canvas pixels, read only when Underlay is set.
    FVector2D UnderlayPosition;
};

namespace
{
// A named array because a template argument needs an object with a name; the string literal itself
// could not be passed to TTestClassPackage.
constexpr char HUDTestsPath[] = "/Script/HUDTests";
constexpr FClassPackage HUDTestClassPackage = VuskTest::TTestClassPackage<HUDTestsPath>::Package;

// The override takes the event's parameters through the event, as a body
// that content gives it does: its property chain is the event's.
constexpr FFunctionDescriptor OwnReceiveDrawHUDDescriptor{&AsDependency<&AHUDWithDrawing::BuildReflectedClass>,
                                                          &AHUD::BuildReceiveDrawHUDFunction,
                                                          "ReceiveDrawHUD",
                                                          nullptr,
                                                          nullptr,
                                                          sizeof(FReceiveDrawHUDParms),
                                                          nullptr,
                                                          0,
                                                          EngineMemberObjectFlags,
                                                          FUNC_Native | FUNC_Event | FUNC_Public | FUNC_BlueprintEvent,
                                                          0,
                                                          0};
// Null until BuildOwnReceiveDrawHUD first runs, then the one function object that each later call
// returns.
UFunction* OwnReceiveDrawHUD = nullptr;

// The link, the native entry below and the descriptor above all spell the same name. Change them
// together, since the name is what joins the function to its thunk.
constexpr FClassFunctionLink HUDWithDrawingLinks[] = {{&AHUDWithDrawing::BuildOwnReceiveDrawHUD, "ReceiveDrawHUD"}};
constexpr FNameNativePtrPair HUDWithDrawingNatives[] = {{"ReceiveDrawHUD", &AHUDWithDrawing::ReceiveDrawHUDThunk}};
} // namespace

AHUDWithDrawing::AHUDWithDrawing() = default;

// Called through ProcessEvent only, whose frame's locals are the event's
// parameter block.
void AHUDWithDrawing::ReceiveDrawHUDThunk(UObject* Context, FFrame& Stack, void*)
{
    const auto& Parms = *reinterpret_cast<const FReceiveDrawHUDParms*>(Stack.Locals);
    auto* const HUD = static_cast<AHUDWithDrawing*>(Context);
    // Recorded before the underlay is looked at, so the count of entries is right for HUDs without
    // one too.
    HUD->Received.emplace_back(Parms.SizeX, Parms.SizeY);
    if (HUD->Underlay)
    {
        // The tile takes its size from the resource and starts out opaque, so the underlay
        // replaces the pixels it covers instead of blending with them.
        FCanvasTileItem Tile(HUD->UnderlayPosition, HUD->Underlay, FLinearColor::White);
        HUD->Canvas->DrawItem(Tile);
    }
}

UFunction* AHUDWithDrawing::BuildOwnReceiveDrawHUD()
{
    // Builds the function on the first call only. The builder fills OwnReceiveDrawHUD itself,
    // which is why its result is not assigned here.
    if (!OwnReceiveDrawHUD)
    {
        BuildFunctionFromDescriptor(OwnReceiveDrawHUD, OwnReceiveDrawHUDDescriptor);
    }
    return OwnReceiveDrawHUD;
}

IMPLEMENT_REFLECTED_CLASS(AHUDWithDrawing, HUDTestClassPackage,
                          {.FunctionLinks = HUDWithDrawingLinks, .NativeFunctions = HUDWithDrawingNatives})

namespace
{
class HUDTest : public VuskTest::CanvasTest
{
protected:
    AHUDWithDrawing* MakeHUD(UCanvas* Canvas, UTexture2D* Crosshair = nullptr)
    {
        AHUDWithDrawing* const HUD = Make<AHUDWithDrawing>();
        HUD->Canvas = Canvas;
        // Set even when Crosshair is null. The constructor has already given the HUD the texture
        // that the start-up lookup found, and a test that wants no crosshair has to replace it.
        FvuskHUDTestAccess::SetCrosshairTexture(*HUD, Crosshair);
        return HUD;
    }

    // One frame's HUD pass.
    static void RunFrame(AHUD* HUD)
    {
        // Clears the image, so it must come before the pass, or it would wipe what the pass drew.
        // It also keeps one frame's pixels out of the next. The HUD needs a canvas here; the test
        // of a HUD without one calls PostRender itself.
        HUD->Canvas->BeginFrame();
        HUD->PostRender();
    }

    // A 32 × 32 coordinate texture.
    UTexture2D* MakeCrosshair() { return MakeTexture(32, 32, CoordinateTexels(32, 32)); }
};

TEST_F(HUDTest, ReceiveDrawHUDIsAReflectedEventWithTheCanvasSize)
{
    UFunction* const Event = AHUD::GetOrRegisterClass()->FindFunctionByName(FName("ReceiveDrawHUD"));
    ASSERT_NE(Event, nullptr);
    EXPECT_EQ(Event->GetOwnerClass(), AHUD::GetOrRegisterClass());
    EXPECT_TRUE(Event->HasAnyFunctionFlags(FUNC_Event));
    EXPECT_TRUE(Event->HasAnyFunctionFlags(FUNC_BlueprintEvent));
    // The base event is only a declaration that a class may give a body. AHUDWithDrawing's
    // descriptor is the one that adds FUNC_Native.
    EXPECT_FALSE(Event->HasAnyFunctionFlags(FUNC_Native));
    EXPECT_EQ(Event->GetParmsSize(), static_cast<int32>(sizeof(FReceiveDrawHUDParms)));
    EXPECT_EQ(Event->GetNumParms(), 2);

    const char* const Names[] = {"SizeX", "SizeY"};
    const int32 Offsets[] = {offsetof(FReceiveDrawHUDParms, SizeX), offsetof(FReceiveDrawHUDParms, SizeY)};
    int32 Index = 0;
    for (UProperty* Parm = Event->GetPropertyLink(); Parm; Parm = Parm->PropertyLinkNext, ++Index)
    {
        // Stops the walk before Names and Offsets are read past their two entries, should the
        // chain be longer than the parameter count checked above.
        ASSERT_LT(Index, 2);
        EXPECT_EQ(Parm->GetName().ToUtf8(), Names[Index]);
        EXPECT_TRUE(Parm->IsA<UIntProperty>());
        EXPECT_EQ(Parm->GetOffset(), Offsets[Index]);
        EXPECT_EQ(Parm->GetSize(), 4);
    }
}

TEST_F(HUDTest, TheHUDPassDrawsOnlyWithACanvasWhileTheFlagsAllow)
{
    struct FCase
    {
        const char* Name;
        bool bCanvas;
        bool bShowHUD;
        bool bShowDebugInfo;
        bool bDraws;
    };
    const FCase Cases[] = {
        {"no canvas", false, true, false, false},
        {"HUD hidden", true, false, false, false},
        {"debug info shown", true, true, true, false},
        {"canvas, HUD shown", true, true, false, true},
    };
    // At 64 × 48 the crosshair's corner is (64 / 2, 48 / 2 + 20) = (32, 44), the pixel read below.
    // Only rows 44 to 47 of its 32 rows fit on the canvas, which is enough to tell whether it was
    // drawn.
    UCanvas* const Canvas = MakeCanvas(64, 48);
    for (const FCase& Case : Cases)
    {
        AHUDWithDrawing* const HUD = MakeHUD(Case.bCanvas ? Canvas : nullptr, MakeCrosshair());
        HUD->bShowHUD = Case.bShowHUD;
        HUD->bShowDebugInfo = Case.bShowDebugInfo;
        // The canvas is cleared directly and not through RunFrame, because in the first case the
        // HUD has none. The cases share this canvas, so without the clear a crosshair from an
        // earlier case could be taken for this one's.
        Canvas->BeginFrame();
        HUD->PostRender();

        EXPECT_EQ(HUD->Received.size(), Case.bDraws ? 1u : 0u) << Case.Name;
        // Nor is there a crosshair without the draw.
        EXPECT_EQ(Canvas->GetImage().GetPixel(32, 44) == UCanvas::ClearColor, !Case.bDraws) << Case.Name;
    }
}

TEST_F(HUDTest, TheBaseDrawRaisesReceiveDrawHUDWithTheCanvasSize)
{
    // No crosshair is given, so the event's arguments are all that this test looks at.
    AHUDWithDrawing* const HUD = MakeHUD(MakeCanvas(640, 360));
    RunFrame(HUD);
    // A second frame shows that the event is raised once for each pass, with the same size again.
    RunFrame(HUD);
    EXPECT_EQ(HUD->Received, (std::vector<std::pair<int32, int32>>{{640, 360}, {640, 360}}));
}

struct FPlacementCase
{
    const char* Name;
    int32 SizeX, SizeY;
    // The first pixel the crosshair covers.
    int32 Left, Top;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FPlacementCase. Without it a failure would print the case's raw bytes.
void PrintTo(const FPlacementCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

// An odd size puts the corner at a half pixel, drawn as it is: the first
// pixel covered is the one whose centre lies on the corner.
const FPlacementCase PlacementCases[] = {
    {"Even", 1920, 1080, 960, 560},
    {"OddHalfPixel", 1921, 1081, 960, 560},
    {"OddBelowEven", 1919, 1079, 959, 559},
};

class CrosshairPlacement : public HUDTest, public ::testing::WithParamInterface<FPlacementCase>
{};

// The corner is (SizeX / 2, SizeY / 2 + 20) in fractions, not whole pixels. 1921 × 1081 gives
// (960.5, 560.5), which is the centre of pixel (960, 560), so that pixel is the first one covered.
// 1919 × 1079 gives (959.5, 559.5) and so pixel (959, 559).
TEST_P(CrosshairPlacement, PutsTheCrosshairsTopLeftCornerAtTheCentrePlusTwentyDown)
{
    const FPlacementCase& Case = GetParam();
    UCanvas* const Canvas = MakeCanvas(Case.SizeX, Case.SizeY);
    AHUDWithDrawing* const HUD = MakeHUD(Canvas, MakeCrosshair());
    RunFrame(HUD);

    // 32 × 32 pixels from the corner show the texture one texel a pixel; the
    // rest of the canvas is untouched.
    EXPECT_EQ(FirstPixelMismatch(Canvas->GetImage(),
                                 [&](int32 X, int32 Y) {
                                     const bool bInside =
                                         X >= Case.Left && X < Case.Left + 32 && Y >= Case.Top && Y < Case.Top + 32;
                                     return bInside ? CoordinateTexel(X - Case.Left, Y - Case.Top)
                                                    : UCanvas::ClearColor;
                                 }),
              "");
}

// The case's name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, and no name twice.
INSTANTIATE_TEST_SUITE_P(CanvasSizes, CrosshairPlacement, ::testing::ValuesIn(PlacementCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(HUDTest, TheCrosshairIsBlendedTranslucentlyOverWhatReceiveDrawHUDDrew)
{
    UCanvas* const Canvas = MakeCanvas(1920, 1080);
    std::vector<FColor> Texels = CoordinateTexels(32, 32);
    // The first two texels get alpha 0 and 128 so that the top-left pixels show the blend; the
    // others stay as CoordinateTexels made them.
    Texels[0] = {255, 255, 255, 0};
    Texels[1] = {255, 255, 255, 128};
    AHUDWithDrawing* const HUD = MakeHUD(Canvas, MakeTexture(32, 32, std::move(Texels)));
    // A red square from (944, 544) to (1008, 608), under the whole crosshair.
    const FColor Red{255, 0, 0, 255};
    HUD->Underlay = MakeTexture(64, 64, std::vector<FColor>(64 * 64, Red))->GetResource();
    HUD->UnderlayPosition = {944.f, 544.f};
    RunFrame(HUD);

    const FCanvasImage& Image = Canvas->GetImage();
    EXPECT_EQ(Image.GetPixel(960, 560), Red);
    // With alpha 128/255, white over red keeps red at 255 and gives green and blue 255 × 128/255 =
    // 128. An opaque draw would give 255, and a crosshair drawn before the underlay would be gone.
    EXPECT_EQ(Image.GetPixel(961, 560), (FColor{255, 128, 128, 255}));
    EXPECT_EQ(Image.GetPixel(962, 560), CoordinateTexel(2, 0));
    EXPECT_EQ(Image.GetPixel(991, 591), CoordinateTexel(31, 31));
    // One pixel left of the crosshair and, on the next line, one pixel right of its last column
    // 991: both are still the underlay's red. Column 943 lies just outside the underlay as well.
    EXPECT_EQ(Image.GetPixel(959, 560), Red);
    EXPECT_EQ(Image.GetPixel(992, 591), Red);
    EXPECT_EQ(Image.GetPixel(943, 560), UCanvas::ClearColor);
}

TEST_F(HUDTest, WithoutTextureOrRenderResourceNoCrosshairWhileTheEventStillRuns)
{
    UCanvas* const Canvas = MakeCanvas(1920, 1080);
    // A texture object without decoded texels: it is not null, but it has no render resource yet.
    UTexture2D* const Undecoded = Make<UTexture2D>();
    // The cast gives both elements the type UTexture2D*; a plain nullptr beside Undecoded would
    // leave the list's type undeducible.
    for (UTexture2D* const Crosshair : {static_cast<UTexture2D*>(nullptr), Undecoded})
    {
        AHUDWithDrawing* const HUD = MakeHUD(Canvas, Crosshair);
        RunFrame(HUD);
        RunFrame(HUD);
        EXPECT_EQ(HUD->Received.size(), 2u);
        EXPECT_EQ(FirstPixelMismatch(Canvas->GetImage(), [](int32, int32) { return UCanvas::ClearColor; }), "");
    }

    // Drawn from the first frame in which the resource exists.
    ASSERT_TRUE(Undecoded->SetDecodedTexels(32, 32, CoordinateTexels(32, 32)));
    AHUDWithDrawing* const HUD = MakeHUD(Canvas, Undecoded);
    RunFrame(HUD);
    EXPECT_EQ(Canvas->GetImage().GetPixel(960, 560), CoordinateTexel(0, 0));
}

TEST_F(HUDTest, AHUDWhoseClassHasNoBodyForTheEventDrawsTheCrosshairAlone)
{
    UCanvas* const Canvas = MakeCanvas(1920, 1080);
    // A plain AvuskHUD, whose class leaves ReceiveDrawHUD without a body. Raising the event must
    // then do nothing, and the crosshair must still follow.
    AvuskHUD* const HUD = Make<AvuskHUD>();
    HUD->Canvas = Canvas;
    FvuskHUDTestAccess::SetCrosshairTexture(*HUD, MakeCrosshair());
    RunFrame(HUD);
    // The crosshair's last pixel: 960 + 31 and 560 + 31. The next check reads the pixel just left
    // of its first column.
    EXPECT_EQ(Canvas->GetImage().GetPixel(991, 591), CoordinateTexel(31, 31));
    EXPECT_EQ(Canvas->GetImage().GetPixel(959, 560), UCanvas::ClearColor);
}
} // namespace
