#include "app/forms/keys1.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>

#include "app/base/command_guard.h"
#include "app/base/interface_language.h"
#include "app/base/qt_conversions.h"
#include "app/base/screen_centre.h"
#include "app/forms/main1.h"
#include "app/forms/program.h"
#include "app/platform/window_frame.h"
#include "config/taken_hotkeys.h"
#include "ui_keys1.h"

namespace grabwell {

std::vector<int> HotkeyRowsHeldElsewhere(const HotkeyTable& table, PlatformServices& platform) {
    std::vector<int> rows;
    for (int n = 0; n < HotkeyCount; ++n) {
        const HotkeyEntry& e = table[std::size_t(n)];
        if (e.HotKey != 0 && platform.KeyHeldElsewhere(e.Modifier, e.HotKey)) rows.push_back(n);
    }
    return rows;
}

TKeys1::TKeys1(ProgramState& program, TMain1& workbench, QWidget* parent)
    : QDialog(parent),
      program_(program),
      workbench_(workbench),
      ui_(std::make_unique<Ui::TKeys1>()),
      model_(program.Settings.Hotkeys, *this) {
    ui_->setupUi(this);
    // A fixed border with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    DeclareFrame(*this);
    for (int n = 0; n < HotkeyCount; ++n) {
        const HotkeyRow& row = HotkeyRows[std::size_t(n)];
        keyLists_[std::size_t(n)] = findChild<QComboBox*>(QLatin1String(row.keyList));
        modifierLists_[std::size_t(n)] = findChild<QComboBox*>(QLatin1String(row.modifierList));
        takenMarks_[std::size_t(n)] = findChild<QLabel*>(QStringLiteral("TakenMark%1").arg(n + 1));
        // Twelve entries at a time: styles such as Fusion drop a list down as a menu of all its
        // entries, whatever maxVisibleItems says; as a plain list it keeps to it.
        for (QComboBox* list : {keyLists_[std::size_t(n)], modifierLists_[std::size_t(n)]})
            list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        QLabel* label = findChild<QLabel*>(QStringLiteral("Label%1").arg(n + 1));
        label->setText(Translated(row.label));
        label->setToolTip(Translated(row.hint));
        QPalette white = label->palette();
        white.setColor(QPalette::Window, Qt::white);
        label->setPalette(white);
        // A screen reader names the row the mark stands in.
        takenMarks_[std::size_t(n)]->setToolTip(Translated(KeyHeldElsewhereHint));
        takenMarks_[std::size_t(n)]->setAccessibleName(label->text());

        connect(keyLists_[std::size_t(n)], &QComboBox::activated, this,
                [this, n](int position) { RunGuarded([&] { KeyChosen(n, position); }); });
        connect(modifierLists_[std::size_t(n)], &QComboBox::activated, this,
                [this, n](int position) { RunGuarded([&] { ModifierChosen(n, position); }); });
    }
    connect(ui_->BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(ui_->BitBtn2, &QPushButton::clicked, this, Guarded([this] { BitBtn2Click(); }));
    CentreOnScreen(*this);
    FormCreate();
}

TKeys1::~TKeys1() = default;

void TKeys1::FormCreate() {
    QComboBox* keys = keyLists_[0];
    QComboBox* modifiers = modifierLists_[0];
    for (const HotkeyKeyItem& item : HotkeyKeyList) keys->addItem(Translated(item.text));
    for (const HotkeyModifierItem& item : HotkeyModifierList) modifiers->addItem(Translated(item.text));
    // The other rows take row 0's entries.
    QStringList keyEntries, modifierEntries;
    for (int i = 0; i < keys->count(); ++i) keyEntries << keys->itemText(i);
    for (int i = 0; i < modifiers->count(); ++i) modifierEntries << modifiers->itemText(i);
    for (int n = 1; n < HotkeyCount; ++n) {
        keyLists_[std::size_t(n)]->addItems(keyEntries);
        modifierLists_[std::size_t(n)]->addItems(modifierEntries);
    }
    FormPaint();
    ShowKeysHeldElsewhere();
}

// The lists always show the table: on every repaint each row selects its positions again.
void TKeys1::FormPaint() {
    for (int n = 0; n < HotkeyCount; ++n) {
        if (keyLists_[std::size_t(n)]->currentIndex() != model_.keyShown(n))
            keyLists_[std::size_t(n)]->setCurrentIndex(model_.keyShown(n));
        if (modifierLists_[std::size_t(n)]->currentIndex() != model_.modifierShown(n))
            modifierLists_[std::size_t(n)]->setCurrentIndex(model_.modifierShown(n));
    }
}

void TKeys1::paintEvent(QPaintEvent* event) {
    RunGuarded([this] { FormPaint(); });
    QDialog::paintEvent(event);
}

void TKeys1::KeyChosen(int row, int position) {
    model_.KeyChosen(row, position);
    ShowKeysHeldElsewhere();
}

void TKeys1::ModifierChosen(int row, int position) {
    if (model_.ModifierChosen(row, position)) ShowKeysHeldElsewhere();
}

void TKeys1::ShowKeysHeldElsewhere() {
    for (QLabel* mark : takenMarks_) mark->setVisible(false);
    for (int n : HotkeyRowsHeldElsewhere(program_.Settings.Hotkeys, *program_.Platform))
        takenMarks_[std::size_t(n)]->setVisible(true);
}

void TKeys1::BitBtn1Click() { close(); }

void TKeys1::BitBtn2Click() {
    model_.DefaultsClicked();
    ShowKeysHeldElsewhere();
    // The repaint's selection, at once.
    FormPaint();
    update();
}

void TKeys1::done(int result) {
    bool mayClose = false;
    RunGuarded([&] { mayClose = model_.FormCloseQuery(); });
    if (mayClose) QDialog::done(result);
}

// ShowBox sounds the warning beep before a warning.
void TKeys1::warningBeep() {}

void TKeys1::showWarning(const std::string& text) { ShowBox(BoxKind::Warning, this, Translated(text)); }

void TKeys1::selectModifier(int row, int position) { modifierLists_[std::size_t(row)]->setCurrentIndex(position); }

// A table that cannot be written is reported; the new keys are still registered and the window
// still closes, so a settings file that cannot be written does not hold the user in the dialog.
void TKeys1::saveSettings() {
    RunGuarded([this] { workbench_.SaveSettings(); });
}

void TKeys1::registerHotkeys() { program_.Core->Dispatcher.RegisterHotkeys(); }

}  // namespace grabwell
