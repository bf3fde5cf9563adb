// The canvas image's PNG writer: what it writes reads back as the same
// pixels, and what it cannot write it says, naming the file and the reason.
#include "gameplay/PngWriter.h"
#include "CanvasTestSupport.h"

#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// A folder of the test's own, removed when it ends.
class PngWriter : public ::testing::Test
{
protected:
    // The process id and the test's name keep apart the folders of tests that run at the same time
    // in separate processes.
    PngWriter()
        : Folder(fs::temp_directory_path() / ("vusk-png-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::create_directories(Folder);
    }
    ~PngWriter() override { fs::remove_all(Folder); }

    FString PathOf(const std::string& Name) const { return FString(std::string_view((Folder / Name).string())); }

    fs::path Folder;
};

FCanvasImage MakeImage()
{
    FCanvasImage Image(3, 2);
    // The alphas 0, 4, 128 and 253 are there to catch a writer that drops or premultiplies alpha:
    // {0, 0, 255, 0} premultiplied would read back without its blue.
    const FColor Pixels[] = {{255, 0, 0, 255}, {0, 255, 0, 128},     {0, 0, 255, 0},
                             {1, 2, 3, 4},     {250, 251, 252, 253}, {0, 0, 0, 255}};
    for (int32 Index = 0; Index < 6; ++Index)
    {
        // Fills row by row, three pixels to a row: index 4 goes to column 4 % 3 = 1 of row 4 / 3 =
        // 1.
        Image.GetPixel(Index % 3, Index / 3) = Pixels[Index];
    }
    return Image;
}

TEST_F(PngWriter, WritesPixelsThatReadBackTheSame)
{
    const FCanvasImage Image = MakeImage();
    const FString Path = PathOf("Shot.png");
    // Over an older file, which it replaces.
    std::ofstream(Path.ToUtf8()) << "an older file, longer than the picture that replaces it";

    FString Error;
    ASSERT_TRUE(SaveImageAsPng(Image, Path, Error)) << Error.ToUtf8();

    int Width = 0, Height = 0, Channels = 0;
    // The last argument, 0, keeps the channels that the file has, so four channels give 3 × 2 × 4
    // = 24 bytes to compare.
    stbi_uc* const Read = stbi_load(Path.ToUtf8().c_str(), &Width, &Height, &Channels, 0);
    ASSERT_NE(Read, nullptr) << stbi_failure_reason();
    EXPECT_EQ(Width, 3);
    EXPECT_EQ(Height, 2);
    EXPECT_EQ(Channels, 4);
    EXPECT_EQ(std::vector<uint8>(Read, Read + 24), std::vector<uint8>(Image.GetBytes(), Image.GetBytes() + 24));
    stbi_image_free(Read);
}

TEST_F(PngWriter, TheSamePixelsGiveTheSameBytes)
{
    FString Error;
    ASSERT_TRUE(SaveImageAsPng(MakeImage(), PathOf("A.png"), Error));
    ASSERT_TRUE(SaveImageAsPng(MakeImage(), PathOf("B.png"), Error));
    auto Bytes = [](const FString& Path) {
        std::ifstream File(Path.ToUtf8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(File), {});
    };
    // The files differ in name and moment of writing, so either of these stored inside the file
    // would show here.
    EXPECT_EQ(Bytes(PathOf("A.png")), Bytes(PathOf("B.png")));
}

TEST_F(PngWriter, SaysWhichFileItCannotWriteAndWhy)
{
    struct FCase
    {
        FString Path;
        FCanvasImage Image;
        std::string Reason;
    };
    // The first two reasons are the system's own error texts; the third is the writer's, for an
    // image that has nothing to encode.
    const FCase Cases[] = {
        {PathOf("Missing/Shot.png"), MakeImage(), "No such file or directory"},
        {FString(std::string_view(Folder.string())), MakeImage(), "Is a directory"},
        {PathOf("Empty.png"), FCanvasImage(0, 0), "the image has no pixels"},
    };
    for (const FCase& Case : Cases)
    {
        FString Error;
        EXPECT_FALSE(SaveImageAsPng(Case.Image, Case.Path, Error));
        EXPECT_EQ(Error.ToUtf8(), "Cannot write the PNG file " + Case.Path.ToUtf8() + ": " + Case.Reason);
    }
    // A failed write must leave nothing behind: no parent folder made on the way and no empty
    // file.
    EXPECT_FALSE(fs::exists(Folder / "Missing"));
    EXPECT_FALSE(fs::exists(Folder / "Empty.png"));
}

TEST_F(PngWriter, SaysSoWhenTheBytesDoNotFitAndLeavesADeviceAlone)
{
    // /dev/full is a Linux device that can be opened but fails each write for lack of space, which
    // tests a failure after the opening has succeeded.
    if (!fs::is_character_file("/dev/full"))
    {
        GTEST_SKIP() << "this system has no /dev/full";
    }
    FString Error;
    EXPECT_FALSE(SaveImageAsPng(MakeImage(), FString(TEXT("/dev/full")), Error));
    EXPECT_EQ(Error.ToUtf8(), "Cannot write the PNG file /dev/full: No space left on device");
    // Clearing up after a failed write must not delete the path when it is a device and not a file
    // the writer made.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}
} // namespace
