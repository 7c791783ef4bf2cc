#include "files/editor_bitmap.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/bmp_file.h"
#include "files/replace_file.h"
#include "files_test_util.h"

namespace grabwell {
namespace {

using test::ScratchFolder;

TEST(EditorBitmap, WritesAndOverwritesTheSameFile) {
    ScratchFolder dir;
    Bitmap picture = test::ColourfulPicture(12, 7, PixelFormat::Device);
    const std::string path = WriteEditorBitmap(picture, dir.str());
    EXPECT_EQ(path, dir.str() + "~MyBitmap.Bmp");
    EXPECT_EQ(picture.pixelFormat(), PixelFormat::Bits24);
    test::ExpectSamePixels(DecodeBmp(test::ReadBytes(path)), picture);
    Bitmap second(3, 3, PixelFormat::Bits8);
    EXPECT_EQ(WriteEditorBitmap(second, dir.str()), path);
    EXPECT_EQ(DecodeBmp(test::ReadBytes(path)).width(), 3);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"~MyBitmap.Bmp"});
}

TEST(EditorBitmap, PlantedLinksAndOtherEntriesAreNeverWrittenThrough) {
    ScratchFolder dir;
    test::WriteBytes(dir / "victim", {'v'});
    std::filesystem::create_symlink(dir / "victim", dir / "~MyBitmap.Bmp");
    Bitmap picture = test::ColourfulPicture(4, 4);
    try {
        WriteEditorBitmap(picture, dir.str());
        ADD_FAILURE() << "wrote through a link";
    } catch (const FileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("symbolic link"), std::string::npos) << e.what();
    }
    EXPECT_EQ(test::ReadBytes(dir / "victim"), std::vector<std::uint8_t>{'v'});
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "~MyBitmap.Bmp"));

    ScratchFolder other;
    std::filesystem::create_directory(other / "~MyBitmap.Bmp");
    EXPECT_THROW(WriteEditorBitmap(picture, other.str()), FileWriteError);
}

TEST(EditorBitmap, AnotherUsersFileIsLeftAlone) {
    ScratchFolder dir;
    test::WriteBytes(dir / "~MyBitmap.Bmp", {'x'});
    // Root can give the file away; anyone else checks the owner test with a file they own.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((dir / "~MyBitmap.Bmp").c_str(), 65534, 65534), 0);
        Bitmap picture = test::ColourfulPicture(4, 4);
        try {
            WriteEditorBitmap(picture, dir.str());
            ADD_FAILURE() << "replaced another user's file";
        } catch (const FileWriteError& e) {
            EXPECT_NE(std::string(e.what()).find("another user"), std::string::npos) << e.what();
        }
        EXPECT_EQ(test::ReadBytes(dir / "~MyBitmap.Bmp"), std::vector<std::uint8_t>{'x'});
    } else {
        Bitmap picture = test::ColourfulPicture(4, 4);
        EXPECT_NO_THROW(WriteEditorBitmap(picture, dir.str()));
    }
}

}  // namespace
}  // namespace grabwell
