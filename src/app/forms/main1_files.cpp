// The workbench's picture files: the save command, the load command with its history menu, and
// pictures dropped on the window.
#include <filesystem>

#include <QActionGroup>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>

#include "app/base/busy_cursor.h"
#include "app/base/command_guard.h"
#include "app/base/file_dialog_filter.h"
#include "app/base/qt_conversions.h"
#include "app/forms/main1.h"
#include "app/forms/program.h"
#include "app/forms/tray1.h"
#include "files/picture_formats.h"
#include "files/picture_loader.h"
#include "files/picture_names.h"
#include "ui_main1.h"

namespace grabwell {

namespace {

// A path as a menu caption: "&" would otherwise mark a shortcut letter.
QString captionOf(const std::string& path) { return ToQString(path).replace(u'&', QStringLiteral("&&")); }

bool isLoadableFile(const QString& path) {
    return PictureFormatOf(LowerAscii(ExtensionOf(ToStdString(path)))) != nullptr;
}

}  // namespace

void TMain1::ConnectFileCommands() {
    auto on = [this](QAction* action, std::function<void()> command) {
        connect(action, &QAction::triggered, this, Guarded(std::move(command)));
    };
    on(ui_->SavethePicture1, [this] { SavethePicture1Click(); });
    on(ui_->LoadPicture1, [this] { LoadPicture1Click(); });
    connect(ui_->ToolButton2, &QToolButton::clicked, this, Guarded([this] { SavethePicture1Click(); }));
    connect(ui_->ToolButton1, &QToolButton::clicked, this, Guarded([this] { LoadPicture1Click(); }));

    // The history menu of the load button's arrow: thirteen entries, a separator, the clear entry.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto* entries = new QActionGroup(PopupMenu1);
    entries->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int i = 0; i < HistoryList::kEntries; ++i) {
        QAction* entry = PopupMenu1->addAction(QString());
        entry->setObjectName(QStringLiteral("history%1").arg(i + 1));
        entry->setCheckable(true);
        entries->addAction(entry);
        on(entry, [this, i] { history1Click(i); });
    }
    QAction* separator = PopupMenu1->addSeparator();
    separator->setObjectName(QStringLiteral("N9"));
    QAction* clear = PopupMenu1->addAction(QCoreApplication::translate("TMain1", " 清除历史列表"));
    clear->setObjectName(QStringLiteral("ClearHistory1"));
    on(clear, [this] { ClearHistory1Click(); });
    ui_->ToolButton1->setMenu(PopupMenu1);
    ShowHistory();

    setAcceptDrops(true);
}

// ---- saving ------------------------------------------------------------------------------------

void TMain1::SavethePicture1Click() {
    QCoreApplication::processEvents();
    const SettingsState& s = program_.Settings;
    QFileDialog SavePictureDialog1(this, QCoreApplication::translate("TMain1", "保存图片为 ..."),
                                   ToQString(s.SaveFolder));
    SavePictureDialog1.setObjectName(QStringLiteral("SavePictureDialog1"));
    SavePictureDialog1.setOption(QFileDialog::DontUseNativeDialog);
    SavePictureDialog1.setAcceptMode(QFileDialog::AcceptSave);
    SavePictureDialog1.setFileMode(QFileDialog::AnyFile);
    SavePictureDialog1.setDefaultSuffix(ToQString(s.DefaultExt).mid(1));
    // A default extension outside the six keeps the load dialog's entries.
    const QStringList filters =
        QtNameFilters(SaveFilterText(s.DefaultExt).value_or(LoadFilterText()));
    SavePictureDialog1.setNameFilters(filters);
    SavePictureDialog1.selectNameFilter(filters.value(saveFilterIndex_ - 1));
    if (!lastSaveName_.isEmpty()) SavePictureDialog1.selectFile(lastSaveName_);
    if (SavePictureDialog1.exec() != QDialog::Accepted || SavePictureDialog1.selectedFiles().isEmpty()) return;

    saveFilterIndex_ = int(filters.indexOf(SavePictureDialog1.selectedNameFilter())) + 1;
    const std::string name =
        ComposeSaveName(ToStdString(SavePictureDialog1.selectedFiles().front()), saveFilterIndex_, s.DefaultExt);
    lastSaveName_ = ToQString(name);
    WritePicture(name);
}

// ---- loading and the history -----------------------------------------------------------------------

void TMain1::LoadPicture1Click() {
    QCoreApplication::processEvents();
    QFileDialog OpenPictureDialog1(this, QCoreApplication::translate("TMain1", "加载图片"),
                                   ToQString(program_.Settings.LoadFolder));
    OpenPictureDialog1.setObjectName(QStringLiteral("OpenPictureDialog1"));
    OpenPictureDialog1.setOption(QFileDialog::DontUseNativeDialog);
    OpenPictureDialog1.setAcceptMode(QFileDialog::AcceptOpen);
    OpenPictureDialog1.setFileMode(QFileDialog::ExistingFile);
    OpenPictureDialog1.setDefaultSuffix(QStringLiteral("gif"));
    OpenPictureDialog1.setNameFilters(QtNameFilters(LoadFilterText()));
    if (OpenPictureDialog1.exec() != QDialog::Accepted || OpenPictureDialog1.selectedFiles().isEmpty()) return;
    LoadAndRender(ToStdString(OpenPictureDialog1.selectedFiles().front()), true);
}

void TMain1::LoadAndRender(const std::string& path, bool addToHistory) {
    // The picture is decoded aside: a file that cannot be read leaves the source picture, the
    // displayed picture and the history as they were.
    Bitmap loaded;
    {
        BusyCursor busy;
        QCoreApplication::processEvents();
        loaded = LoadPictureFile(path);
    }
    program_.Settings.LoadFolder = FolderOf(path);
    controller_.SetSourcePicture(std::move(loaded));
    RenderPlain();
    if (addToHistory) {
        program_.Settings.History.Add(path);
        ShowHistory();
    }
}

void TMain1::history1Click(int entry) {
    const std::string& path = program_.Settings.History.Caption(entry);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(path), error)) {
        QApplication::beep();
        ShowBox(BoxKind::Plain, this, QStringLiteral("The Selected Picture was not found !"));
        ShowHistory();  // the check mark stays where it was
        return;
    }
    LoadAndRender(path, false);
    ShowHistory();
}

void TMain1::ClearHistory1Click() {
    program_.Settings.History.Clear();
    ShowHistory();
}

// The menu shows the model: an entry is visible exactly when it has a caption.
void TMain1::ShowHistory() {
    const HistoryList& history = program_.Settings.History;
    for (int i = 0; i < HistoryList::kEntries; ++i) {
        QAction* entry = PopupMenu1->findChild<QAction*>(QStringLiteral("history%1").arg(i + 1));
        entry->setText(captionOf(history.Caption(i)));
        entry->setVisible(history.Visible(i));
        entry->setChecked(history.Checked() == i);
    }
    for (const char* name : {"N9", "ClearHistory1"})
        PopupMenu1->findChild<QAction*>(QLatin1String(name))->setVisible(history.ClearVisible());
}

// ---- dropped files -------------------------------------------------------------------------------------

void TMain1::dragEnterEvent(QDragEnterEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile() && isLoadableFile(url.toLocalFile())) return event->acceptProposedAction();
}

void TMain1::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile() && isLoadableFile(url.toLocalFile())) {
            event->acceptProposedAction();
            const std::string path = ToStdString(url.toLocalFile());
            return RunGuarded([&] { LoadAndRender(path, true); });
        }
}

}  // namespace grabwell
