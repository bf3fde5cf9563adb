#pragma once

#include "core/Color.h"
#include "core/Math.h"

class FCanvasImage;
class FTextureResource;

// How a drawn element's texels meet what is under them.
enum ESimpleElementBlendMode : uint8
{
    // The tinted texel replaces the pixel, which becomes fully opaque; the
    // texel's alpha is not used.
    SE_BLEND_OPAQUE = 0,
    // As opaque where the tinted texel's alpha is at least 0.5 (128 of 255
    // and up, untinted), and the pixel untouched elsewhere.
    SE_BLEND_MASKED = 1,
    // Alpha blending, the tinted texel over the pixel:
    // colour = source · a + destination · (1 − a), alpha = a + destination alpha · (1 − a).
    SE_BLEND_TRANSLUCENT = 2,
};

// Something drawn on a canvas in one call: a position, a tint and a blend.
class FCanvasItem
{
public:
    explicit FCanvasItem(const FVector2D& InPosition) : Position(InPosition) {}
    virtual ~FCanvasItem() = default;

    // Draws into the image, and never outside it.
    virtual void Draw(FCanvasImage& Image) = 0;

    void SetColor(const FLinearColor& InColor) { LinearColor = InColor; }

    FVector2D Position;
    // Multiplies each texel's colour and alpha.
    FLinearColor LinearColor = FLinearColor::White;
    ESimpleElementBlendMode BlendMode = SE_BLEND_OPAQUE;
};

// A textured rectangle, its top-left corner at Position.
//
// Which pixels it covers: a pixel is covered when its centre (X + 0.5,
// Y + 0.5) lies inside the tile, left and top edges included, right and
// bottom excluded. A position is used as it is, never rounded first: a tile
// at x = 960.5 covers the pixels from 960, one at 960.6 those from 961.
// Which texel a covered pixel shows: the nearest, at the texture
// coordinates of the pixel's centre, interpolated from UV0 at the top-left
// corner to UV1 at the bottom-right; coordinates outside 0 to 1 repeat the
// texture.
class FCanvasTileItem : public FCanvasItem
{
public:
    // The tile is the texture's own size and shows the whole texture. Without
    // a texture it has no size and draws nothing.
    FCanvasTileItem(const FVector2D& InPosition, const FTextureResource* InTexture, const FLinearColor& InColor);

    void Draw(FCanvasImage& Image) override;

    const FTextureResource* Texture;
    // In pixels.
    FVector2D Size;
    FVector2D UV0{0.f, 0.f};
    FVector2D UV1{1.f, 1.f};
    // Only the yaw turns a tile: that many degrees clockwise on screen,
    // about the pivot.
    FRotator Rotation;
    // Where the tile turns about, in fractions of its size from its top-left
    // corner: (0, 0) the corner itself, (0.5, 0.5) the middle.
    FVector2D PivotPoint{0.f, 0.f};
};
