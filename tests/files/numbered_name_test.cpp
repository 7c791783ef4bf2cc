#include "files/numbered_name.h"

#include <gtest/gtest.h>

#include "files/picture_names.h"
#include "files/picture_writer.h"
#include "files_test_util.h"

namespace grabwell {
namespace {

using test::ScratchFolder;

void touch(const std::string& path) { test::WriteBytes(path, {1}); }

TEST(NumberedName, FillsGapsFirst) {
    ScratchFolder dir;
    touch(dir / "MyPicture1.GIF");
    touch(dir / "MyPicture3.GIF");
    const std::string folder = dir.str().substr(0, dir.str().size() - 1);
    const std::string first = NextNumberedName(folder, "MyPicture", ".GIF");
    EXPECT_EQ(first, folder + "/MyPicture2.GIF");
    touch(WithLowerExtension(first));
    EXPECT_EQ(NextNumberedName(folder, "MyPicture", ".GIF"), folder + "/MyPicture4.GIF");
}

TEST(NumberedName, NamesInOtherCasesAreTaken) {
    ScratchFolder dir;
    const std::string folder = dir.str().substr(0, dir.str().size() - 1);
    touch(dir / "MyPicture1.gif");  // what the writer leaves
    touch(dir / "mypicture2.GIF");
    touch(dir / "MYPICTURE3.Gif");
    touch(dir / "MyPicture10.gif");
    EXPECT_EQ(NextNumberedName(folder, "MyPicture", ".GIF"), folder + "/MyPicture4.GIF");
}

TEST(NumberedName, OnlyTheExactNumberedNameTakesANumber) {
    ScratchFolder dir;
    const std::string folder = dir.str().substr(0, dir.str().size() - 1);
    for (const char* other :
         {"MyPicture01.gif", "MyPicture.gif", "MyPicture1x.gif", "MyPicture1.gif.bak", ".MyPicture1.gif.123.0.tmp",
          "MyPicture1", "xMyPicture1.gif", "MyPicture+1.gif", "MyPicture99999999999999999999.gif"})
        touch(dir / other);
    EXPECT_EQ(NextNumberedName(folder, "MyPicture", ".GIF"), folder + "/MyPicture1.GIF");
    touch(dir / "MyPicture1.gif");
    touch(dir / "MyPicture18446744073709551615.gif");  // a number far beyond the count
    EXPECT_EQ(NextNumberedName(folder, "MyPicture", ".GIF"), folder + "/MyPicture2.GIF");
    // A stem that ends in a digit: "Shot21" is Shot2 number 1.
    touch(dir / "Shot21.gif");
    EXPECT_EQ(NextNumberedName(folder, "Shot2", ".gif"), folder + "/Shot22.gif");
}

TEST(NumberedName, SaveAfterSaveNeverOverwrites) {
    ScratchFolder dir;
    const std::string folder = dir.str().substr(0, dir.str().size() - 1);
    Bitmap picture(8, 8, PixelFormat::Bits24);
    for (int i = 1; i <= 3; ++i) {
        picture.fill(rgbToColor(std::uint8_t(i), 0, 0));
        const auto r = WritePictureFile(NextNumberedName(folder, "MyPicture", ".BMP"), picture, false);
        ASSERT_TRUE(r.ok) << r.detail;
    }
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"MyPicture1.bmp", "MyPicture2.bmp", "MyPicture3.bmp"}));
}

TEST(NumberedName, FolderIsJoinedWithASeparatorWhateverItEndsWith) {
    ScratchFolder dir;
    EXPECT_EQ(NextNumberedName(dir.str(), "Shot", ".JPG"), dir.str() + "/Shot1.JPG");
    EXPECT_EQ(NextNumberedName(dir / "missing", "Shot", ".JPG"), dir / "missing" + "/Shot1.JPG");
}

TEST(NumberedName, UnreadableFolderIsAnError) {
    ScratchFolder dir;
    touch(dir / "plain");
    // A folder that is a file holds nothing; a folder we may not list is an error (not for root).
    EXPECT_EQ(NextNumberedName(dir / "plain", "S", ".GIF"), dir / "plain" + "/S1.GIF");
    if (::geteuid() == 0) return;  // root lists every folder
    std::filesystem::create_directory(dir / "locked");
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::none);
    EXPECT_THROW(NextNumberedName(dir / "locked", "S", ".GIF"), NumberedNameError);
}

}  // namespace
}  // namespace grabwell
