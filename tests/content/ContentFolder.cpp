/*
 * Encodes four-channel texels as a PNG in memory: the stb writer passes its output to a callback,
 * which appends it to the returned string.
 */
#include "ContentFolder.h"

#include <stb_image_write.h>

std::string VuskTest::EncodePng(int SizeX, int SizeY, const std::vector<FColor>& Texels)
{
    std::string Bytes;
    stbi_write_png_to_func([](void* Context, void* Data,
                              int Size) { static_cast<std::string*>(Context)->append(static_cast<char*>(Data), Size); },
                           &Bytes, SizeX, SizeY, 4, Texels.data(), SizeX * 4);
    return Bytes;
}
