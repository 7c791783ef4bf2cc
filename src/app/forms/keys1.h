#pragma once
// TKeys1: the hotkey dialog. Each capture action gets a key and a modifier combination from two
// lists; every choice changes the hotkey table at once, and the window closes (storing the table
// and registering the keys) only while no two actions share key and modifiers. A row whose key
// another program holds carries a mark, so the user sees why the key would do nothing.
#include <array>
#include <memory>
#include <vector>

#include <QDialog>

#include "config/hotkey_rules.h"

namespace Ui {
class TKeys1;
}
class QComboBox;
class QLabel;

namespace grabwell {

struct ProgramState;
class PlatformServices;
class TMain1;

// The rows of the table whose key and modifiers another program holds, in order.
std::vector<int> HotkeyRowsHeldElsewhere(const HotkeyTable& table, PlatformServices& platform);

class TKeys1 : public QDialog, private HotkeyDialogHost {
    Q_OBJECT
public:
    // Edits the program's hotkey table; closing saves the settings through the workbench.
    TKeys1(ProgramState& program, TMain1& workbench, QWidget* parent = nullptr);
    ~TKeys1() override;

    // Every way of closing (OK, the close box, Esc) comes here and is refused while two rows
    // share key and modifiers.
    void done(int result) override;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FormCreate();
    void FormPaint();
    void KeyChosen(int row, int position);
    void ModifierChosen(int row, int position);
    // Marks the rows whose key and modifiers another program holds.
    void ShowKeysHeldElsewhere();

    // --- what the rules ask of the window and the program ---
    void warningBeep() override;
    void showWarning(const std::string& text) override;
    void selectModifier(int row, int position) override;
    void saveSettings() override;
    void registerHotkeys() override;

    ProgramState& program_;
    TMain1& workbench_;
    std::unique_ptr<Ui::TKeys1> ui_;
    HotkeyDialogModel model_;
    std::array<QComboBox*, HotkeyCount> keyLists_{};
    std::array<QComboBox*, HotkeyCount> modifierLists_{};
    std::array<QLabel*, HotkeyCount> takenMarks_{};
};

}  // namespace grabwell
