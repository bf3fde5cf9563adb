/*
 * Encodes an image as PNG in memory, then writes the finished bytes to disk. SaveImageAsPng checks
 * the size, has stb_image_write fill a byte vector through AppendBytes, and passes that vector to
 * WriteAndClose. The file is opened only after encoding has succeeded, so a failure up to then
 * leaves an existing file as it was.
 */
#include "gameplay/PngWriter.h"

#include "gameplay/CanvasImage.h"

#include <stb_image_write.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace
{
constexpr int BytesPerPixel = 4;

void AppendBytes(void* Context, void* Data, int Size)
{
    const auto* const Bytes = static_cast<const uint8*>(Data);
    static_cast<std::vector<uint8>*>(Context)->insert(static_cast<std::vector<uint8>*>(Context)->end(), Bytes,
                                                      Bytes + Size);
}

bool Fail(FString& OutError, const FString& Path, const FString& Reason)
{
    OutError = FString::Printf(TEXT("Cannot write the PNG file %s: %s"), *Path, *Reason);
    // The fixed result lets a caller report and leave in one statement.
    return false;
}

// Writes the whole buffer, and closes the file in every case; the errno
// value of the first failure, or 0.
int WriteAndClose(std::FILE* File, const std::vector<uint8>& Bytes)
{
    errno = 0;
    int Error = 0;
    if (std::fwrite(Bytes.data(), 1, Bytes.size(), File) != Bytes.size() || std::fflush(File) != 0)
    {
        // A short write may set no errno, and 0 would read as success, so EIO stands in.
        Error = errno ? errno : EIO;
    }
    // Closing can report a write error too; it counts only when nothing failed earlier.
    if (std::fclose(File) != 0 && Error == 0)
    {
        Error = errno ? errno : EIO;
    }
    return Error;
}
} // namespace

bool SaveImageAsPng(const FCanvasImage& Image, const FString& Path, FString& OutError)
{
    if (Image.GetSizeX() <= 0 || Image.GetSizeY() <= 0)
    {
        return Fail(OutError, Path, TEXT("the image has no pixels"));
    }
    // The row stride below is the width times 4 in an int, so 536870911 pixels is the widest that
    // fits.
    if (Image.GetSizeX() > INT_MAX / BytesPerPixel)
    {
        return Fail(OutError, Path, TEXT("the image is too wide for PNG"));
    }
    std::vector<uint8> Encoded;
    if (!stbi_write_png_to_func(&AppendBytes, &Encoded, Image.GetSizeX(), Image.GetSizeY(), BytesPerPixel,
                                Image.GetBytes(), Image.GetSizeX() * BytesPerPixel))
    {
        return Fail(OutError, Path, TEXT("the image could not be encoded"));
    }

    const std::string FileName = Path.ToUtf8();
    std::FILE* const File = std::fopen(FileName.c_str(), "wb");
    if (!File)
    {
        return Fail(OutError, Path, Engine::Detail::SystemErrorText(errno));
    }
    if (const int Error = WriteAndClose(File, Encoded))
    {
        // A partial image is no picture; a device or pipe is left as it is.
        std::error_code Ignored;
        if (std::filesystem::is_regular_file(FileName, Ignored))
        {
            std::filesystem::remove(FileName, Ignored);
        }
        return Fail(OutError, Path, Engine::Detail::SystemErrorText(Error));
    }
    return true;
}
