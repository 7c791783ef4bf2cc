#pragma once
// TMain1: the workbench window. It shows the displayed picture, holds the picture and printer
// options and the main menu, and carries the commands of the menu and the toolbar. It is the
// capture's picture exporter, and owns the auto-save button and timer.
#include <memory>
#include <string>

#include <QMainWindow>
#include <QString>

#include "app/switch_items.h"
#include "capture/picture_exporter.h"
#include "config/settings_state.h"
#include "platform/bitmap.h"
#include "render/picture_options.h"

namespace Ui { class TMain1; }
class QLabel;
class QTimer;

namespace grabwell {

struct ProgramState;
class TTray1;

class TMain1 : public QMainWindow, public PictureExporter, public SwitchItems {
    Q_OBJECT
public:
    // Created hidden, after the controller, whose source picture it shows.
    TMain1(ProgramState& program, TTray1& controller, QWidget* parent = nullptr);
    ~TMain1() override;

    // The form's creation: the controls, the settings, the hotkeys and the auto-save timer. Run by
    // the program once the core over the windows exists.
    void FormCreate();

    // The displayed picture.
    const Bitmap& DisplayedPicture() const;

    // The picture options as the controls show them.
    PictureOptions CollectPictureOptions() const;
    // Writes the displayed picture to the name (format by its extension) and announces it.
    void WritePicture(const std::string& name);

    // --- the picture exporter ---
    int RotationPosition() const override;
    // Re-renders the displayed picture from the controller's source picture.
    void RenderPicture(bool explicitSize, int width, int height) override;
    void SaveNextNumberedFile() override;
    void CopyToClipboard(bool onlyIfAutoCopy) override;
    // The print button's command. Printing is not part of the program yet: it does nothing.
    void Print() override;

    // The status text for the displayed picture, as the window's paint writes it.
    QString ComposeStatusText() const;

    // ToolButton7 and Timer1, the auto-save switch: marked means auto-save off.
    bool ToolButton7Marked() const { return toolButton7Marked_; }
    void SetToolButton7(bool marked, const QString& caption);
    void StartAutoSaveTimer(int intervalMs);
    void StopAutoSaveTimer();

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
    QAction* SwitchItem(Switch s) const override;

private:
    void FormShow();
    void FormClose();
    void FormPaint();
    void ConnectCommands();
    void PlaceAnchored();
    void Exit1Click();
    void GetPicturefromGrabwell1Click();
    void suspend1Click();
    void HideIcononSystemTray1Click();
    void DirectPrintNoDialog1Click();
    void ToolButton7Click();
    // The rectangle and object commands (main1_grab.cpp).
    void ToolButton6Click();
    void GetRectangularArea1Click();
    void ToolButton9Click();
    void GetObject1Click();
    void Timer1Timer();

    ProgramState& program_;
    TTray1& controller_;
    std::unique_ptr<Ui::TMain1> ui_;
    QLabel* statusText_ = nullptr;
    QTimer* Timer1 = nullptr;  // the timed auto-save
    bool toolButton7Marked_ = true;
};

}  // namespace grabwell
