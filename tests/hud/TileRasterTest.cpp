// The software canvas's tiles, read back from the canvas's pixels: the blend
// modes and the tint, which pixels a tile covers at fractional positions and
// at the canvas's edges, texture coordinates and turning.
#include "CanvasTestSupport.h"

#include <cmath>
#include <limits>

using VuskTest::CoordinateTexel;
using VuskTest::CoordinateTexels;
using VuskTest::FirstPixelMismatch;

namespace
{
// Every ordered comparison with NaN is false, so a range check written as "reject if below or
// above" lets it through.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

struct FBlendCase
{
    const char* Name;
    ESimpleElementBlendMode BlendMode;
    FColor Texel;
    FLinearColor Tint;
    FColor Background;
    // Alpha is 255 in every case, whatever the texel's or the tint's alpha was: the canvas stays
    // opaque.
    FColor Expected;
};

void PrintTo(const FBlendCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

// The tint multiplies the texel before the mode applies: 200 × 0.5, 100 × 1 and 50 × 2 all give
// 100. Masked keeps a pixel from half alpha up: 128/255 = 0.502 stays, while 127/255 = 0.498 and a
// tint of 0.4 are dropped. Translucent adds texel × a to background × (1 - a): with a = 128/255,
// red over blue gives 128 and 127. Results are rounded, so 255 × 0.5 = 127.5 becomes 128.
const FBlendCase BlendCases[] = {
    {"OpaqueReplacesAndIgnoresAlpha",
     SE_BLEND_OPAQUE,
     {10, 20, 30, 0},
     FLinearColor::White,
     {200, 200, 200, 255},
     {10, 20, 30, 255}},
    {"OpaqueTinted", SE_BLEND_OPAQUE, {200, 100, 50, 255}, {0.5f, 1.f, 2.f, 1.f}, {0, 0, 0, 255}, {100, 100, 100, 255}},
    // Past full intensity saturates; below zero and not-a-number give nothing.
    {"OpaqueTintOutOfRange",
     SE_BLEND_OPAQUE,
     {200, 100, 50, 255},
     {-1.f, 10.f, NaN, 1.f},
     {9, 9, 9, 255},
     {0, 255, 0, 255}},
    {"MaskedKeepsHalfAlpha",
     SE_BLEND_MASKED,
     {10, 20, 30, 128},
     FLinearColor::White,
     {200, 200, 200, 255},
     {10, 20, 30, 255}},
    {"MaskedDropsJustBelowHalf",
     SE_BLEND_MASKED,
     {10, 20, 30, 127},
     FLinearColor::White,
     {200, 200, 200, 255},
     {200, 200, 200, 255}},
    {"MaskedTintAlphaCounts",
     SE_BLEND_MASKED,
     {10, 20, 30, 255},
     {1.f, 1.f, 1.f, 0.4f},
     {200, 200, 200, 255},
     {200, 200, 200, 255}},
    {"TranslucentHalf",
     SE_BLEND_TRANSLUCENT,
     {255, 0, 0, 128},
     FLinearColor::White,
     {0, 0, 255, 255},
     {128, 0, 127, 255}},
    {"TranslucentClearTexel",
     SE_BLEND_TRANSLUCENT,
     {255, 0, 0, 0},
     FLinearColor::White,
     {0, 0, 255, 255},
     {0, 0, 255, 255}},
    {"TranslucentSolidTexel",
     SE_BLEND_TRANSLUCENT,
     {255, 0, 0, 255},
     FLinearColor::White,
     {0, 0, 255, 255},
     {255, 0, 0, 255}},
    {"TranslucentTintAlpha",
     SE_BLEND_TRANSLUCENT,
     {255, 255, 255, 255},
     {1.f, 1.f, 1.f, 0.5f},
     {0, 0, 0, 255},
     {128, 128, 128, 255}},
    // a = 64/255: 100a + 40(1 - a) = 55.06, 100a + 80(1 - a) = 84.98, 100a + 120(1 - a) = 114.98.
    {"TranslucentTintedColour",
     SE_BLEND_TRANSLUCENT,
     {200, 200, 200, 64},
     {0.5f, 0.5f, 0.5f, 1.f},
     {40, 80, 120, 255},
     {55, 85, 115, 255}},
};

class TileBlend : public VuskTest::CanvasTest, public ::testing::WithParamInterface<FBlendCase>
{};

TEST_P(TileBlend, GivesThePixelItsBlendedValue)
{
    const FBlendCase& Case = GetParam();
    UCanvas* const Canvas = MakeCanvas(1, 1);
    // The background goes in first, since the masked and translucent results depend on what is
    // already there. One pixel is enough, as each case concerns a single blend.
    Fill(Canvas, Case.Background);

    FCanvasTileItem Tile({0.f, 0.f}, MakeTexture(1, 1, {Case.Texel})->GetResource(), Case.Tint);
    // Set after construction because an item starts out opaque.
    Tile.BlendMode = Case.BlendMode;
    Canvas->DrawItem(Tile);

    EXPECT_EQ(Canvas->GetImage().GetPixel(0, 0), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, TileBlend, ::testing::ValuesIn(BlendCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A 4 × 4 coordinate texture drawn opaque on a 16 × 16 canvas: the pixels in
// [BeginX, EndX) × [BeginY, EndY) show it from texel (FirstTexelX,
// FirstTexelY) on, one texel a pixel, and every other pixel is untouched.
struct FCoverageCase
{
    const char* Name;
    FVector2D Position;
    // Ends are exclusive, and equal ends mean that nothing is drawn.
    int32 BeginX, EndX, BeginY, EndY;
    // Above zero when the tile hangs over the left or top edge. At x = -2 two columns are cut off
    // and pixel 0 shows texel 2; at x = -0.5 the centre of pixel 0 is 0.5 - (-0.5) = 1 into the
    // tile, hence texel 1.
    int32 FirstTexelX = 0, FirstTexelY = 0;
};

void PrintTo(const FCoverageCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

// A pixel is covered when its centre is at or past the tile's near edge and before its far edge.
// At 2.4 the tile spans 2.4 to 6.4 and takes the centres 2.5 to 5.5, pixels 2 to 5; at 2.6 the
// centre 2.5 is out and 6.5 is in, pixels 3 to 6. At y = -3.6 the tile ends at 0.4, short of the
// first centre. The last three positions do not fit an int32, and converting such a float is
// undefined in C++, so they must be caught before they become pixel indices.
const FCoverageCase CoverageCases[] = {
    {"WholePixels", {2.f, 3.f}, 2, 6, 3, 7},
    {"BelowHalf", {2.4f, 3.4f}, 2, 6, 3, 7},
    // The first pixel's centre lies on the tile's edge, which is inside.
    {"ExactlyHalf", {2.5f, 3.5f}, 2, 6, 3, 7},
    {"AboveHalf", {2.6f, 3.6f}, 3, 7, 4, 8},
    {"OffTheLeftEdge", {-2.f, 3.f}, 0, 2, 3, 7, 2, 0},
    {"OffTheLeftEdgeByHalf", {-0.5f, 3.f}, 0, 3, 3, 7, 1, 0},
    {"OffTheRightEdge", {14.f, 3.f}, 14, 16, 3, 7},
    {"OffTheTopEdge", {2.f, -3.f}, 2, 6, 0, 1, 0, 3},
    {"OffTheBottomEdge", {2.f, 15.f}, 2, 6, 15, 16},
    {"OffTwoEdges", {13.5f, -1.5f}, 13, 16, 0, 2, 0, 2},
    {"PastTheRightEdge", {16.f, 3.f}, 0, 0, 0, 0},
    {"PastTheLeftEdge", {-4.f, 3.f}, 0, 0, 0, 0},
    {"AboveTheTop", {2.f, -3.6f}, 0, 0, 0, 0},
    {"BelowTheBottom", {2.f, 15.6f}, 0, 0, 0, 0},
    {"FarAway", {1e30f, -1e30f}, 0, 0, 0, 0},
    {"NotANumber", {NaN, 3.f}, 0, 0, 0, 0},
    {"Infinite", {2.f, -Infinity}, 0, 0, 0, 0},
};

class TileCoverage : public VuskTest::CanvasTest, public ::testing::WithParamInterface<FCoverageCase>
{};

TEST_P(TileCoverage, CoversThePixelsWhoseCentresLieInside)
{
    const FCoverageCase& Case = GetParam();
    UCanvas* const Canvas = MakeCanvas(16, 16);
    FCanvasTileItem Tile(Case.Position, MakeTexture(4, 4, CoordinateTexels(4, 4))->GetResource(), FLinearColor::White);
    Canvas->DrawItem(Tile);

    // Compares the whole canvas, so a stray pixel outside the expected range fails as surely as a
    // missing one inside it.
    EXPECT_EQ(FirstPixelMismatch(Canvas->GetImage(),
                                 [&](int32 X, int32 Y) {
                                     const bool bInside =
                                         X >= Case.BeginX && X < Case.EndX && Y >= Case.BeginY && Y < Case.EndY;
                                     return bInside ? CoordinateTexel(Case.FirstTexelX + X - Case.BeginX,
                                                                      Case.FirstTexelY + Y - Case.BeginY)
                                                    : UCanvas::ClearColor;
                                 }),
              "");
}

INSTANTIATE_TEST_SUITE_P(Positions, TileCoverage, ::testing::ValuesIn(CoverageCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

using TileItem = VuskTest::CanvasTest;

TEST_F(TileItem, TakesItsSizeFromTheTextureAndStartsOpaqueAndUnturned)
{
    UTexture2D* const Texture = MakeTexture(3, 5, CoordinateTexels(3, 5));
    const FCanvasTileItem Tile({1.5f, 2.5f}, Texture->GetResource(), {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(Tile.Position, (FVector2D{1.5f, 2.5f}));
    EXPECT_EQ(Tile.Size, (FVector2D{3.f, 5.f}));
    EXPECT_EQ(Tile.UV0, (FVector2D{0.f, 0.f}));
    EXPECT_EQ(Tile.UV1, (FVector2D{1.f, 1.f}));
    EXPECT_EQ(Tile.LinearColor, (FLinearColor{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(Tile.BlendMode, SE_BLEND_OPAQUE);
    EXPECT_EQ(Tile.Rotation, FRotator::ZeroRotator);
    // These pin the enumerators' numbers, so reordering the enumeration fails here.
    EXPECT_EQ(static_cast<int>(SE_BLEND_OPAQUE), 0);
    EXPECT_EQ(static_cast<int>(SE_BLEND_MASKED), 1);
    EXPECT_EQ(static_cast<int>(SE_BLEND_TRANSLUCENT), 2);
}

TEST_F(TileItem, TextureCoordinatesPickPartOfTheTextureAndRepeatPastOne)
{
    UCanvas* const Canvas = MakeCanvas(8, 4);
    FCanvasTileItem Tile({0.f, 0.f}, MakeTexture(4, 4, CoordinateTexels(4, 4))->GetResource(), FLinearColor::White);

    // The right half of the texture stretched over 8 pixels: two a texel.
    Tile.Size = {8.f, 4.f};
    // UV1 is still (1, 1), so U runs from 0.5 to 1, which is 2 texels over 8 pixels. Pixel 5 has
    // its centre at 5.5: U = 0.5 + 0.5 × 5.5 / 8 = 0.84375, times 4 is 3.375, hence texel 3 = 2 +
    // 5 / 4.
    Tile.UV0 = {0.5f, 0.f};
    Canvas->DrawItem(Tile);
    EXPECT_EQ(FirstPixelMismatch(Canvas->GetImage(), [](int32 X, int32 Y) { return CoordinateTexel(2 + X / 4, Y); }),
              "");

    // The texture twice across.
    Tile.UV0 = {0.f, 0.f};
    // U now runs to 2 and only its fraction counts: pixel 5 has U = 2 × 5.5 / 8 = 1.375, and 0.375
    // × 4 = 1.5 is texel 1 = 5 % 4.
    Tile.UV1 = {2.f, 1.f};
    // No new frame is needed: the opaque tile covers the whole canvas and replaces the first
    // drawing.
    Canvas->DrawItem(Tile);
    EXPECT_EQ(FirstPixelMismatch(Canvas->GetImage(), [](int32 X, int32 Y) { return CoordinateTexel(X % 4, Y); }), "");
}

TEST_F(TileItem, TurnsClockwiseAboutItsPivot)
{
    // A 4 × 2 tile at (4, 4) turned a quarter about its middle (6, 5) stands
    // 2 wide and 4 high, its top-left texel at the top right.
    UCanvas* const Canvas = MakeCanvas(12, 12);
    FCanvasTileItem Tile({4.f, 4.f}, MakeTexture(4, 2, CoordinateTexels(4, 2))->GetResource(), FLinearColor::White);
    // The middle component, the yaw, is the one that turns a tile in the canvas's plane, in
    // degrees.
    Tile.Rotation = {0.f, 90.f, 0.f};
    // A fraction of the tile's size, not pixels: 4 + 0.5 × 4 = 6 and 4 + 0.5 × 2 = 5.
    Tile.PivotPoint = {0.5f, 0.5f};
    Canvas->DrawItem(Tile);

    EXPECT_EQ(FirstPixelMismatch(Canvas->GetImage(),
                                 [](int32 X, int32 Y) {
                                     const bool bInside = X >= 5 && X < 7 && Y >= 3 && Y < 7;
                                     // The texture's columns now run down and its rows run
                                     // leftwards: pixel (6, 3) shows texel (0, 0) and pixel (5, 6)
                                     // shows the last one, (3, 1). A turn the other way would put
                                     // texel (0, 0) at the bottom left.
                                     return bInside ? CoordinateTexel(Y - 3, 6 - X) : UCanvas::ClearColor;
                                 }),
              "");
}

TEST_F(TileItem, WithoutTextureOrSizeDrawsNothing)
{
    UCanvas* const Canvas = MakeCanvas(4, 4);
    FCanvasTileItem Untextured({0.f, 0.f}, nullptr, FLinearColor::White);
    EXPECT_EQ(Untextured.Size, (FVector2D{0.f, 0.f}));
    // The size is given by hand so that only the missing texture can stop the draw; the
    // constructor had left it at zero.
    Untextured.Size = {4.f, 4.f};
    Canvas->DrawItem(Untextured);

    FCanvasTileItem Flat({0.f, 0.f}, MakeTexture(1, 1, {{255, 255, 255, 255}})->GetResource(), FLinearColor::White);
    Flat.Size = {4.f, 0.f};
    Canvas->DrawItem(Flat);
    // A negative width draws nothing; it does not mirror the tile.
    Flat.Size = {-4.f, 4.f};
    Canvas->DrawItem(Flat);

    // One check serves for all three draws, since none of them may leave a mark.
    EXPECT_EQ(FirstPixelMismatch(Canvas->GetImage(), [](int32, int32) { return UCanvas::ClearColor; }), "");
}

using CanvasFrame = VuskTest::CanvasTest;

TEST_F(CanvasFrame, InitSizesTheCanvasAndEachFrameStartsClear)
{
    UCanvas* const Canvas = MakeCanvas(5, 3);
    EXPECT_EQ(Canvas->SizeX, 5);
    EXPECT_EQ(Canvas->SizeY, 3);
    EXPECT_EQ(Canvas->ClipX, 5.f);
    EXPECT_EQ(Canvas->ClipY, 3.f);
    EXPECT_EQ(Canvas->GetImage().GetSizeX(), 5);
    EXPECT_EQ(Canvas->GetImage().GetSizeY(), 3);

    Fill(Canvas, {1, 2, 3, 255});
    // Both the pixels and the clip are changed first, so that BeginFrame has something to put
    // back.
    Canvas->ClipX = 2.f;
    Canvas->BeginFrame();
    EXPECT_EQ(Canvas->ClipX, 5.f);
    EXPECT_EQ(FirstPixelMismatch(Canvas->GetImage(), [](int32, int32) { return UCanvas::ClearColor; }), "");

    // No size is no pixels, and drawing on it touches nothing.
    Canvas->Init(-1, 4);
    // The negative width becomes 0, so code that reads SizeX never meets a value below zero.
    EXPECT_EQ(Canvas->SizeX, 0);
    EXPECT_EQ(Canvas->GetImage().GetSizeX(), 0);
    // Nothing is checked afterwards: the call itself must cope with an image that has no pixels.
    Fill(Canvas, {1, 2, 3, 255});
}

using DecodedTexture = VuskTest::CanvasTest;

TEST_F(DecodedTexture, HasNoResourceUntilItsImageHasDecoded)
{
    UTexture2D* const Texture = Make<UTexture2D>();
    EXPECT_EQ(Texture->GetResource(), nullptr);
    EXPECT_EQ(Texture->GetSizeX(), 0);

    // Texels that do not match the size are refused, and change nothing.
    EXPECT_FALSE(Texture->SetDecodedTexels(2, 2, CoordinateTexels(2, 1)));
    // No texels do match 0 × 0, so this has to be refused for its size, not its count.
    EXPECT_FALSE(Texture->SetDecodedTexels(0, 0, {}));
    // Here -2 × -1 = 2 equals the number of texels given, so comparing the product alone would
    // accept it; the signs have to be checked too.
    EXPECT_FALSE(Texture->SetDecodedTexels(-2, -1, CoordinateTexels(2, 1)));
    EXPECT_EQ(Texture->GetResource(), nullptr);

    ASSERT_TRUE(Texture->SetDecodedTexels(2, 3, CoordinateTexels(2, 3)));
    ASSERT_NE(Texture->GetResource(), nullptr);
    EXPECT_EQ(Texture->GetSizeX(), 2);
    EXPECT_EQ(Texture->GetSizeY(), 3);
    EXPECT_EQ(Texture->GetResource()->GetTexel(1, 2), CoordinateTexel(1, 2));

    // A refusal after a success keeps the earlier image, so the size is still that of the 2 × 3
    // one.
    EXPECT_FALSE(Texture->SetDecodedTexels(4, 4, CoordinateTexels(1, 1)));
    EXPECT_EQ(Texture->GetSizeX(), 2);
}
} // namespace
