// Loading and saving every setting: the first-run write, the order of reads and writes, the
// stop-and-rewrite on a value that cannot be read, the cuts, the menus and the history.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "config/settings_store.h"
#include "platform/registry_file.h"
#include "platform/temp_folder.h"

namespace grabwell {
namespace {
namespace fs = std::filesystem;

constexpr const char* FullKey = "HKEY_CURRENT_USER\\SOFTWARE\\Grabwell\\V5.10";
constexpr const char* Temp = "/tmp/";
const WorkbenchDesign Design{1280, 1024, 634, 480};  // centred: 323, 272

// Keeps the names of reads and writes in the order they happen.
class RecordingStore : public MemoryRegistryStore {
public:
    using MemoryRegistryStore::MemoryRegistryStore;
    const RegValue* findValue(std::string_view key, std::string_view name) const override {
        reads.emplace_back(name);
        return MemoryRegistryStore::findValue(key, name);
    }
    void setValue(std::string_view key, std::string_view name, RegValue value) override {
        writes.emplace_back(name);
        MemoryRegistryStore::setValue(key, name, std::move(value));
    }
    mutable std::vector<std::string> reads;
    std::vector<std::string> writes;
};

std::vector<std::string> hotkeyNames() {
    std::vector<std::string> names;
    for (int n = 0; n < 12; ++n)
        for (const char* p : {"HotKey", "Modifier", "IndexH", "IndexM"}) names.push_back(p + std::to_string(n));
    return names;
}

std::vector<std::string> histNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= 13; ++i) names.push_back("Hist" + std::to_string(i));
    return names;
}

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

const std::vector<std::string> SaveOrder = concat(
    {hotkeyNames(),
     {"Copies", "Resize", "Rotation", "PosX", "PosY", "Width", "Height", "CaptureDelay", "TimerDelay"},
     histNames(),
     {"CustomW", "CustomH", "Color1", "Color2", "Color3", "Colors", "PercentP", "PercentI", "PercentPic",
      "PercentPage", "Transparent", "Sound", "Client", "ClipBoard", "Tray", "Cursor", "Aligment", "Proportion",
      "Portrait", "Landscape", "Cpi12", "Cpi10", "Cpi8", "FDateTime", "FUserInfo", "FText", "ClosePrint",
      "AutoSave", "Direct", "Monitor_0", "Monitor_1", "Monitor_2", "Monitor_3", "Monitor_4", "LoadFolder",
      "SaveFolder", "AutoFolder", "Printer", "Footer", "DefaultFile", "Editor", "DefaultExt", "Grayed",
      "Vertically", "Horizontally", "Sharpen", "Swap", "Substitute", "Inversed", "Emboss", "Brightness",
      "Contrast", "Saturate", "Red", "Green", "Blue", "Frame"}});

const std::vector<std::string> LoadOrder = concat(
    {hotkeyNames(),
     {"Resize", "PosX", "PosY", "Width", "Height", "Copies", "Color1", "Color2", "Color3", "Sound", "Grayed",
      "Inversed", "Swap", "Substitute", "Vertically", "Horizontally", "Emboss", "Sharpen", "Brightness",
      "Contrast", "Saturate", "Red", "Green", "Blue", "Frame", "Rotation", "Client", "ClipBoard", "Direct",
      "Transparent", "CaptureDelay", "TimerDelay", "LoadFolder", "SaveFolder", "AutoFolder", "Footer",
      "DefaultFile", "Editor", "DefaultExt", "CustomW", "CustomH", "Tray", "Colors", "Cursor", "Aligment",
      "Proportion", "PercentPic", "PercentPage", "PercentP", "PercentI", "Portrait", "Landscape", "Cpi12",
      "Cpi10", "Cpi8", "FDateTime", "FUserInfo", "FText", "ClosePrint", "Monitor_0", "Monitor_1", "Monitor_2",
      "Monitor_3", "Monitor_4", "AutoSave", "Printer"},
     histNames()});

