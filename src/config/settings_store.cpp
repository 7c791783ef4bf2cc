#include "config/settings_store.h"

#include <algorithm>
#include <exception>
#include <initializer_list>

#include "base/utf8.h"
#include "config/stored_controls.h"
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

// A value a control holds: read by its row, as its control takes it.
void readControl(SettingsReader& r, SettingsState& s, const char* name) {
    const StoredControl& c = StoredControlNamed(name);
    TakeStoredValue(s, c, IsFlag(c.kind) ? std::int32_t(r.flag(name)) : r.integer(name));
}

void readControls(SettingsReader& r, SettingsState& s, std::initializer_list<const char*> names) {
    for (const char* name : names) readControl(r, s, name);
}

void writeControls(Registry& reg, const SettingsState& s, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const StoredControl& c = StoredControlNamed(name);
        const std::int32_t value = c.setting.get(s);
        if (IsFlag(c.kind))
            reg.WriteBool(name, value != 0);
        else
            reg.WriteInteger(name, value);
    }
}

void checkMonitorItem(SettingsState& s, int item) {
    TakeStoredValue(s, StoredControlNamed("Monitor_" + std::to_string(item)), 1);
}

// Steps 5 to 15 of the load, in the fixed order of the reads; any read that fails throws.
void readAll(SettingsReader& r, SettingsState& s, int monitorCount, LoadSettingsReport& report) {
    for (int n = 0; n < HotkeyCount; ++n) {
        HotkeyEntry& e = s.Hotkeys[std::size_t(n)];
        e.HotKey = r.integer(numbered("HotKey", n));
        e.Modifier = r.integer(numbered("Modifier", n));
        e.IndexH = r.integer(numbered("IndexH", n));
        e.IndexM = r.integer(numbered("IndexM", n));
    }

    readControl(r, s, "Resize");
    s.PosX = r.integer("PosX");
    s.PosY = r.integer("PosY");
    s.Width = r.integer("Width");
    s.Height = r.integer("Height");
    readControls(r, s, {"Copies", "Color1", "Color2", "Color3", "Sound", "Grayed", "Inversed", "Swap", "Substitute",
                        "Vertically", "Horizontally", "Emboss", "Sharpen", "Brightness", "Contrast", "Saturate", "Red",
                        "Green", "Blue", "Frame", "Rotation", "Client", "ClipBoard", "Direct"});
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
    readControls(r, s, {"Tray", "Colors", "Cursor", "Aligment", "Proportion", "PercentPic", "PercentPage", "PercentP",
                        "PercentI", "Portrait", "Landscape", "Cpi12", "Cpi10", "Cpi8", "FDateTime", "FUserInfo",
                        "FText", "ClosePrint", "Monitor_0", "Monitor_1", "Monitor_2", "Monitor_3", "Monitor_4"});

    // The monitor items are radio items, so at most one is still checked. A stored choice of a
    // monitor that is not present falls back to all monitors, and the load goes on: stopping
    // here would throw away the history and the values after it.
    for (int i = 0; i < MonitorItems; ++i) {
        if (!s.Monitor[std::size_t(i)]) continue;
        int index = i - 1;
        if (index >= std::max(monitorCount, 1)) {
            checkMonitorItem(s, 0);
            index = -1;
            report.monitorFellBack = true;
        }
        report.selectMonitor = index;
    }

    readControl(r, s, "AutoSave");
    s.SelectedPrinter = r.text("Printer");
    report.trayIconOff = s.Tray;
    checkMatchingItem(NSecondsTags, s.CaptureDelay, s.NSecondsChecked);
    checkMatchingItem(ADelayTags, s.TimerDelay, s.ADelayChecked);

    std::array<std::string, HistoryEntries> captions;
    for (int i = 1; i <= HistoryEntries; ++i) captions[std::size_t(i - 1)] = r.text(numbered("Hist", i));
    s.History.Restore(captions);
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
    writeControls(reg, s, {"Copies", "Resize", "Rotation"});
    reg.WriteInteger("PosX", s.PosX);
    reg.WriteInteger("PosY", s.PosY);
    reg.WriteInteger("Width", s.Width);
    reg.WriteInteger("Height", s.Height);
    reg.WriteInteger("CaptureDelay", s.CaptureDelay);
    reg.WriteInteger("TimerDelay", s.TimerDelay);
    for (int i = 1; i <= HistoryEntries; ++i) reg.WriteString(numbered("Hist", i), s.History.Caption(i - 1));
    reg.WriteInteger("CustomW", s.CustomW);
    reg.WriteInteger("CustomH", s.CustomH);
    writeControls(reg, s,
                  {"Color1", "Color2", "Color3", "Colors", "PercentP", "PercentI", "PercentPic", "PercentPage"});
    reg.WriteBool("Transparent", s.Transparent);
    writeControls(reg, s, {"Sound", "Client", "ClipBoard", "Tray", "Cursor", "Aligment", "Proportion", "Portrait",
                           "Landscape", "Cpi12", "Cpi10", "Cpi8", "FDateTime", "FUserInfo", "FText", "ClosePrint",
                           "AutoSave", "Direct", "Monitor_0", "Monitor_1", "Monitor_2", "Monitor_3", "Monitor_4"});
    reg.WriteString("LoadFolder", s.LoadFolder);
    reg.WriteString("SaveFolder", s.SaveFolder);
    reg.WriteString("AutoFolder", s.AutoFolder);
    reg.WriteString("Printer", s.SelectedPrinter);
    reg.WriteString("Footer", s.FooterText);
    reg.WriteString("DefaultFile", s.DefaultFile);
    reg.WriteString("Editor", s.Editor);
    reg.WriteString("DefaultExt", s.DefaultExt);
    writeControls(reg, s, {"Grayed", "Vertically", "Horizontally", "Sharpen", "Swap", "Substitute", "Inversed",
                           "Emboss", "Brightness", "Contrast", "Saturate", "Red", "Green", "Blue", "Frame"});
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
