// The settings between the workbench's controls and the program's settings record: the controls
// hold the live values, the record holds what no control holds (yet) and goes to the store.
#include <QActionGroup>
#include <QGuiApplication>
#include <QScreen>

#include "app/color_panel.h"
#include "app/main1.h"
#include "app/program.h"
#include "app/tray1.h"
#include "config/settings_store.h"
#include "ui_main1.h"

namespace grabwell {

namespace {

int checkedIndex(const QActionGroup* group) {
    const QList<QAction*> items = group->actions();
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->isChecked()) return i;
    return -1;
}

void checkIndex(QActionGroup* group, int index) {
    const QList<QAction*> items = group->actions();
    if (index >= 0 && index < items.size()) items[index]->setChecked(true);
}

}  // namespace

void TMain1::GatherSettings(SettingsState& s) const {
    const Ui::TMain1& u = *ui_;
    s.Resize = u.ScrollBar8->value();
    s.Brightness = u.ScrollBar1->value();
    s.Contrast = u.ScrollBar2->value();
    s.Saturate = u.ScrollBar3->value();
    s.Red = u.ScrollBar6->value();
    s.Green = u.ScrollBar7->value();
    s.Blue = u.ScrollBar5->value();
    s.Frame = u.ScrollBar4->value();
    s.Rotation = u.ScrollBar9->value();
    s.Color1 = PanelColor(u.Panel2);
    s.Color2 = PanelColor(u.Panel3);
    s.Color3 = PanelColor(u.Panel4);
    s.Grayed = u.CheckBox1->isChecked();
    s.Inversed = u.CheckBox2->isChecked();
    s.Swap = u.CheckBox3->isChecked();
    s.Substitute = u.CheckBox14->isChecked();
    s.Vertically = u.CheckBox4->isChecked();
    s.Horizontally = u.CheckBox15->isChecked();
    s.Emboss = u.CheckBox10->isChecked();
    s.Sharpen = u.CheckBox11->isChecked();
    s.Colors = u.ComboBox1->currentIndex();
    // The window's place and size without the window manager's frame, which is not known
    // before the window is first shown: the same measure on every save and load.
    s.PosX = x();
    s.PosY = y();
    s.Width = width();
    s.Height = height();
    s.Sound = u.Sound1->isChecked();
    s.Cursor = u.IncludeCursor1->isChecked();
    s.Client = u.ClientAreaonly1->isChecked();
    s.ClipBoard = u.AutocopytoClipboard1->isChecked();
    s.ClosePrint = u.Closeafterprinting1->isChecked();
    s.Direct = u.DirectPrintNoDialog1->isChecked();
    s.Tray = u.HideIcononSystemTray1->isChecked();
    s.AutoSave = program_.Core->Menus.Ticked(Switch::AutoSave);
    QAction* monitors[] = {u.Monitor0, u.Monitor1, u.Monitor2, u.Monitor3, u.Monitor4};
    for (int i = 0; i < MonitorItems; ++i) s.Monitor[std::size_t(i)] = monitors[i]->isChecked();
    s.NSecondsChecked = checkedIndex(u.DefineDelay1Group);
    s.ADelayChecked = checkedIndex(u.AutoCaptureDelay1Group);
}

void TMain1::ApplySettings(const SettingsState& s) {
    Ui::TMain1& u = *ui_;
    // A scroll bar set here shows its new position as its hint, and nothing renders.
    const std::pair<QScrollBar*, int> bars[] = {
        {u.ScrollBar8, s.Resize}, {u.ScrollBar1, s.Brightness}, {u.ScrollBar2, s.Contrast},
        {u.ScrollBar3, s.Saturate}, {u.ScrollBar6, s.Red},      {u.ScrollBar7, s.Green},
        {u.ScrollBar5, s.Blue},     {u.ScrollBar4, s.Frame},    {u.ScrollBar9, s.Rotation},
    };
    for (auto [bar, value] : bars) {
        const QSignalBlocker quiet(bar);
        bar->setValue(value);
        bar->setToolTip(QString::number(bar->value()));
    }
    SetPanelColor(u.Panel2, s.Color1);
    SetPanelColor(u.Panel3, s.Color2);
    SetPanelColor(u.Panel4, s.Color3);
    const std::pair<QCheckBox*, bool> boxes[] = {
        {u.CheckBox1, s.Grayed},      {u.CheckBox2, s.Inversed},       {u.CheckBox3, s.Swap},
        {u.CheckBox14, s.Substitute}, {u.CheckBox4, s.Vertically},     {u.CheckBox15, s.Horizontally},
        {u.CheckBox10, s.Emboss},     {u.CheckBox11, s.Sharpen},
    };
    for (auto [box, on] : boxes) {
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    {
        const QSignalBlocker quiet(u.ComboBox1);
        // An index outside the list selects nothing, which counts as the first entry.
        u.ComboBox1->setCurrentIndex(s.Colors >= 0 && s.Colors < u.ComboBox1->count() ? s.Colors : -1);
    }
    move(s.PosX, s.PosY);
    resize(s.Width, s.Height);
    u.Sound1->setChecked(s.Sound);
    u.IncludeCursor1->setChecked(s.Cursor);
    u.ClientAreaonly1->setChecked(s.Client);
    u.AutocopytoClipboard1->setChecked(s.ClipBoard);
    u.Closeafterprinting1->setChecked(s.ClosePrint);
    u.DirectPrintNoDialog1->setChecked(s.Direct);
    u.HideIcononSystemTray1->setChecked(s.Tray);
    program_.Core->Menus.SetTicked(Switch::AutoSave, s.AutoSave);
    QAction* monitors[] = {u.Monitor0, u.Monitor1, u.Monitor2, u.Monitor3, u.Monitor4};
    for (int i = 0; i < MonitorItems; ++i)
        if (s.Monitor[std::size_t(i)]) monitors[i]->setChecked(true);
    if (!s.Monitor[0] && u.Monitor0->isChecked()) u.Monitor0->setChecked(false);
    checkIndex(u.DefineDelay1Group, s.NSecondsChecked);
    checkIndex(u.AutoCaptureDelay1Group, s.ADelayChecked);
}

void TMain1::LoadSettings() {
    SettingsState& s = program_.Settings;
    GatherSettings(s);
    const LoadSettingsReport report = grabwell::LoadSettings(*program_.Store, s, program_.SystemInfo.TempDirectory(),
                                                             int(program_.Platform->Monitors().size()));
    ApplySettings(s);
    if (report.selectMonitor) SelectMonitor(*report.selectMonitor);
    if (report.trayIconOff) controller_.RemoveIcon();
}

void TMain1::SaveSettings() {
    GatherSettings(program_.Settings);
    grabwell::SaveSettings(*program_.Store, program_.Settings);
}

}  // namespace grabwell
