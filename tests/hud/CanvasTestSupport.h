#pragma once

// Canvases, textures and the pixels read back from them, for the HUD tests.
#include "gameplay/Canvas.h"
#include "gameplay/CanvasItem.h"
#include "gameplay/Texture2D.h"
#include "object/GarbageCollection.h"
#include "object/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const FColor& Color, std::ostream* Stream)
{
    *Stream << '{' << +Color.R << ", " << +Color.G << ", " << +Color.B << ", " << +Color.A << '}';
}

namespace VuskTest
{
// The texel at column X, row Y of a coordinate texture: every texel of a
// texture up to 36 × 36 tells where it came from.
inline FColor CoordinateTexel(int32 X, int32 Y, uint8 Alpha = 255)
{
    return {static_cast<uint8>(X * 7), static_cast<uint8>(Y * 7), 100, Alpha};
}

inline std::vector<FColor> CoordinateTexels(int32 SizeX, int32 SizeY, uint8 Alpha = 255)
{
    std::vector<FColor> Texels;
    for (int32 Y = 0; Y < SizeY; ++Y)
    {
        for (int32 X = 0; X < SizeX; ++X)
        {
            Texels.push_back(CoordinateTexel(X, Y, Alpha));
        }
    }
    return Texels;
}

// The first pixel of the image that Expected(X, Y) does not describe, as a
// message, or empty when every pixel matches.
template <class TExpected>
std::string FirstPixelMismatch(const FCanvasImage& Image, TExpected Expected)
{
    for (int32 Y = 0; Y < Image.GetSizeY(); ++Y)
    {
        for (int32 X = 0; X < Image.GetSizeX(); ++X)
        {
            const FColor Wanted = Expected(X, Y);
            if (!(Image.GetPixel(X, Y) == Wanted))
            {
                return "pixel (" + std::to_string(X) + ", " + std::to_string(Y) + ") is " +
                       ::testing::PrintToString(Image.GetPixel(X, Y)) + ", expected " +
                       ::testing::PrintToString(Wanted);
            }
        }
    }
    return {};
}

// Canvases and textures made by a test, collected when it ends.
class CanvasTest : public ::testing::Test
{
protected:
    ~CanvasTest() override
    {
        for (UObject* Object : Made)
        {
            Object->RemoveFromRoot();
            Object->MarkPendingKill();
        }
        CollectGarbage();
    }

    template <class T>
    T* Make(UClass* Class = T::GetOrRegisterClass())
    {
        T* const Object = NewObject<T>(nullptr, Class);
        Object->AddToRoot();
        Made.push_back(Object);
        return Object;
    }

    UCanvas* MakeCanvas(int32 SizeX, int32 SizeY)
    {
        UCanvas* const Canvas = Make<UCanvas>();
        Canvas->Init(SizeX, SizeY);
        return Canvas;
    }

    UTexture2D* MakeTexture(int32 SizeX, int32 SizeY, std::vector<FColor> Texels)
    {
        UTexture2D* const Texture = Make<UTexture2D>();
        EXPECT_TRUE(Texture->SetDecodedTexels(SizeX, SizeY, std::move(Texels)));
        return Texture;
    }

    // Covers the whole canvas with one colour, as an opaque tile of one texel.
    void Fill(UCanvas* Canvas, FColor Color)
    {
        const FTextureResource* const Texel = MakeTexture(1, 1, {Color})->GetResource();
        FCanvasTileItem Tile({0.f, 0.f}, Texel, FLinearColor::White);
        Tile.Size = {static_cast<float>(Canvas->SizeX), static_cast<float>(Canvas->SizeY)};
        Canvas->DrawItem(Tile);
    }

private:
    std::vector<UObject*> Made;
};
} // namespace VuskTest
