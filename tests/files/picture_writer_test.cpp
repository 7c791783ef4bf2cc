#include "files/picture_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "files/metafile_format.h"
#include "files/picture_loader.h"
#include "gif/gif_image.h"
#include "files_test_util.h"

namespace grabwell {
namespace {

using test::ScratchFolder;

std::string Head(const std::string& path, std::size_t n) {
    const auto bytes = test::ReadBytes(path);
    return std::string(bytes.begin(), bytes.begin() + std::min(n, bytes.size()));
}

TEST(PictureWriter, FormatFollowsTheLowerCaseExtension) {
    ScratchFolder dir;
    struct Case {
        const char *name, *written, *magic;
    };
    const Case cases[] = {
        {"Shot.GIF", "Shot.gif", "GIF8"},   {"shot.JPG", "shot.jpg", "\xFF\xD8\xFF"},
        {"s.jpeg", "s.jpeg", "\xFF\xD8\xFF"}, {"s.Bmp", "s.bmp", "BM"},
        {"s.EMF", "s.emf", "\x01\0\0\0"},  {"s.wmf", "s.wmf", "\xD7\xCD\xC6\x9A"},
    };
    for (const auto& c : cases) {
        Bitmap picture = test::ColourfulPicture(20, 10);
        const auto r = WritePictureFile(dir / c.name, picture, false);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.detail;
        EXPECT_EQ(r.fileName, dir / c.written);
        const std::string magic(c.magic, std::string(c.name).find("EMF") != std::string::npos ? 4 : std::strlen(c.magic));
        EXPECT_EQ(Head(dir / c.written, magic.size()), magic) << c.name;
    }
    EXPECT_EQ(dir.names().size(), 6u);  // no temporary files left behind
}

TEST(PictureWriter, MetafilesAreWrittenAsEncoded) {
    // The writer sends the pixels straight from the picture: the same bytes as the encoders.
    ScratchFolder dir;
    for (PixelFormat f : {PixelFormat::Bits16, PixelFormat::Bits24, PixelFormat::Bits4}) {
        Bitmap picture = test::ColourfulPicture(21, 9, f);
        ASSERT_TRUE(WritePictureFile(dir / "a.emf", picture, false).ok);
        ASSERT_TRUE(WritePictureFile(dir / "a.wmf", picture, false).ok);
        EXPECT_EQ(test::ReadBytes(dir / "a.emf"), EncodeEmf(picture));
        EXPECT_EQ(test::ReadBytes(dir / "a.wmf"), EncodePlaceableWmf(picture));
    }
}

TEST(PictureWriter, IconAndUnknownExtensionsAreRefused) {
    ScratchFolder dir;
    Bitmap picture = test::ColourfulPicture(4, 4);
    for (const char* name : {"a.ico", "a.ICO", "a.tif", "noextension"}) {
        const auto r = WritePictureFile(dir / name, picture, false);
        EXPECT_FALSE(r.ok) << name;
        EXPECT_EQ(r.message, "Invalid Picture Type");
    }
    EXPECT_TRUE(dir.names().empty());
}

TEST(PictureWriter, BitmapKeepsThePictureFormatAndDeviceBecomes24Bits) {
    ScratchFolder dir;
    struct Case {
        PixelFormat format;
        int fileBits;
    };
    for (const Case c : {Case{PixelFormat::Device, 24}, Case{PixelFormat::Bits8, 8}, Case{PixelFormat::Bits1, 1},
                         Case{PixelFormat::Bits15, 16}, Case{PixelFormat::Bits32, 32}}) {
        Bitmap picture = test::ColourfulPicture(9, 5, c.format);
        const Bitmap before = picture;
        ASSERT_TRUE(WritePictureFile(dir / "a.bmp", picture, false).ok);
        const auto bytes = test::ReadBytes(dir / "a.bmp");
        EXPECT_EQ(readU16(&bytes[28]), c.fileBits);
        if (c.format == PixelFormat::Device) {
            EXPECT_EQ(picture.pixelFormat(), PixelFormat::Bits24);
        }
        const Bitmap back = LoadPictureFile(dir / "a.bmp");
        test::ExpectSamePixels(back, before);
        if (c.format == PixelFormat::Bits8) {
            EXPECT_EQ(back.colorTable(), before.colorTable());
        }
    }
}

TEST(PictureWriter, GifTransparencyMarksWhiteForThisWriteOnly) {
    ScratchFolder dir;
    for (bool transparent : {true, false}) {
        Bitmap picture = test::ColourfulPicture(16, 8);
        picture.setPixel(3, 2, clWhite);
        picture.setTransparent(false);
        picture.setTransparentColor(0x123456);
        ASSERT_TRUE(WritePictureFile(dir / "t.gif", picture, transparent).ok);
        EXPECT_FALSE(picture.transparent());
        EXPECT_EQ(picture.transparentColor(), 0x123456u);
        TGIFImage gif;
        gif.LoadFromFile(dir / "t.gif");
        ASSERT_EQ(gif.Images().size(), 1u);
        const TGIFSubImage& frame = *gif.Images()[0];
        EXPECT_EQ(frame.Transparent(), transparent);
        if (transparent) {
            EXPECT_EQ(frame.Data[2 * 16 + 3], frame.TransparentIndex());
        }
    }
    // A picture that carries its own mark keeps it.
    Bitmap marked = test::ColourfulPicture(4, 4);
    marked.setTransparent(true);
    ASSERT_TRUE(WritePictureFile(dir / "m.gif", marked, false).ok);
    EXPECT_TRUE(marked.transparent());
}

// The old file must survive every failed write, and nothing else may appear in its folder.
void ExpectUntouched(const ScratchFolder& dir, const std::vector<std::string>& names, const std::string& keep,
                     const std::vector<std::uint8_t>& content) {
    EXPECT_EQ(dir.names(), names);
    EXPECT_EQ(test::ReadBytes(keep), content);
}

TEST(PictureWriter, FailedWritesLeaveTheFolderAsItWas) {
    ScratchFolder dir;
    const std::vector<std::uint8_t> old = {'o', 'l', 'd'};
    test::WriteBytes(dir / "keep.bmp", old);
    std::filesystem::create_directory(dir / "sub.bmp");
    const auto names = dir.names();
    Bitmap picture = test::ColourfulPicture(300, 200);
    for (const std::string& target : {dir / "missing/a.bmp", dir / "sub.bmp", std::string("/proc/version.jpg")}) {
        const auto r = WritePictureFile(target, picture, false);
        EXPECT_FALSE(r.ok) << target;
        EXPECT_EQ(r.message, "Invalid Picture Type");
        EXPECT_FALSE(r.detail.empty());
    }
    ExpectUntouched(dir, names, dir / "keep.bmp", old);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "sub.bmp"));
}