// A state in which (nearly) every value differs from its default.
SettingsState customState() {
    SettingsState c = designedSettings(Design, Temp);
    for (int n = 0; n < 12; ++n)
        c.Hotkeys[std::size_t(n)] = HotkeyEntry{65 + n, n % 7 + 1, 24 + n, n % 7 + 1};
    PictureOptions& p = c.Picture;
    p.resize = 200, c.PosX = 5, c.PosY = 6, c.Width = 700, c.Height = 500, c.Copies = 3;
    p.color1 = 0x112233, p.color2 = 0x445566, p.frameColor = 0x778899;
    c.Sound = false;
    p.grayScale = p.invert = p.swapColors = p.substituteColor = p.flipVertical = p.flipHorizontal = p.emboss =
        p.sharpen = true;
    p.brightness = 10, p.contrast = -20, p.saturation = 30, p.red = 40, p.green = 50, p.blue = -60;
    p.frame = 5, p.rotation = 90;
    c.Client = c.ClipBoard = c.Direct = c.Transparent = true;
    c.CaptureDelay = 2000, c.TimerDelay = 60;
    c.LoadFolder = "/l/", c.SaveFolder = "/s/", c.AutoFolder = "/a/";
    c.FooterText = "打印 页脚", c.DefaultFile = "Shot", c.Editor = "/usr/bin/gimp", c.DefaultExt = ".JPG";
    c.CustomW = 100, c.CustomH = 50, c.Tray = true, p.colorDepth = 6, c.Cursor = true, c.Aligment = 2;
    c.Proportion = false, c.PercentPic = false, c.PercentPage = true, c.PercentP = 50, c.PercentI = 150;
    c.Portrait = false, c.Landscape = true, c.Cpi12 = false, c.Cpi10 = true, c.Cpi8 = false;
    c.FDateTime = false, c.FUserInfo = true, c.FText = true, c.ClosePrint = false;
    c.Monitor = {false, false, true, false, false};
    c.AutoSave = true, c.SelectedPrinter = "PDF";
    std::array<std::string, 13> history;
    for (int i = 0; i < 13; ++i) history[std::size_t(i)] = "/home/u/图片 " + std::to_string(i) + ".gif";
    c.History.Restore(history);
    return c;
}

// The state a load of customState() reaches: the menus and the history follow the values.
SettingsState customStateLoaded() {
    SettingsState c = customState();
    c.NSecondsChecked = 1;  // 2000 ms
    c.ADelayChecked = 3;    // 60 s
    return c;
}

MemoryRegistryStore storeOf(const SettingsState& s) {
    MemoryRegistryStore store;
    SaveSettings(store, s);
    return store;
}

const RegValue& stored(const RegistryStore& store, const std::string& name) {
    const RegValue* v = store.findValue(FullKey, name);
    if (!v) throw std::runtime_error("no value " + name);
    return *v;
}

// ---- First run ------------------------------------------------------------------------------

