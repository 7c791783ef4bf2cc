// The external editor: the temporary bitmap, the editor started on it after the pause without
// a shell, the desktop's program when none is chosen, and choosing the editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QtTest/QTest>

#include "app/app_fixture.h"
#include "app/base/command_guard.h"
#include "files/bmp_file.h"

namespace grabwell {
namespace {

using testing::Find;

// Stands for the desktop's program for bitmap files.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// An editor that writes the number of its arguments and each argument, one a line.
QString writeFakeEditor(const QString& folder) {
    const QString path = folder + QStringLiteral("/fake editor.sh");
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct EditorTest : testing::AppFixture {
    QTemporaryDir scratch;
    QString temp;  // the temporary-files folder, with a space in its name
    QByteArray savedTmp = qgetenv("TMPDIR");
    QStringList boxes;
    void SetUp() override {
        temp = scratch.path() + QStringLiteral("/temp files");
        ASSERT_TRUE(QDir().mkpath(temp));
        qputenv("TMPDIR", temp.toUtf8());
        SetBoxRecorder([this](BoxKind, const QString& t) { boxes << t; });
        platform->screen.fill(rgbToColor(9, 99, 199));
        platform->OnHotkey(101);
    }
    void TearDown() override {
        SetBoxRecorder(nullptr);
        savedTmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", savedTmp);
        main.close();
    }
    QString bitmapPath() const { return temp + QStringLiteral("/~MyBitmap.Bmp"); }
};

TEST_F(EditorTest, TheEditorGetsTheTemporaryBitmapAsItsOneArgumentAfterThePause) {
    const QString editor = writeFakeEditor(scratch.path());
    program.Settings.Editor = editor.toStdString();
    mainItem("EditthePicture1")->trigger();
    ASSERT_TRUE(QFile::exists(bitmapPath())) << "written at once";
    const Bitmap written = ReadBmpFile(bitmapPath().toStdString());
    EXPECT_EQ(written.width(), 640);
    EXPECT_EQ(written.pixel(5, 5), rgbToColor(9, 99, 199));
    EXPECT_FALSE(QFile::exists(editor + ".args")) << "the editor waits for the pause";
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(editor + ".args"), 5000);
    EXPECT_EQ(readAll(editor + ".args"), QStringLiteral("1\n") + bitmapPath() + QStringLiteral("\n"));
    EXPECT_TRUE(boxes.isEmpty());

    // Again from the toolbar: the same file, overwritten.
    QFile::remove(editor + ".args");
    Find<QToolButton>(main, "ToolButton5")->click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(editor + ".args"), 5000);
    EXPECT_EQ(QDir(temp).entryList(QDir::Files), QStringList{QStringLiteral("~MyBitmap.Bmp")});
}

TEST_F(EditorTest, AnEditorThatCanNotStartSaysSo) {
    program.Settings.Editor = (scratch.path() + QStringLiteral("/gone/editor")).toStdString();
    mainItem("EditthePicture1")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(boxes, QStringList{QStringLiteral("Could Not start the BMP viewer !")}, 5000);
    EXPECT_TRUE(QFile::exists(bitmapPath())) << "the file stays written";
}

TEST_F(EditorTest, WithoutAnEditorTheDesktopOpensTheFile) {
    UrlRecorder desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    program.Settings.Editor.clear();
    mainItem("EditthePicture1")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 1, 5000);
    EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(bitmapPath()));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Runs the editor dialog, choosing `file` in it once it is open.
QString chooseInEditorDialog(TMain1& main, const QString& file) {
    QString title, folder;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as its Open button does
    });
    Find<QAction>(main, "DefinetheBmpEditor1")->trigger();
    return title + QStringLiteral("|") + folder;
}

TEST_F(EditorTest, ChoosingTheEditorTakesOnlyAnExecutable) {
    const QString editor = writeFakeEditor(scratch.path());
    EXPECT_EQ(chooseInEditorDialog(main, editor).section('|', 0, 0), QStringLiteral("选择 BMP 编辑器"));
    EXPECT_EQ(program.Settings.Editor, editor.toStdString());
    EXPECT_TRUE(boxes.isEmpty());
    // The editor button's hint names it at the next paint.
    QTRY_COMPARE(Find<QToolButton>(main, "ToolButton5")->toolTip(), QStringLiteral("Bmp Editor = fake editor.sh"));

    // The dialog starts in the editor's folder; a file that is not a program changes nothing.
    const QString text = scratch.path() + QStringLiteral("/notes.txt");
    QFile f(text);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    f.close();
    EXPECT_EQ(chooseInEditorDialog(main, text).section('|', 1), QDir(scratch.path()).absolutePath());
    EXPECT_EQ(program.Settings.Editor, editor.toStdString());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].endsWith(text));
}

}  // namespace
}  // namespace grabwell

#include "main1_editor_test.moc"
