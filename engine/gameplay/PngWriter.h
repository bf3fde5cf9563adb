#pragma once

#include "core/String.h"

class FCanvasImage;

// Writes the image to Path as an 8-bit RGBA PNG, replacing any file there.
// The same pixels always give the same bytes. False when it cannot, with
// OutError naming the file and the reason (the system's own words where the
// system refused). A regular file that could not be written whole is removed.
bool SaveImageAsPng(const FCanvasImage& Image, const FString& Path, FString& OutError);
