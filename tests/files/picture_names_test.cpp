#include "files/picture_names.h"

#include <gtest/gtest.h>

namespace grabwell {
namespace {

TEST(PictureNames, ExtensionNameAndFolder) {
    struct Case {
        const char *path, *ext, *name, *folder;
    };
    const Case cases[] = {
        {"/home/u/shot.GIF", ".GIF", "shot", "/home/u/"},
        {"/home/u/shot", "", "shot", "/home/u/"},
        {"/home/u.d/shot", "", "shot", "/home/u.d/"},  // a dot in the folder is no extension
        {"shot.tar.gz", ".gz", "shot.tar", ""},
        {"/tmp//MyPicture1.GIF", ".GIF", "MyPicture1", "/tmp//"},
        {"/a/b/", "", "", "/a/b/"},
        {"a:b.jpg", ".jpg", "a:b", ""},  // ":" is an ordinary character here
        {".hidden", ".hidden", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtensionOf(c.path), c.ext) << c.path;
        EXPECT_EQ(NameWithoutExtension(c.path), c.name) << c.path;
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
    }
    EXPECT_EQ(WithLowerExtension("/Pics/Shot.GIF"), "/Pics/Shot.gif");
    EXPECT_EQ(WithLowerExtension("/PICS.X/Shot.JpEg"), "/PICS.X/Shot.jpeg");
}

TEST(PictureNames, ComposeSaveNameByFilterIndex) {
    struct Case {
        const char* chosen;
        int index;
        const char* defaultExt;
        const char* composed;
    };
    const Case cases[] = {
        {"/p/shot.tif", kFilterAll, ".JPG", "/p/shot.JPG"},
        {"/p/shot.tiff", kFilterAll, ".GIF", "/p/shot.GIF"},
        {"/p/shot.PNG", kFilterAll, ".GIF", "/p/shot.png"},  // PNG is written too: the name keeps it
        {"/p/Shot.GIF", kFilterAll, ".BMP", "/p/Shot.gif"},
        {"/p/shot.ico", kFilterAll, ".EMF", "/p/shot.EMF"},  // ".ico" is replaced under "All"
        {"/p/shot", kFilterAll, ".WMF", "/p/shot.WMF"},
        {"/p/shot.JPEG", kFilterAll, ".GIF", "/p/shot.jpeg"},
        {"/p/shot.bmp", kFilterJpg, ".GIF", "/p/shot.jpg"},
        {"/p/shot", kFilterGif, ".BMP", "/p/shot.gif"},
        {"/p/shot.gif", kFilterJpeg, ".GIF", "/p/shot.jpeg"},
        {"/p/shot.gif", kFilterBmp, ".GIF", "/p/shot.bmp"},
        {"/p/shot.gif", kFilterIco, ".GIF", "/p/shot.ico"},
        {"/p/shot.gif", kFilterEmf, ".GIF", "/p/shot.emf"},
        {"/p/shot.gif", kFilterWmf, ".GIF", "/p/shot.wmf"},
        {"/p/shot.gif", kFilterPng, ".BMP", "/p/shot.png"},
        {"/p/shot.gif", kFilterPng + 1, ".BMP", "/p/shot.gif"},  // no such entry
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposeSaveName(c.chosen, c.index, c.defaultExt), c.composed) << c.chosen << " " << c.index;
}

TEST(PictureNames, FilterTextsListTheDefaultFirst) {
    const std::string rest =
        "|GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp"
        "|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf|PNG Image (*.png)|*.png";
    EXPECT_EQ(
        *SaveFilterText(".GIF"),
        "All (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png)|*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png" +
            rest);
    EXPECT_EQ(
        *SaveFilterText(".WMF"),
        "All (*.wmf;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.gif;*.png)|*.wmf;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.gif;*.png" +
            rest);
    EXPECT_EQ(
        *SaveFilterText(".JPEG"),
        "All (*.jpeg;*.jpg;*.gif;*.bmp;*.ico;*.emf;*.wmf;*.png)|*.jpeg;*.jpg;*.gif;*.bmp;*.ico;*.emf;*.wmf;*.png" +
            rest);
    EXPECT_EQ(
        *SaveFilterText(".EMF"),
        "All (*.emf;*.jpg;*.jpeg;*.bmp;*.ico;*.gif;*.wmf;*.png)|*.emf;*.jpg;*.jpeg;*.bmp;*.ico;*.gif;*.wmf;*.png" +
            rest);
    EXPECT_EQ(
        *SaveFilterText(".PNG"),
        "All (*.png;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.gif)|*.png;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.gif" +
            rest);
    for (const char* ext : {".GIF", ".JPG", ".JPEG", ".BMP", ".EMF", ".WMF", ".PNG"}) {
        const std::string text = *SaveFilterText(ext);
        EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 17) << ext;  // nine entries
        const std::string lower = "*" + std::string(ext).substr(1);
        std::string pattern = "All (*.";
        for (char c : std::string(ext).substr(1)) pattern += char(std::tolower(c));
        EXPECT_EQ(text.rfind(pattern, 0), 0u) << ext;
        EXPECT_EQ(text.substr(text.size() - rest.size()), rest) << ext;
    }
    EXPECT_FALSE(SaveFilterText(".gif").has_value());  // compared exactly
    EXPECT_FALSE(SaveFilterText(".TIF").has_value());
    EXPECT_FALSE(SaveFilterText(".ICO").has_value());  // icons are only read
}

TEST(PictureNames, TheLoadFilterNeverChanges) {
    EXPECT_EQ(LoadFilterText(),
              "所有 (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png)|*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png"
              "|GIF 图象 (*.gif)|*.gif|JPEG 图象文件 (*.jpg)|*.jpg|JPEG 图象文件 (*.jpeg)|*.jpeg|位图 (*.bmp)|*.bmp"
              "|图标 (*.ico)|*.ico|增强图元文件 (*.emf)|*.emf|图元文件 (*.wmf)|*.wmf|PNG 图象 (*.png)|*.png");
}

}  // namespace
}  // namespace grabwell
