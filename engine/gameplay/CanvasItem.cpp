// The software rasteriser of canvas tiles.
#include "gameplay/CanvasItem.h"

#include "gameplay/CanvasImage.h"
#include "gameplay/TextureResource.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr float ByteToUnit = 1.f / 255.f;

// Rounds a value from 0 to 255.
uint8 ToByte(float Value)
{
    return static_cast<uint8>(Value + 0.5f);
}

// A tile's tint, made safe to multiply texels by: a negative or
// not-a-number channel counts as 0, and what goes past full intensity
// saturates.
class FTint
{
public:
    explicit FTint(const FLinearColor& Color)
        : R(SafeChannel(Color.R)), G(SafeChannel(Color.G)), B(SafeChannel(Color.B)), A(SafeChannel(Color.A))
    {}

    float Red(uint8 Texel) const { return Scaled(Texel, R); }
    float Green(uint8 Texel) const { return Scaled(Texel, G); }
    float Blue(uint8 Texel) const { return Scaled(Texel, B); }
    // From 0 to 1.
    float Alpha(uint8 Texel) const { return std::min(static_cast<float>(Texel) * ByteToUnit * A, 1.f); }

private:
    // Past this every non-zero texel saturates.
    static float SafeChannel(float Channel) { return Channel >= 0.f ? std::min(Channel, 255.f) : 0.f; }
    static float Scaled(uint8 Texel, float Channel) { return std::min(static_cast<float>(Texel) * Channel, 255.f); }

    float R;
    float G;
    float B;
    float A;
};

// White, the usual tint, leaves texels as they are, with nothing to scale or
// saturate.
struct FWhiteTint
{
    float Red(uint8 Texel) const { return Texel; }
    float Green(uint8 Texel) const { return Texel; }
    float Blue(uint8 Texel) const { return Texel; }
    float Alpha(uint8 Texel) const { return static_cast<float>(Texel) * ByteToUnit; }
};

template <class TTint>
FColor TintedOpaque(FColor Texel, TTint Tint)
{
    return {ToByte(Tint.Red(Texel.R)), ToByte(Tint.Green(Texel.G)), ToByte(Tint.Blue(Texel.B)), 255};
}

// Each blend writes the whole pixel in one store: byte stores may alias
// anything, which would have every value read again after each.
struct FOpaqueBlend
{
    template <class TTint>
    void operator()(FColor& Pixel, FColor Texel, TTint Tint) const
    {
        Pixel = TintedOpaque(Texel, Tint);
    }
};

struct FMaskedBlend
{
    template <class TTint>
    void operator()(FColor& Pixel, FColor Texel, TTint Tint) const
    {
        if (Tint.Alpha(Texel.A) >= 0.5f)
        {
            Pixel = TintedOpaque(Texel, Tint);
        }
    }
};

struct FTranslucentBlend
{
    template <class TTint>
    void operator()(FColor& Pixel, FColor Texel, TTint Tint) const
    {
        const FColor Under = Pixel;
        const float Alpha = Tint.Alpha(Texel.A);
        const float Keep = 1.f - Alpha;
        Pixel = {ToByte(Tint.Red(Texel.R) * Alpha + static_cast<float>(Under.R) * Keep),
                 ToByte(Tint.Green(Texel.G) * Alpha + static_cast<float>(Under.G) * Keep),
                 ToByte(Tint.Blue(Texel.B) * Alpha + static_cast<float>(Under.B) * Keep),
                 ToByte(255.f * Alpha + static_cast<float>(Under.A) * Keep)};
    }
};

// The texel index, from 0 to Count - 1, that a texture coordinate falls on;
// the texture repeats outside 0 to 1.
int32 TexelIndex(double Coordinate, int32 Count)
{
    const double Scaled = Coordinate * Count;
    if (Scaled >= 0.0 && Scaled < Count)
    {
        return static_cast<int32>(Scaled);
    }
    if (!std::isfinite(Scaled))
    {
        return 0;
    }
    const double Wrapped = Scaled - std::floor(Scaled / Count) * Count;
    return static_cast<int32>(std::clamp(std::floor(Wrapped), 0.0, static_cast<double>(Count - 1)));
}

