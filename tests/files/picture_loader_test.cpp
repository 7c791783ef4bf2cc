#include "files/picture_loader.h"

#include <gtest/gtest.h>

#include "files/metafile_player.h"
#include "files/picture_errors.h"
#include "files/picture_writer.h"
#include "gif/gif_exception.h"
#include "files_test_util.h"

namespace grabwell {
namespace {

using test::ScratchFolder;

TEST(PictureLoader, WrittenPicturesLoadBack) {
    ScratchFolder dir;
    struct Case {
        const char* name;
        int tolerance;
        PixelFormat loaded;
    };
    for (const Case c : {Case{"a.bmp", 0, PixelFormat::Bits24}, Case{"a.BMP", 0, PixelFormat::Bits24},
                         Case{"a.jpg", 16, PixelFormat::Bits24}, Case{"a.jpeg", 16, PixelFormat::Bits24},
                         Case{"a.gif", 0, PixelFormat::Bits8}}) {
        // Two near colours: GIF keeps them exactly, JPEG blurs the edges by less than their distance.
        Bitmap picture(48, 32, PixelFormat::Bits24);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 48; ++x) picture.setPixel(x, y, (x / 16 + y / 16) % 2 ? 0x2040A0 : 0x3050B0);
        const Bitmap original = picture;
        const auto r = WritePictureFile(dir / c.name, picture, false);
        ASSERT_TRUE(r.ok) << r.detail;
        const Bitmap back = LoadPictureFile(r.fileName);
        EXPECT_EQ(back.pixelFormat(), c.loaded) << c.name;
        test::ExpectSamePixels(back, original, c.tolerance);
    }
}

TEST(PictureLoader, OtherExtensionsGiveTheSystemsMessage) {
    for (const char* name : {"/x/a.tif", "/x/a", "/x.bmp/a"}) {
        try {
            LoadPictureFile(name);
            ADD_FAILURE() << name;
        } catch (const PictureTypeError& e) {
            EXPECT_STREQ(e.what(), "Can Not read Picture type");
            EXPECT_EQ(e.path(), name);
        }
    }
}

TEST(PictureLoader, UnreadableFilesNameTheFileAndTheFault) {
    ScratchFolder dir;
    test::WriteBytes(dir / "bad.bmp", {'B', 'M', 1, 2});
    test::WriteBytes(dir / "bad.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 1});
    test::WriteBytes(dir / "bad.ico", {0, 0, 1, 0, 1, 0});
    test::WriteBytes(dir / "bad.emf", {1, 0, 0, 0});
    std::filesystem::create_directory(dir / "folder.bmp");
    struct Case {
        std::string path, fault;
    };
    const Case cases[] = {
        {dir / "missing.bmp", "No such file or directory"},
        {dir / "folder.bmp", "it is not a regular file"},
        {dir / "bad.bmp", "the file ends inside the file header"},
        {dir / "bad.jpg", "the JPEG data is damaged"},
        {dir / "bad.ico", "the file ends inside the icon directory"},
        {dir / "bad.emf", "the file ends inside the metafile header"},
        {dir / "missing.gif", "No such file or directory"},
    };
    for (const auto& c : cases) {
        try {
            LoadPictureFile(c.path);
            ADD_FAILURE() << c.path;
        } catch (const PictureFileError& e) {
            EXPECT_EQ(e.path(), c.path);
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
            EXPECT_NE(e.fault().find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(PictureLoader, DamagedGifKeepsTheCodecsOwnError) {
    ScratchFolder dir;
    test::WriteBytes(dir / "bad.gif", {'G', 'I', 'F', '8', '9', 'a', 1});
    EXPECT_THROW(LoadPictureFile(dir / "bad.gif"), GIFException);
    test::WriteBytes(dir / "notgif.gif", {'P', 'N', 'G', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_THROW(LoadPictureFile(dir / "notgif.gif"), GIFException);
}

TEST(PictureLoader, JpegOnEightBitScreensLoadsQuantised) {
    ScratchFolder dir;
    Bitmap picture = test::ColourfulPicture(40, 30);
    ASSERT_TRUE(WritePictureFile(dir / "a.jpg", picture, false).ok);
    const PixelFormat screen = deviceFormat();
    setDeviceFormat(PixelFormat::Bits8);
    const Bitmap b = LoadPictureFile(dir / "a.jpg");
    setDeviceFormat(screen);
    EXPECT_EQ(b.pixelFormat(), PixelFormat::Bits8);
    EXPECT_LE(b.colorTable().size(), 236u);
    setDeviceFormat(PixelFormat::Bits16);
    const Bitmap c = LoadPictureFile(dir / "a.jpg");
    setDeviceFormat(screen);
    EXPECT_EQ(c.pixelFormat(), PixelFormat::Bits24);
}

TEST(PictureLoader, MetafilesNeedAPlayer) {
    ScratchFolder dir;
    Bitmap picture = test::ColourfulPicture(10, 10);
    ASSERT_TRUE(WritePictureFile(dir / "a.emf", picture, false).ok);
    MetafilePlayer* before = CurrentMetafilePlayer();
    SetMetafilePlayer(nullptr);
    try {
        LoadPictureFile(dir / "a.emf");
        ADD_FAILURE();
    } catch (const PictureFileError& e) {
        EXPECT_NE(e.fault().find("no metafile player"), std::string::npos) << e.what();
    }
    // A player gets the file and the fitted size.
    struct Recorder : MetafilePlayer {
        int w = 0, h = 0;
        void play(std::span<const std::uint8_t>, const MetafileInfo& info, Bitmap& target) override {
            w = target.width(), h = target.height();
            EXPECT_EQ(info.width, 4000);
            target.fill(0x00FF00);
        }
    } recorder;
    SetMetafilePlayer(&recorder);
    Bitmap wide(4000, 1000, PixelFormat::Bits1);
    ASSERT_TRUE(WritePictureFile(dir / "w.wmf", wide, false).ok);
    const Bitmap b = LoadPictureFile(dir / "w.wmf");
    SetMetafilePlayer(before);
    EXPECT_EQ(recorder.w, 3560);
    EXPECT_EQ(recorder.h, 560);
    EXPECT_EQ(b.pixelFormat(), PixelFormat::Device);
    EXPECT_EQ(b.pixel(5, 5), 0x00FF00u);
}

}  // namespace
}  // namespace grabwell
