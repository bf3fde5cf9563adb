#include "gameplay/CanvasImage.h"

#include <gtest/gtest.h>

namespace
{
int32 CountNot(const FCanvasImage& Image, FColor Colour)
{
    int32 Count = 0;
    for (int32 Y = 0; Y < Image.GetSizeY(); ++Y)
    {
        for (int32 X = 0; X < Image.GetSizeX(); ++X)
        {
            Count += !(Image.GetPixel(X, Y) == Colour);
        }
    }
    return Count;
}

// A fill rewrites only the rows drawn on since the last fill of its colour;
// whatever was drawn, and wherever, every pixel has the colour after it.
TEST(CanvasImage, AFillLeavesEveryPixelItsColourWhereverItWasDrawnOn)
{
    const FColor Black{0, 0, 0, 255};
    const FColor White{255, 255, 255, 255};
    const FColor Red{255, 0, 0, 255};
    FCanvasImage Image(64, 48, Black);
    Image.GetPixel(3, 5) = Red;
    Image.GetRow(40)[63] = Red;
    Image.Fill(Black);
    EXPECT_EQ(CountNot(Image, Black), 0);
    Image.GetPixel(0, 0) = Red;
    Image.Fill(White);
    EXPECT_EQ(CountNot(Image, White), 0);
    Image.GetRow(47)[0] = Red;
    Image.GetRow(10)[10] = Red;
    Image.Fill(White);
    EXPECT_EQ(CountNot(Image, White), 0);
    Image.Reset(16, 16, Red);
    Image.GetPixel(15, 15) = Black;
    Image.Fill(Red);
    EXPECT_EQ(CountNot(Image, Red), 0);
}
} // namespace
