#pragma once
// TMain1: the workbench window. It shows the displayed picture, holds the picture and printer
// options and the main menu, and carries the commands of the menu and the toolbar.
#include <memory>
#include <string>

#include <QMainWindow>
#include <QString>

#include "config/settings_state.h"
#include "render/picture_options.h"

namespace Ui { class TMain1; }
class QLabel;
class QTimer;

namespace grabwell {

struct TProgram;
class TPictureView;

class TMain1 : public QMainWindow {
    Q_OBJECT
public:
    // Created hidden, after the controller.
    explicit TMain1(TProgram& program, QWidget* parent = nullptr);
    ~TMain1() override;

    Ui::TMain1* ui() const { return ui_.get(); }
    TPictureView* Image1() const;
    QLabel* StatusText() const { return statusText_; }
    QTimer* Timer1 = nullptr;  // the timed auto-save

    // The picture options as the controls show them.
    PictureOptions CollectPictureOptions() const;
    // Re-renders the displayed picture from the controller's source picture.
    void RenderPicture(bool explicitSize, int width, int height);
    // Writes the displayed picture to the name (format by its extension) and announces it.
    void WritePicture(const std::string& name);

    // The status text for the displayed picture, as the window's paint writes it.
    QString ComposeStatusText() const;

    // ToolButton7's marked state: auto-save off.
    bool ToolButton7Marked() const { return toolButton7Marked_; }
    void SetToolButton7Marked(bool marked);

    // The settings between the controls and the program's settings record.
    void GatherSettings(SettingsState& s) const;
    void ApplySettings(const SettingsState& s);
    void SaveSettings();
    void LoadSettings();
    void SelectMonitor(int index);

public slots:
    void About1Click();
    void Refresh1Click();
    void CleanupRegistryfromoldVersions1Click();
    void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormPaint();
    void ConnectCommands();
    void PlaceAnchored();

    TProgram& program_;
    std::unique_ptr<Ui::TMain1> ui_;
    QLabel* statusText_ = nullptr;
    bool toolButton7Marked_ = true;
};

}  // namespace grabwell
