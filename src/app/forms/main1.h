#pragma once
// TMain1: the workbench window. It shows the displayed picture, holds the picture and printer
// options and the main menu, and carries the commands of the menu and the toolbar. It is the
// capture's picture exporter, and owns the auto-save button and timer.
#include <memory>
#include <string>

#include <QMainWindow>
#include <QString>

#include "app/forms/switch_items.h"
#include "capture/picture_exporter.h"
#include "config/settings_state.h"
#include "platform/bitmap.h"
#include "render/picture_options.h"
#include "shell/footer_texts.h"

namespace Ui { class TMain1; }
class QLabel;
class QMenu;
class QTimer;

namespace grabwell {

struct ProgramState;
struct PageOptions;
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
    // The print command from the capture dispatcher and the tray: it never shows the workbench,
    // and reports its own failure in the error box.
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
    // The picture view's clicks: Ctrl picks a swap colour, Shift the frame colour, any other
    // click hides or shows the options.
    void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QAction* SwitchItem(Switch s) const override;

private:
    void FormShow();
    void FormClose();
    void FormPaint();
    void ConnectCommands();
    void PlaceAnchored();
    void Exit1Click();
    void DefineHotkeys1Click();
    void DefaultSaveFolder1Click();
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
    // The clipboard's paste and the external editor (main1_clipboard.cpp, main1_editor.cpp).
    void PasteFromClipboard();
    void ToolButton5Click();
    void StartEditor(const QString& file);
    void DefinetheBmpEditor1Click();

    // The picture options panel.
    void ConnectPictureOptions();
    void PictureOptionsEvent(QObject* watched, QEvent* event);
    void RenderTurnAware();  // the source size, its sides exchanged near a quarter turn
    void RenderTurnAwareLater();
    void RenderPlain();      // the source size
    void LabelClick(const char* barName);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void PanelClick(QWidget* panel);

    // Saving, loading and the load history.
    void ConnectFileCommands();
    void SavethePicture1Click();
    void LoadPicture1Click();
    // Decodes the file into the source picture and renders it; the history takes its name when
    // asked. A file that cannot be read throws and changes nothing.
    void LoadAndRender(const std::string& path, bool addToHistory);
    void history1Click(int entry);
    void ClearHistory1Click();
    void ShowHistory();

    // The printer options tab and the print command (main1_print.cpp).
    void ConnectPrinterOptions();
    void ComboBox2Change(int index);
    void Edit8Exit();
    void Label8Click();
    void Edit3Click();
    void Edit7Click();
    void FillPrinterList();
    void EnsurePrinterList();
    void SelectPrinterEntry();
    void SetFooterHints();
    void DefineFooterText1Click();
    // Makes the printer of the selected entry current; its name.
    std::string SelectPrinterForJob();
    void ToolButton8Click();
    void PrintthePicture1Click();
    void BitBtn1Click();
    PageOptions CollectPageOptions() const;
    void PrintCopy(const std::string& printerName, int copyNumber);

    ProgramState& program_;
    TTray1& controller_;
    std::unique_ptr<Ui::TMain1> ui_;
    QLabel* statusText_ = nullptr;
    QTimer* Timer1 = nullptr;  // the timed auto-save
    bool toolButton7Marked_ = true;
    QTimer* wheelRender_ = nullptr;      // renders once a wheel turn over a scroll bar has stopped
    bool pickFirstSwapColour_ = false;   // which swap colour the next Ctrl-click fills
    QMenu* PopupMenu1 = nullptr;         // the load button's history menu
    int saveFilterIndex_ = 1;            // the save dialog's filter entry at its last confirmed use
    QString lastSaveName_;               // and the name composed then
    bool printerListFilled_ = false;     // the service is first asked when the list is first needed
    bool sizeBoxesStale_ = true;         // Edit1 and Edit2 show the displayed size at the next paint
    std::string UserInfoText = kInitialUserInfoText;  // the footer's user line, composed at creation
    bool printing_ = false;                           // the print command runs
};

}  // namespace grabwell