TEST(LoadSettings, FirstRunWritesAll127DefaultValues) {
    const auto I = [](std::int32_t v) { return RegValue::integer(v); };
    const auto T = [](const char* v) { return RegValue::string(v); };
    std::map<std::string, RegValue> expected = {
        {"Resize", I(100)},       {"PosX", I(323)},          {"PosY", I(272)},       {"Width", I(634)},
        {"Height", I(480)},       {"Copies", I(1)},          {"Color1", I(0)},       {"Color2", I(16777215)},
        {"Color3", I(0)},         {"Sound", I(1)},           {"Grayed", I(0)},       {"Inversed", I(0)},
        {"Swap", I(0)},           {"Substitute", I(0)},      {"Vertically", I(0)},   {"Horizontally", I(0)},
        {"Emboss", I(0)},         {"Sharpen", I(0)},         {"Brightness", I(0)},   {"Contrast", I(0)},
        {"Saturate", I(0)},       {"Red", I(0)},             {"Green", I(0)},        {"Blue", I(0)},
        {"Frame", I(0)},          {"Rotation", I(0)},        {"Client", I(0)},       {"ClipBoard", I(0)},
        {"Direct", I(0)},         {"Transparent", I(0)},     {"CaptureDelay", I(1000)}, {"TimerDelay", I(30)},
        {"LoadFolder", T(Temp)},  {"SaveFolder", T(Temp)},   {"AutoFolder", T(Temp)},
        {"Footer", T("Grabwell Version 5.10")},              {"DefaultFile", T("MyPicture")},
        {"Editor", T("")},        {"DefaultExt", T(".GIF")}, {"CustomW", I(64)},     {"CustomH", I(64)},
        {"Tray", I(0)},           {"Colors", I(0)},          {"Cursor", I(0)},       {"Aligment", I(0)},
        {"Proportion", I(1)},     {"PercentPic", I(1)},      {"PercentPage", I(0)},  {"PercentP", I(100)},
        {"PercentI", I(100)},     {"Portrait", I(1)},        {"Landscape", I(0)},    {"Cpi12", I(0)},
        {"Cpi10", I(0)},          {"Cpi8", I(1)},            {"FDateTime", I(1)},    {"FUserInfo", I(0)},
        {"FText", I(0)},          {"ClosePrint", I(1)},      {"Monitor_0", I(1)},    {"Monitor_1", I(0)},
        {"Monitor_2", I(0)},      {"Monitor_3", I(0)},       {"Monitor_4", I(0)},    {"AutoSave", I(0)},
        {"Printer", T("Default Printer")},
    };
    ASSERT_EQ(expected.size(), 66u);
    for (int n = 0; n < 12; ++n) {
        bool printScreen = n == 0 || n == 3;
        expected["HotKey" + std::to_string(n)] = I(printScreen ? 44 : 0);
        expected["Modifier" + std::to_string(n)] = I(n == 3 ? 1 : 0);
        expected["IndexH" + std::to_string(n)] = I(printScreen ? 1 : 0);
        expected["IndexM" + std::to_string(n)] = I(n == 3 ? 1 : 0);
    }
    for (int i = 1; i <= 13; ++i) expected["Hist" + std::to_string(i)] = T("");

    RecordingStore store;
    SettingsState s = designedSettings(Design, Temp);
    LoadSettingsReport report = LoadSettings(store, s, Temp, 1);

    EXPECT_EQ(report.outcome, LoadSettingsReport::Outcome::FirstRun);
    EXPECT_TRUE(store.reads.empty()) << "nothing is read on a first run";
    EXPECT_EQ(store.writes, SaveOrder);
    EXPECT_EQ(store.flushCount(), 1);
    const RegKeyData* key = store.data().findKey(FullKey);
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(key->values.size(), 127u);
    for (const auto& [name, value] : key->values) {
        ASSERT_TRUE(expected.count(name)) << name;
        EXPECT_EQ(value, expected.at(name)) << name;
    }
}

// ---- Order and round trip -------------------------------------------------------------------

TEST(LoadSettings, ReadsInTheFixedOrderAndRestoresEverything) {
    RecordingStore store(storeOf(customState()).data());
    SettingsState s = designedSettings(Design, Temp);
    LoadSettingsReport report = LoadSettings(store, s, Temp, 2);

    EXPECT_EQ(report.outcome, LoadSettingsReport::Outcome::Loaded);
    EXPECT_EQ(store.reads, LoadOrder);
    EXPECT_TRUE(store.writes.empty()) << "a good load writes nothing";
    EXPECT_TRUE(s == customStateLoaded());
    EXPECT_EQ(report.selectMonitor, 1);
    EXPECT_FALSE(report.monitorFellBack);
    EXPECT_TRUE(report.trayIconOff);
}

// ---- A value that cannot be read -----------------------------------------------------------

struct BrokenValue {
    const char* name;
    std::optional<RegValue> replacement;  // none: the value is deleted
    friend void PrintTo(const BrokenValue& b, std::ostream* os) { *os << b.name; }
};

class LoadSettingsBroken : public ::testing::TestWithParam<BrokenValue> {};

