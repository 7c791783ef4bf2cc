#pragma once
// TChoose1: the save-defaults dialog. It sets the folder, name stem, extension and transparency
// that numbered saving uses: the folder, extension and transparency change at the click, the
// name when the dialog closes, whichever way. There is no cancel.
#include <memory>
#include <optional>
#include <string>

#include <QDialog>

#include "config/save_defaults.h"

namespace Ui {
class TChoose1;
}
class QRadioButton;

namespace grabwell {

struct ProgramState;

class TChoose1 : public QDialog {
    Q_OBJECT
public:
    explicit TChoose1(ProgramState& program, QWidget* parent = nullptr);
    ~TChoose1() override;

    // Every close (OK, the close box, Esc) takes the name from Edit1.
    void done(int result) override;

    // The folder browser's title.
    static QString FolderBrowserTitle();

public slots:
    void Button1Click();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
    void FormClose();
    void ShowView(const SaveDefaultsView& view, bool withName);
    // Qt's folder dialog, owned by this one; nothing when cancelled.
    std::optional<std::string> BrowseForFolder();

    ProgramState& program_;
    std::unique_ptr<Ui::TChoose1> ui_;
    SaveDefaultsModel model_;
    QRadioButton* radios_[DefaultExtChoices.size()] = {};
};

}  // namespace grabwell