// The first pixel whose centre lies at or past Edge, kept within 0 to Limit.
int32 FirstPixelFrom(double Edge, int32 Limit)
{
    return static_cast<int32>(std::clamp(std::ceil(Edge - 0.5), 0.0, static_cast<double>(Limit)));
}

// The tile in the image's pixels, in double precision so that large
// positions keep their fractions.
struct FTileFrame
{
    double X;
    double Y;
    double Width;
    double Height;
    double U0;
    double V0;
    double SpanU;
    double SpanV;

    static FTileFrame Of(const FCanvasTileItem& Tile)
    {
        return {Tile.Position.X,
                Tile.Position.Y,
                Tile.Size.X,
                Tile.Size.Y,
                Tile.UV0.X,
                Tile.UV0.Y,
                static_cast<double>(Tile.UV1.X) - Tile.UV0.X,
                static_cast<double>(Tile.UV1.Y) - Tile.UV0.Y};
    }

    bool IsDrawable() const
    {
        return std::isfinite(X) && std::isfinite(Y) && std::isfinite(Width) && std::isfinite(Height) && Width > 0.0 &&
               Height > 0.0;
    }
    // The texel column and row at a point given from the tile's top-left
    // corner, in pixels.
    int32 Column(double LocalX, const FTextureResource& Texture) const
    {
        return TexelIndex(U0 + LocalX / Width * SpanU, Texture.GetSizeX());
    }
    int32 Row(double LocalY, const FTextureResource& Texture) const
    {
        return TexelIndex(V0 + LocalY / Height * SpanV, Texture.GetSizeY());
    }
};

// An unturned tile covers whole runs of pixels, each row showing one texel
// row and each column one texel column, so both are worked out once.
template <class TTint, class TBlend>
void DrawAligned(const FTileFrame& Frame, const FTextureResource& Texture, TTint Tint, FCanvasImage& Image,
                 TBlend Blend)
{
    const int32 BeginX = FirstPixelFrom(Frame.X, Image.GetSizeX());
    const int32 EndX = FirstPixelFrom(Frame.X + Frame.Width, Image.GetSizeX());
    const int32 BeginY = FirstPixelFrom(Frame.Y, Image.GetSizeY());
    const int32 EndY = FirstPixelFrom(Frame.Y + Frame.Height, Image.GetSizeY());
    if (BeginX >= EndX || BeginY >= EndY)
    {
        return;
    }
    std::vector<int32> Columns(static_cast<size_t>(EndX - BeginX));
    for (int32 X = BeginX; X < EndX; ++X)
    {
        Columns[static_cast<size_t>(X - BeginX)] = Frame.Column(X + 0.5 - Frame.X, Texture);
    }
    for (int32 Y = BeginY; Y < EndY; ++Y)
    {
        const FColor* const Texels = Texture.GetRow(Frame.Row(Y + 0.5 - Frame.Y, Texture));
        FColor* const Pixels = Image.GetRow(Y) + BeginX;
        for (size_t Index = 0; Index < Columns.size(); ++Index)
        {
            Blend(Pixels[Index], Texels[Columns[Index]], Tint);
        }
    }
}

