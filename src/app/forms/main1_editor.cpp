// The external editor: the displayed picture is written to the temporary bitmap file and handed
// to the chosen editor, or to the desktop's program for bitmap files; nothing comes back.
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include "app/base/command_guard.h"
#include "app/base/qt_conversions.h"
#include "app/controls/picture_view.h"
#include "app/forms/main1.h"
#include "app/forms/program.h"
#include "files/editor_bitmap.h"
#include "files/picture_names.h"
#include "ui_main1.h"

namespace grabwell {

void TMain1::ToolButton5Click() {
    const std::string file = WriteEditorBitmap(ui_->Image1->Picture(), program_.SystemInfo.TempDirectory());
    // A device picture written as a bitmap file is itself turned into 24 bits.
    ui_->Image1->PictureChanged();
    // The file settles before the editor opens it; the window goes on meanwhile.
    QTimer::singleShot(600, this, [this, path = ToQString(file)] { RunGuarded([&] { StartEditor(path); }); });
}

void TMain1::StartEditor(const QString& file) {
    const QString editor = ToQString(program_.Settings.Editor);
    // The file is the editor's one argument, whatever it holds: no shell ever reads it.
    const bool started = editor.isEmpty() ? QDesktopServices::openUrl(QUrl::fromLocalFile(file))
                                          : QProcess::startDetached(editor, {file});
    if (started) return;
    QApplication::beep();
    ShowBox(BoxKind::Plain, isVisible() ? this : nullptr, QStringLiteral("Could Not start the BMP viewer !"));
}

// Any file may be chosen in the dialog; only an executable one becomes the editor.
void TMain1::DefinetheBmpEditor1Click() {
    QFileDialog dialog(this, QCoreApplication::translate("TMain1", "选择 BMP 编辑器"),
                       ToQString(FolderOf(program_.Settings.Editor)),
                       QCoreApplication::translate("TMain1", "程序 (*)"));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString chosen = dialog.selectedFiles().constFirst();
    const QFileInfo info(chosen);
    if (!info.isFile() || !info.isExecutable()) {
        ShowBox(BoxKind::Warning, isVisible() ? this : nullptr,
                QCoreApplication::translate("TMain1", "不是可执行的程序，编辑器不变：\n") + chosen);
        return;
    }
    program_.Settings.Editor = ToStdString(chosen);
    // The editor button's hint names the new editor.
    update();
}

}  // namespace grabwell