TEST(PictureWriter, DeviceTargetsAreNeverReplaced) {
    Bitmap picture = test::ColourfulPicture(8, 8);
    struct stat before {};
    ASSERT_EQ(::stat("/dev/null", &before), 0);
    // /dev/null has no extension: refused; the same device under a picture name must not be
    // replaced by a file either (it is a character device, not a picture).
    EXPECT_FALSE(WritePictureFile("/dev/null", picture, false).ok);
    ScratchFolder dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.bmp").c_str(), 0600), 0);
    EXPECT_FALSE(WritePictureFile(dir / "pipe.bmp", picture, false).ok);
    struct stat after {};
    ASSERT_EQ(::lstat((dir / "pipe.bmp").c_str(), &after), 0);
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"pipe.bmp"});
}

TEST(PictureWriter, FullDiskKeepsTheOldFile) {
    // A file size limit makes every write beyond 4 KiB fail as a full disk would, even for root.
    ScratchFolder dir;
    const std::vector<std::uint8_t> old(100, 7);
    for (const char* name : {"old.bmp", "old.jpg", "old.gif", "old.emf", "old.wmf"}) {
        test::WriteBytes(dir / name, old);
        const auto names = dir.names();
        const pid_t child = ::fork();
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            Bitmap picture = test::ColourfulPicture(200, 200);
            const auto r = WritePictureFile(dir / name, picture, false);
            ::_exit(!r.ok && r.message == std::string("Invalid Picture Type") ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name;
        ExpectUntouched(dir, names, dir / name, old);
    }
}

TEST(PictureWriter, ReadOnlyFolderIsRefused) {
    // Root writes into folders without write permission; /proc refuses new files even to root.
    ScratchFolder dir;
    std::string folder = "/proc/";
    std::vector<std::uint8_t> old;
    if (::geteuid() != 0) {
        std::filesystem::create_directory(dir / "ro");
        old = {1, 2, 3};
        test::WriteBytes(dir / "ro/a.gif", old);
        std::filesystem::permissions(dir / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        folder = dir / "ro/";
    }
    Bitmap picture = test::ColourfulPicture(8, 8);
    const auto r = WritePictureFile(folder + "a.gif", picture, false);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Invalid Picture Type");
    EXPECT_NE(r.detail.find("Can not create a file in the folder of " + folder + "a.gif"), std::string::npos) << r.detail;
    if (!old.empty()) {
        EXPECT_EQ(test::ReadBytes(folder + "a.gif"), old);
    }
    EXPECT_FALSE(std::filesystem::exists("/proc/a.gif"));
}

TEST(PictureWriter, ReplacingKeepsPermissionsAndWritesThroughALink) {
    ScratchFolder dir;
    test::WriteBytes(dir / "a.bmp", {1});
    ::chmod((dir / "a.bmp").c_str(), 0640);
    std::filesystem::create_symlink(dir / "a.bmp", dir / "link.bmp");
    Bitmap picture = test::ColourfulPicture(8, 8);
    ASSERT_TRUE(WritePictureFile(dir / "link.bmp", picture, false).ok);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.bmp"));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "a.bmp").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_GT(st.st_size, 100);
}

}  // namespace
}  // namespace grabwell