// A turned tile: each pixel of its bounding box is turned back into the
// tile's own frame, where the same coverage rule applies.
template <class TTint, class TBlend>
void DrawRotated(const FTileFrame& Frame, const FCanvasTileItem& Tile, const FTextureResource& Texture, TTint Tint,
                 FCanvasImage& Image, TBlend Blend)
{
    const double Radians = static_cast<double>(Tile.Rotation.Yaw) * (3.14159265358979323846 / 180.0);
    const double Cos = std::cos(Radians);
    const double Sin = std::sin(Radians);
    const double PivotX = Frame.X + Frame.Width * Tile.PivotPoint.X;
    const double PivotY = Frame.Y + Frame.Height * Tile.PivotPoint.Y;

    double MinX = PivotX, MaxX = PivotX, MinY = PivotY, MaxY = PivotY;
    for (const double CornerX : {Frame.X, Frame.X + Frame.Width})
    {
        for (const double CornerY : {Frame.Y, Frame.Y + Frame.Height})
        {
            const double DX = CornerX - PivotX;
            const double DY = CornerY - PivotY;
            const double X = PivotX + DX * Cos - DY * Sin;
            const double Y = PivotY + DX * Sin + DY * Cos;
            MinX = std::min(MinX, X);
            MaxX = std::max(MaxX, X);
            MinY = std::min(MinY, Y);
            MaxY = std::max(MaxY, Y);
        }
    }
    const int32 BeginX = FirstPixelFrom(MinX, Image.GetSizeX());
    const int32 EndX = FirstPixelFrom(MaxX, Image.GetSizeX());
    const int32 BeginY = FirstPixelFrom(MinY, Image.GetSizeY());
    const int32 EndY = FirstPixelFrom(MaxY, Image.GetSizeY());
    for (int32 Y = BeginY; Y < EndY; ++Y)
    {
        for (int32 X = BeginX; X < EndX; ++X)
        {
            const double DX = X + 0.5 - PivotX;
            const double DY = Y + 0.5 - PivotY;
            const double LocalX = PivotX - Frame.X + DX * Cos + DY * Sin;
            const double LocalY = PivotY - Frame.Y - DX * Sin + DY * Cos;
            if (LocalX >= 0.0 && LocalX < Frame.Width && LocalY >= 0.0 && LocalY < Frame.Height)
            {
                Blend(Image.GetPixel(X, Y), Texture.GetTexel(Frame.Column(LocalX, Texture), Frame.Row(LocalY, Texture)),
                      Tint);
            }
        }
    }
}

template <class TTint, class TBlend>
void DrawTileTinted(const FCanvasTileItem& Tile, const FTileFrame& Frame, TTint Tint, FCanvasImage& Image, TBlend Blend)
{
    if (Tile.Rotation.Yaw == 0.f)
    {
        DrawAligned(Frame, *Tile.Texture, Tint, Image, Blend);
    }
    else if (std::isfinite(Tile.Rotation.Yaw) && std::isfinite(Tile.PivotPoint.X) && std::isfinite(Tile.PivotPoint.Y))
    {
        DrawRotated(Frame, Tile, *Tile.Texture, Tint, Image, Blend);
    }
}

template <class TBlend>
void DrawTile(const FCanvasTileItem& Tile, FCanvasImage& Image, TBlend Blend)
{
    const FTileFrame Frame = FTileFrame::Of(Tile);
    if (!Frame.IsDrawable())
    {
        return;
    }
    if (Tile.LinearColor == FLinearColor::White)
    {
        DrawTileTinted(Tile, Frame, FWhiteTint{}, Image, Blend);
    }
    else
    {
        DrawTileTinted(Tile, Frame, FTint(Tile.LinearColor), Image, Blend);
    }
}
} // namespace

FCanvasTileItem::FCanvasTileItem(const FVector2D& InPosition, const FTextureResource* InTexture,
                                 const FLinearColor& InColor)
    : FCanvasItem(InPosition), Texture(InTexture)
{
    SetColor(InColor);
    if (Texture)
    {
        Size = {static_cast<float>(Texture->GetSizeX()), static_cast<float>(Texture->GetSizeY())};
    }
}

void FCanvasTileItem::Draw(FCanvasImage& Image)
{
    if (!Texture)
    {
        return;
    }
    switch (BlendMode)
    {
    case SE_BLEND_OPAQUE: DrawTile(*this, Image, FOpaqueBlend{}); break;
    case SE_BLEND_MASKED: DrawTile(*this, Image, FMaskedBlend{}); break;
    case SE_BLEND_TRANSLUCENT: DrawTile(*this, Image, FTranslucentBlend{}); break;
    }
}
