// The settings between the workbench's controls and the program's settings record: the controls
// hold the live values, the record holds what no control holds (yet) and goes to the store.
#include <QActionGroup>

#include "app/forms/control_values.h"
#include "app/forms/main1.h"
#include "app/forms/program.h"
#include "app/forms/tray1.h"
#include "config/settings_store.h"
#include "config/stored_controls.h"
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

// Every stored value that a control of this window holds goes through its row.
void TMain1::GatherSettings(SettingsState& s) const {
    for (const StoredControl& c : StoredControls())
        if (c.form == ControlForm::Main1)
            if (const auto value = ReadControlValue(*this, c)) c.setting.set(s, *value);
    // The window's place and size without the window manager's frame, which is not known
    // before the window is first shown: the same measure on every save and load.
    s.PosX = x();
    s.PosY = y();
    s.Width = width();
    s.Height = height();
    s.AutoSave = program_.Core->Menus.Ticked(Switch::AutoSave);
    s.NSecondsChecked = checkedIndex(ui_->DefineDelay1Group);
    s.ADelayChecked = checkedIndex(ui_->AutoCaptureDelay1Group);
}

void TMain1::ApplySettings(const SettingsState& s) {
    // A scroll bar set here shows its new position as its hint, and nothing renders.
    for (const StoredControl& c : StoredControls())
        if (c.form == ControlForm::Main1) WriteControlValue(*this, c, c.setting.get(s));
    move(s.PosX, s.PosY);
    resize(s.Width, s.Height);
    program_.Core->Menus.SetTicked(Switch::AutoSave, s.AutoSave);
    checkIndex(ui_->DefineDelay1Group, s.NSecondsChecked);
    checkIndex(ui_->AutoCaptureDelay1Group, s.ADelayChecked);
    ShowHistory();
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
