// The save-defaults dialog's rules: extension radios, folder, name, defaults button.
#include <gtest/gtest.h>

#include "base/utf8.h"
#include "config/save_defaults.h"

namespace grabwell {
namespace {

constexpr const char* Temp = "/tmp/";

TEST(SaveDefaults, ExtensionRadiosMatchExactly) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {".JPEG", 0}, {".JPG", 1}, {".BMP", 2}, {".WMF", 3}, {".EMF", 4}, {".GIF", 5},
        {".jpg", std::nullopt}, {".PNG", std::nullopt}, {"", std::nullopt}};
    for (const auto& [ext, choice] : cases) {
        SettingsState s;
        s.DefaultExt = ext;
        SaveDefaultsModel model(s, Temp);
        EXPECT_EQ(model.FormActivate().extChoice, choice) << ext;
    }
    SettingsState s;
    SaveDefaultsModel model(s, Temp);
    for (int i = 0; i < 6; ++i) {
        model.ExtChosen(i);
        EXPECT_EQ(s.DefaultExt, DefaultExtChoices[std::size_t(i)]);
        EXPECT_EQ(model.FormActivate().extChoice, i);
    }
}

TEST(SaveDefaults, ShowsTheCurrentSettings) {
    SettingsState s;
    s.AutoFolder = "/home/u/Pictures";
    s.DefaultFile = "Shot";
    s.Transparent = true;
    SaveDefaultsModel model(s, Temp);
    SaveDefaultsView v = model.FormActivate();
    EXPECT_EQ(v.folderLabel, "/home/u/Pictures");
    EXPECT_EQ(v.nameEdit, "Shot");
    EXPECT_TRUE(v.transparent);
    model.TransparentChosen(false);
    EXPECT_FALSE(s.Transparent);
}

TEST(SaveDefaults, FolderRule) {
    std::string deep = "/home/u/" + std::string(200, 'd');
    std::string wide = "/图片/";
    for (int i = 0; i < 160; ++i) wide += "图";
    struct Case {
        std::optional<std::string> chosen;
        std::string expected;  // AutoFolder afterwards
    };
    const Case cases[] = {
        {std::nullopt, "/old"},  // cancelled
        {std::string(), "/old"}, // no file-system path
        {"/home/u/Pictures", "/home/u/Pictures"},
        {"/", "/"},              // the root is used whole
        {deep, deep.substr(0, 145)},
        {wide, firstCharacters(wide, 145)},
    };
    for (const Case& c : cases) {
        SettingsState s;
        s.AutoFolder = "/old";
        SaveDefaultsModel model(s, Temp);
        auto shown = model.FolderChosen(c.chosen);
        EXPECT_EQ(s.AutoFolder, c.expected);
        EXPECT_EQ(shown.has_value(), c.chosen && !c.chosen->empty());
        EXPECT_LE(characterCount(s.AutoFolder), 145u);
    }
}

TEST(SaveDefaults, DefaultsButtonThenClose) {
    SettingsState s;
    s.DefaultExt = ".JPG";
    s.Transparent = true;
    s.AutoFolder = "/home/u";
    s.DefaultFile = "Shot";
    SaveDefaultsModel model(s, Temp);
    SaveDefaultsView v = model.DefaultsClicked();
    EXPECT_EQ(v.extChoice, 5);
    EXPECT_FALSE(v.transparent);
    EXPECT_EQ(v.nameEdit, "MyPicture");
    EXPECT_EQ(v.folderLabel, Temp);
    EXPECT_EQ(s.DefaultExt, ".GIF");
    EXPECT_FALSE(s.Transparent);
    EXPECT_EQ(s.AutoFolder, Temp);
    EXPECT_EQ(s.DefaultFile, "Shot") << "the name is taken when the dialog closes";
    model.FormClose(v.nameEdit);
    EXPECT_EQ(s.DefaultFile, "MyPicture");
}

TEST(SaveDefaults, NameIsCutTo127Characters) {
    SettingsState s;
    SaveDefaultsModel model(s, Temp);
    std::string name;
    for (int i = 0; i < 300; ++i) name += "名";
    model.FormClose(name);
    EXPECT_EQ(characterCount(s.DefaultFile), 127u);
    EXPECT_EQ(s.DefaultFile.size(), 127u * 3);
}

}  // namespace
}  // namespace grabwell
