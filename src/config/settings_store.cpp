#include "config/settings_store.h"

#include <algorithm>
#include <exception>

#include "base/utf8.h"
#include "shell/footer_texts.h"

namespace grabwell {
namespace {

// Reads by name and remembers the name, so a failed load can say where it stopped.
class SettingsReader {
public:
    explicit SettingsReader(Registry& reg) : reg_(reg) {}
    std::int32_t integer(const std::string& name) { return reg_.ReadInteger(at(name)); }
    bool flag(const std::string& name) { return reg_.ReadBool(at(name)); }
    std::string text(const std::string& name) { return reg_.ReadString(at(name)); }
    const std::string& current() const { return current_; }

private:
    const std::string& at(const std::string& name) {
        current_ = name;
        return current_;
    }
    Registry& reg_;
    std::string current_;
};

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// Matching items of the two delay submenus; a value without an item checks nothing.
constexpr std::int32_t NSecondsTags[] = {1000, 2000, 3000, 4000, 5000, 10000};
constexpr std::int32_t ADelayTags[] = {10, 20, 30, 60, 300, 600, 1800};

template <std::size_t N>
void checkMatchingItem(const std::int32_t (&tags)[N], std::int32_t value, int& checked) {
    for (std::size_t i = 0; i < N; ++i)
        if (tags[i] == value) checked = int(i);
}

// Steps 5 to 15 of the load; any read that fails throws.
void readAll(SettingsReader& r, SettingsState& s, int monitorCount, LoadSettingsReport& report) {
    for (int n = 0; n < HotkeyCount; ++n) {
        HotkeyEntry& e = s.Hotkeys[std::size_t(n)];
        e.HotKey = r.integer(numbered("HotKey", n));
        e.Modifier = r.integer(numbered("Modifier", n));
        e.IndexH = r.integer(numbered("IndexH", n));
        e.IndexM = r.integer(numbered("IndexM", n));
    }

    s.Resize = ResizeRange.clamp(r.integer("Resize"));
    s.PosX = r.integer("PosX");
    s.PosY = r.integer("PosY");
    s.Width = r.integer("Width");
    s.Height = r.integer("Height");
    s.Copies = std::int16_t(CopiesRange.clamp(std::int16_t(r.integer("Copies"))));
    s.Color1 = TColor(r.integer("Color1"));
    s.Color2 = TColor(r.integer("Color2"));
    s.Color3 = TColor(r.integer("Color3"));
    s.Sound = r.flag("Sound");
    s.Grayed = r.flag("Grayed");
    s.Inversed = r.flag("Inversed");
    s.Swap = r.flag("Swap");
    s.Substitute = r.flag("Substitute");
    s.Vertically = r.flag("Vertically");
    s.Horizontally = r.flag("Horizontally");
    s.Emboss = r.flag("Emboss");
    s.Sharpen = r.flag("Sharpen");
    s.Brightness = ToneRange.clamp(r.integer("Brightness"));
    s.Contrast = ToneRange.clamp(r.integer("Contrast"));
    s.Saturate = ToneRange.clamp(r.integer("Saturate"));
    s.Red = ToneRange.clamp(r.integer("Red"));
    s.Green = ToneRange.clamp(r.integer("Green"));
    s.Blue = ToneRange.clamp(r.integer("Blue"));
    s.Frame = FrameRange.clamp(r.integer("Frame"));
    s.Rotation = RotationRange.clamp(r.integer("Rotation"));
    s.Client = r.flag("Client");
    s.ClipBoard = r.flag("ClipBoard");
    s.Direct = r.flag("Direct");
    s.Transparent = r.flag("Transparent");
    s.CaptureDelay = r.integer("CaptureDelay");
    s.TimerDelay = r.integer("TimerDelay");

    s.LoadFolder = r.text("LoadFolder");
    s.SaveFolder = r.text("SaveFolder");
    s.AutoFolder = r.text("AutoFolder");

    s.FooterText = firstCharacters(r.text("Footer"), kFooterTextLimit);
    s.DefaultFile = firstCharacters(r.text("DefaultFile"), DefaultFileMaxChars);
    s.Editor = r.text("Editor");
    s.DefaultExt = r.text("DefaultExt");

    s.CustomW = r.integer("CustomW");
    s.CustomH = r.integer("CustomH");
    s.Tray = r.flag("Tray");
    s.Colors = r.integer("Colors");
    s.Cursor = r.flag("Cursor");
    s.Aligment = r.integer("Aligment");
    s.Proportion = r.flag("Proportion");
    setRadio({&s.PercentPic, &s.PercentPage}, s.PercentPic, r.flag("PercentPic"));
    setRadio({&s.PercentPic, &s.PercentPage}, s.PercentPage, r.flag("PercentPage"));
    s.PercentP = PercentPRange.clamp(r.integer("PercentP"));
    s.PercentI = PercentIRange.clamp(r.integer("PercentI"));
    setRadio({&s.Portrait, &s.Landscape}, s.Portrait, r.flag("Portrait"));
    setRadio({&s.Portrait, &s.Landscape}, s.Landscape, r.flag("Landscape"));
    setRadio({&s.Cpi12, &s.Cpi10, &s.Cpi8}, s.Cpi12, r.flag("Cpi12"));
    setRadio({&s.Cpi12, &s.Cpi10, &s.Cpi8}, s.Cpi10, r.flag("Cpi10"));
    setRadio({&s.Cpi12, &s.Cpi10, &s.Cpi8}, s.Cpi8, r.flag("Cpi8"));
    s.FDateTime = r.flag("FDateTime");
    s.FUserInfo = r.flag("FUserInfo");
    s.FText = r.flag("FText");
    s.ClosePrint = r.flag("ClosePrint");
    for (int i = 0; i < MonitorItems; ++i) setMonitorItem(s, i, r.flag(numbered("Monitor_", i)));

    // The monitor items are radio items, so at most one is still checked. A stored choice of a
    // monitor that is not present falls back to all monitors, and the load goes on: stopping
    // here would throw away the history and the values after it.
    for (int i = 0; i < MonitorItems; ++i) {
        if (!s.Monitor[std::size_t(i)]) continue;
        int index = i - 1;
        if (index >= std::max(monitorCount, 1)) {
            setMonitorItem(s, 0, true);
            index = -1;
            report.monitorFellBack = true;
        }
        report.selectMonitor = index;
    }

    s.AutoSave = r.flag("AutoSave");
    s.SelectedPrinter = r.text("Printer");
    report.trayIconOff = s.Tray;
    checkMatchingItem(NSecondsTags, s.CaptureDelay, s.NSecondsChecked);
    checkMatchingItem(ADelayTags, s.TimerDelay, s.ADelayChecked);

    for (int i = 1; i <= HistoryEntries; ++i) {
        std::string& caption = s.Hist[std::size_t(i - 1)];
        caption = r.text(numbered("Hist", i));
        if (!caption.empty()) ++s.HistoryCount;
    }
    if (s.HistoryCount > 0) s.HistoryExtrasVisible = true;
}

}  // namespace

LoadSettingsReport LoadSettings(RegistryStore& store, SettingsState& s, const std::string& tempFolder,
                                int monitorCount) {
    LoadSettingsReport report;
    Registry reg(store, RegRoot::CurrentUser);
    s.AutoFolder = tempFolder;
    s.LoadFolder = tempFolder;
    s.SaveFolder = tempFolder;

    if (!reg.KeyExists(SettingsKey)) {
        SaveSettings(store, s);
        report.outcome = LoadSettingsReport::Outcome::FirstRun;
        return report;
    }

    SettingsReader r(reg);
    try {
        reg.OpenKey(SettingsKey, false);
        readAll(r, s, monitorCount, report);
        reg.CloseKey();
        report.outcome = LoadSettingsReport::Outcome::Loaded;
        return report;
    } catch (const std::exception& e) {
        report.outcome = LoadSettingsReport::Outcome::Rewritten;
        report.stoppedAt = r.current();
        report.failure = e.what();
    }
    // The values read so far are in their holders already: the rewrite keeps them.
    reg.CloseKey();
    SaveSettings(store, s);
    return report;
}

void SaveSettings(RegistryStore& store, const SettingsState& s) {
    Registry reg(store, RegRoot::CurrentUser);
    if (!reg.OpenKey(SettingsKey, true)) throw RegistryError("Cannot create the settings key");

    for (int n = 0; n < HotkeyCount; ++n) {
        const HotkeyEntry& e = s.Hotkeys[std::size_t(n)];
        reg.WriteInteger(numbered("HotKey", n), e.HotKey);
        reg.WriteInteger(numbered("Modifier", n), e.Modifier);
        reg.WriteInteger(numbered("IndexH", n), e.IndexH);
        reg.WriteInteger(numbered("IndexM", n), e.IndexM);
    }
    reg.WriteInteger("Copies", s.Copies);
    reg.WriteInteger("Resize", s.Resize);
    reg.WriteInteger("Rotation", s.Rotation);
    reg.WriteInteger("PosX", s.PosX);
    reg.WriteInteger("PosY", s.PosY);
    reg.WriteInteger("Width", s.Width);
    reg.WriteInteger("Height", s.Height);
    reg.WriteInteger("CaptureDelay", s.CaptureDelay);
    reg.WriteInteger("TimerDelay", s.TimerDelay);
    for (int i = 1; i <= HistoryEntries; ++i) reg.WriteString(numbered("Hist", i), s.Hist[std::size_t(i - 1)]);
    reg.WriteInteger("CustomW", s.CustomW);
    reg.WriteInteger("CustomH", s.CustomH);
    reg.WriteInteger("Color1", std::int32_t(s.Color1));
    reg.WriteInteger("Color2", std::int32_t(s.Color2));
    reg.WriteInteger("Color3", std::int32_t(s.Color3));
    reg.WriteInteger("Colors", s.Colors);
    reg.WriteInteger("PercentP", s.PercentP);
    reg.WriteInteger("PercentI", s.PercentI);
    reg.WriteBool("PercentPic", s.PercentPic);
    reg.WriteBool("PercentPage", s.PercentPage);
    reg.WriteBool("Transparent", s.Transparent);
    reg.WriteBool("Sound", s.Sound);
    reg.WriteBool("Client", s.Client);
    reg.WriteBool("ClipBoard", s.ClipBoard);
    reg.WriteBool("Tray", s.Tray);
    reg.WriteBool("Cursor", s.Cursor);
    reg.WriteInteger("Aligment", s.Aligment);
    reg.WriteBool("Proportion", s.Proportion);
    reg.WriteBool("Portrait", s.Portrait);
    reg.WriteBool("Landscape", s.Landscape);
    reg.WriteBool("Cpi12", s.Cpi12);
    reg.WriteBool("Cpi10", s.Cpi10);
    reg.WriteBool("Cpi8", s.Cpi8);
    reg.WriteBool("FDateTime", s.FDateTime);
    reg.WriteBool("FUserInfo", s.FUserInfo);
    reg.WriteBool("FText", s.FText);
    reg.WriteBool("ClosePrint", s.ClosePrint);
    reg.WriteBool("AutoSave", s.AutoSave);
    reg.WriteBool("Direct", s.Direct);
    for (int i = 0; i < MonitorItems; ++i) reg.WriteBool(numbered("Monitor_", i), s.Monitor[std::size_t(i)]);
    reg.WriteString("LoadFolder", s.LoadFolder);
    reg.WriteString("SaveFolder", s.SaveFolder);
    reg.WriteString("AutoFolder", s.AutoFolder);
    reg.WriteString("Printer", s.SelectedPrinter);
    reg.WriteString("Footer", s.FooterText);
    reg.WriteString("DefaultFile", s.DefaultFile);
    reg.WriteString("Editor", s.Editor);
    reg.WriteString("DefaultExt", s.DefaultExt);
    reg.WriteBool("Grayed", s.Grayed);
    reg.WriteBool("Vertically", s.Vertically);
    reg.WriteBool("Horizontally", s.Horizontally);
    reg.WriteBool("Sharpen", s.Sharpen);
    reg.WriteBool("Swap", s.Swap);
    reg.WriteBool("Substitute", s.Substitute);
    reg.WriteBool("Inversed", s.Inversed);
    reg.WriteBool("Emboss", s.Emboss);
    reg.WriteInteger("Brightness", s.Brightness);
    reg.WriteInteger("Contrast", s.Contrast);
    reg.WriteInteger("Saturate", s.Saturate);
    reg.WriteInteger("Red", s.Red);
    reg.WriteInteger("Green", s.Green);
    reg.WriteInteger("Blue", s.Blue);
    reg.WriteInteger("Frame", s.Frame);
    reg.CloseKey();
}

bool CleanupRegistryfromoldVersions1Click(RegistryStore& store, CleanupHost& host) {
    host.questionBeep();
    if (!host.confirm(CleanupQuestionText)) return false;
    Registry reg(store, RegRoot::CurrentUser);
    reg.DeleteKey(SettingsKey);
    host.inform(CleanupDoneText);
    host.closeController();
    return true;
}

}  // namespace grabwell
