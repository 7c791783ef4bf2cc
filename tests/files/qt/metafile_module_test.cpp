// The player's module, as grabwell-cli loads it for its first metafile: the same pictures as the
// player linked in, and a clear error when the module is not where it is looked for.
#include <gtest/gtest.h>

#include "files/files_test_util.h"
#include "files/metafile_module.h"
#include "files/picture_loader.h"
#include "files/picture_writer.h"

namespace grabwell {
namespace {

using test::ScratchFolder;

const std::string kBuiltModule = std::string(GRABWELL_BINARY_DIR) + "/src/cli/" + kMetafileModuleFile;

struct ModulePlayer : ::testing::Test {
    ScratchFolder dir;
    std::unique_ptr<MetafilePlayer> player;

    void use(std::vector<std::string> places) {
        player = MakeModuleMetafilePlayer(std::move(places));
        SetMetafilePlayer(player.get());
    }
    void TearDown() override { SetMetafilePlayer(nullptr); }
};

TEST_F(ModulePlayer, OurFilesComeBackPixelForPixel) {
    use({"/nonexistent/" + std::string(kMetafileModuleFile), kBuiltModule});  // the first that loads
    for (const char* ext : {".emf", ".wmf"})
        for (PixelFormat f : {PixelFormat::Bits8, PixelFormat::Bits24, PixelFormat::Device}) {
            Bitmap picture = test::ColourfulPicture(123, 45, f);
            const Bitmap original = picture;
            const auto r = WritePictureFile(dir / (std::string("a") + ext), picture, false);
            ASSERT_TRUE(r.ok) << r.detail;
            const Bitmap back = LoadPictureFile(r.fileName);
            EXPECT_EQ(back.pixelFormat(), PixelFormat::Device);
            test::ExpectSamePixels(back, original);
        }
}

TEST_F(ModulePlayer, AMissingModuleIsTheMetafilesErrorAndOtherPicturesStillLoad) {
    const std::string missing = "/nonexistent/" + std::string(kMetafileModuleFile);
    use({missing});
    Bitmap picture = test::ColourfulPicture(20, 10, PixelFormat::Bits24);
    for (const char* name : {"a.emf", "a.bmp"}) ASSERT_TRUE(WritePictureFile(dir / name, picture, false).ok);
    try {
        LoadPictureFile(dir / "a.emf");
        FAIL() << "a metafile loaded without its player";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("the metafile player could not be loaded"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
    test::ExpectSamePixels(LoadPictureFile(dir / "a.bmp"), picture);
}

}  // namespace
}  // namespace grabwell