// The values read before the failure keep what was stored; the rest are rewritten from the
// current (designed) state, and no value is left out.
TEST_P(LoadSettingsBroken, StopsAndRewritesFromTheStateReached) {
    const BrokenValue& c = GetParam();
    MemoryRegistryStore custom = storeOf(customState());
    SettingsState defaults = designedSettings(Design, Temp);
    defaults.AutoFolder = Temp;
    MemoryRegistryStore designed = storeOf(defaults);

    MemoryRegistryStore store(custom.data());
    if (c.replacement)
        store.setValue(FullKey, c.name, *c.replacement);
    else
        store.deleteValue(FullKey, c.name);

    SettingsState s = designedSettings(Design, Temp);
    LoadSettingsReport report = LoadSettings(store, s, Temp, 2);
    EXPECT_EQ(report.outcome, LoadSettingsReport::Outcome::Rewritten);
    EXPECT_EQ(report.stoppedAt, c.name);
    EXPECT_FALSE(report.selectMonitor.has_value()) << "the steps after the reads did not run";

    auto failed = std::find(LoadOrder.begin(), LoadOrder.end(), std::string(c.name));
    ASSERT_NE(failed, LoadOrder.end());
    EXPECT_EQ(store.data().findKey(FullKey)->values.size(), 127u);
    for (auto it = LoadOrder.begin(); it != LoadOrder.end(); ++it) {
        const RegistryStore& source = it < failed ? static_cast<RegistryStore&>(custom) : designed;
        EXPECT_EQ(stored(store, *it), stored(source, *it)) << *it;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadSettingsBroken,
    ::testing::Values(BrokenValue{"Sound", std::nullopt}, BrokenValue{"HotKey0", std::nullopt},
                      BrokenValue{"Resize", RegValue::string("200")},
                      BrokenValue{"Footer", RegValue::integer(5)},
                      BrokenValue{"Monitor_4", std::nullopt},
                      BrokenValue{"CustomW", RegValue::other(3, {64, 0, 0, 0})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadSettings, MissingOrExpandableTextsReadOn) {
    MemoryRegistryStore store = storeOf(customState());
    store.deleteValue(FullKey, "Editor");
    store.deleteValue(FullKey, "Hist5");
    store.setValue(FullKey, "AutoFolder", RegValue::expandString("/srv/pictures"));
    SettingsState s = designedSettings(Design, Temp);
    EXPECT_EQ(LoadSettings(store, s, Temp, 2).outcome, LoadSettingsReport::Outcome::Loaded);
    EXPECT_EQ(s.Editor, "");
    EXPECT_EQ(s.History.Caption(4), "");
    EXPECT_EQ(s.History.HistoryCount(), 12);
    EXPECT_EQ(s.AutoFolder, "/srv/pictures");
}

// ---- Single values --------------------------------------------------------------------------

SettingsState loadWith(std::initializer_list<std::pair<const char*, RegValue>> values, int monitors = 1,
                       LoadSettingsReport* report = nullptr) {
    MemoryRegistryStore store = storeOf(designedSettings(Design, Temp));
    for (const auto& [name, value] : values) store.setValue(FullKey, name, value);
    SettingsState s = designedSettings(Design, Temp);
    LoadSettingsReport r = LoadSettings(store, s, Temp, monitors);
    EXPECT_EQ(r.outcome, LoadSettingsReport::Outcome::Loaded) << r.stoppedAt;
    if (report) *report = r;
    return s;
}

std::string repeat(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

TEST(LoadSettings, LongTextsAreCutByCharacters) {
    struct Case {
        const char* name;
        std::string stored, expected;
    };
    const Case cases[] = {
        {"Footer", repeat("x", 100), repeat("x", 80)},
        {"Footer", repeat("页", 100), repeat("页", 80)},
        {"Footer", repeat("a页", 40), repeat("a页", 40)},
        {"DefaultFile", repeat("n", 200), repeat("n", 127)},
        {"DefaultFile", repeat("图", 200), repeat("图", 127)},
        {"DefaultFile", repeat("\xFF", 130), repeat("\xFF", 127)},
    };
    for (const Case& c : cases) {
        SettingsState s = loadWith({{c.name, RegValue::string(c.stored)}});
        EXPECT_EQ(std::string(c.name) == "Footer" ? s.FooterText : s.DefaultFile, c.expected) << c.name;
    }
}

TEST(LoadSettings, DelaysCheckTheirMenuItemOnlyWhenOneMatches) {
    struct Case {
        std::int32_t captureDelay, timerDelay;
        int nSeconds, aDelay;
    };
    const Case cases[] = {
        {2500, 45, 0, 2},  // no item matches: the designed NSeconds2 and ADelay3 stay checked
        {1000, 10, 0, 0}, {3000, 20, 2, 1}, {10000, 600, 5, 5}, {5000, 1800, 4, 6},
    };
    for (const Case& c : cases) {
        SettingsState s = loadWith({{"CaptureDelay", RegValue::integer(c.captureDelay)},
                                    {"TimerDelay", RegValue::integer(c.timerDelay)}});
        EXPECT_EQ(s.CaptureDelay, c.captureDelay);
        EXPECT_EQ(s.TimerDelay, c.timerDelay);
        EXPECT_EQ(s.NSecondsChecked, c.nSeconds) << c.captureDelay;
        EXPECT_EQ(s.ADelayChecked, c.aDelay) << c.timerDelay;
    }
}

TEST(LoadSettings, MonitorChoice) {
    struct Case {
        std::vector<int> on;  // Monitor_n stored as 1, the others 0
        int monitors;
        int checked;  // -1: none
        std::optional<int> select;
        bool fellBack;
    };
    const Case cases[] = {
        {{0, 2}, 2, 2, 1, false},  // the last one read wins
        {{0}, 1, 0, -1, false},
        {{1}, 1, 1, 0, false},
        {{4}, 4, 4, 3, false},
        {{}, 2, -1, std::nullopt, false},
        {{4}, 2, 0, -1, true},  // monitor 4 is not present: all monitors
        {{2}, 1, 0, -1, true},
    };
    for (const Case& c : cases) {
        MemoryRegistryStore store = storeOf(customState());
        for (int i = 0; i < 5; ++i)
            store.setValue(FullKey, "Monitor_" + std::to_string(i),
                           RegValue::integer(std::count(c.on.begin(), c.on.end(), i) ? 1 : 0));
        SettingsState s = designedSettings(Design, Temp);
        LoadSettingsReport r = LoadSettings(store, s, Temp, c.monitors);
        ASSERT_EQ(r.outcome, LoadSettingsReport::Outcome::Loaded);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Monitor[std::size_t(i)], i == c.checked) << i;
        EXPECT_EQ(r.selectMonitor, c.select);
        EXPECT_EQ(r.monitorFellBack, c.fellBack);
        // The values after the monitor choice are read as stored.
        EXPECT_TRUE(s.AutoSave);
        EXPECT_EQ(s.SelectedPrinter, "PDF");
        EXPECT_EQ(s.History.HistoryCount(), 13);
    }
}

TEST(LoadSettings, HistoryEntriesAndTheirCount) {
    SettingsState s = loadWith({{"Hist1", RegValue::string("/a.gif")},
                                {"Hist5", RegValue::string("/b.jpg")},
                                {"Hist9", RegValue::string("/图/c.bmp")}});
    EXPECT_EQ(s.History.HistoryCount(), 3);
    EXPECT_TRUE(s.History.ClearVisible());
    for (int i = 0; i < 13; ++i) EXPECT_EQ(s.History.Visible(i), i == 0 || i == 4 || i == 8) << i;
    EXPECT_EQ(s.History.Caption(8), "/图/c.bmp");

    SettingsState none = loadWith({});
    EXPECT_EQ(none.History.HistoryCount(), 0);
    EXPECT_FALSE(none.History.ClearVisible());
}

TEST(LoadSettings, RadioGroupsKeepOneChoice) {
    const auto on = RegValue::integer(1), off = RegValue::integer(0);
    SettingsState s = loadWith({{"PercentPic", on}, {"PercentPage", on}, {"Portrait", off}, {"Landscape", off},
                                {"Cpi12", on}, {"Cpi10", off}, {"Cpi8", on}});
    EXPECT_FALSE(s.PercentPic);
    EXPECT_TRUE(s.PercentPage);
    EXPECT_FALSE(s.Portrait) << "setting one off leaves the siblings alone";
    EXPECT_FALSE(s.Landscape);
    EXPECT_FALSE(s.Cpi12);
    EXPECT_FALSE(s.Cpi10);
    EXPECT_TRUE(s.Cpi8);
}

TEST(LoadSettings, PositionsStayInsideTheirControlsRange) {
    SettingsState s = loadWith({{"Resize", RegValue::integer(1000)},
                                {"Copies", RegValue::integer(65537)},  // the 16-bit position is 1
                                {"Rotation", RegValue::integer(-500)},
                                {"Frame", RegValue::integer(21)},
                                {"Brightness", RegValue::integer(-256)},
                                {"PercentP", RegValue::integer(5)},
                                {"PercentI", RegValue::integer(401)},
                                {"Sound", RegValue::integer(7)}});
    EXPECT_EQ(s.Picture.resize, 400);
    EXPECT_EQ(s.Copies, 1);
    EXPECT_EQ(s.Picture.rotation, -180);
    EXPECT_EQ(s.Picture.frame, 20);
    EXPECT_EQ(s.Picture.brightness, -255);
    EXPECT_EQ(s.PercentP, 10);
    EXPECT_EQ(s.PercentI, 400);
    EXPECT_TRUE(s.Sound) << "any non-zero flag is on";
    EXPECT_EQ(loadWith({{"Copies", RegValue::integer(-3)}}).Copies, 1);
}

TEST(SaveSettings, CopiesIsWrittenAsItsSixteenBitPosition) {
    SettingsState s;
    s.Copies = -2;
    EXPECT_EQ(stored(storeOf(s), "Copies"), RegValue::integer(-2));
}

// ---- The real file --------------------------------------------------------------------------

TEST(SettingsFile, ChineseTextsAndPathsSurviveTheFile) {
    TempFolder tmp;
    fs::path file = tmp.path() / "registry.reg";
    SettingsState custom = customState();
    custom.FooterText = "打印于 Grabwell：页脚“测试”\\";
    std::array<std::string, 13> history = custom.History.Captions();
    history[0] = "/home/u/\"quoted\" name.gif";
    history[1] = "/home/u/line\nbreak.gif";
    custom.History.Restore(history);
    {
        FileRegistryStore store(file);
        SaveSettings(store, custom);
    }
    FileRegistryStore store(file);
    SettingsState s = designedSettings(Design, Temp);
    EXPECT_EQ(LoadSettings(store, s, Temp, 2).outcome, LoadSettingsReport::Outcome::Loaded);
    SettingsState expected = customStateLoaded();
    expected.FooterText = custom.FooterText;
    expected.History = custom.History;
    EXPECT_TRUE(s == expected);
    EXPECT_NE(readWholeFile(file).find("\"Footer\"=\"打印于 Grabwell：页脚“测试”\\\\\""), std::string::npos);
}

// ---- Clean-up command ----------------------------------------------------------------------

class FakeCleanupHost : public CleanupHost {
public:
    explicit FakeCleanupHost(bool answer) : answer_(answer) {}
    void questionBeep() override { log.push_back("beep"); }
    bool confirm(const std::string& text) override {
        log.push_back("confirm:" + text);
        return answer_;
    }
    void inform(const std::string& text) override { log.push_back("inform:" + text); }
    void closeController() override { log.push_back("close"); }
    std::vector<std::string> log;

private:
    bool answer_;
};

TEST(Cleanup, NoChangesNothing) {
    MemoryRegistryStore store = storeOf(customState());
    RegistryData before = store.data();
    FakeCleanupHost host(false);
    EXPECT_FALSE(CleanupRegistryfromoldVersions1Click(store, host));
    EXPECT_EQ(host.log, (std::vector<std::string>{"beep", std::string("confirm:") + CleanupQuestionText}));
    EXPECT_EQ(store.data(), before);
}

TEST(Cleanup, YesDeletesTheKeyAndTheNextStartIsAFirstRun) {
    MemoryRegistryStore store = storeOf(customState());
    store.setValue(std::string(FullKey) + "\\Old", "x", RegValue::integer(1));
    FakeCleanupHost host(true);
    EXPECT_TRUE(CleanupRegistryfromoldVersions1Click(store, host));
    EXPECT_EQ(host.log, (std::vector<std::string>{"beep", std::string("confirm:") + CleanupQuestionText,
                                                  std::string("inform:") + CleanupDoneText, "close"}));
    EXPECT_FALSE(store.keyExists(FullKey));
    EXPECT_FALSE(store.dirty()) << "the deletion is written at once";
    EXPECT_EQ(std::string(CleanupQuestionText),
              "清除注册表吗？    \r\n删除旧的 Grabwell 版本项目          \r\n并且重置配置为默认值。            ");
    EXPECT_EQ(std::string(CleanupDoneText), "注册表成功清除！             \r\n\r\n请重新运行 Grabwell！  ");

    SettingsState s = designedSettings(Design, Temp);
    EXPECT_EQ(LoadSettings(store, s, Temp, 1).outcome, LoadSettingsReport::Outcome::FirstRun);
}

}  // namespace
}  // namespace grabwell
