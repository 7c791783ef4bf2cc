// The workbench's save and load commands through their dialogs, the history menu and dropped files.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "app/app_fixture.h"
#include "app/base/command_guard.h"
#include "files/bmp_file.h"
#include "files/jpeg_codec.h"
#include "files/whole_file.h"
#include "render/pipeline_fixtures.h"

namespace grabwell {
namespace {

using testing::Find;

struct FilesTest : testing::AppFixture {
    QTemporaryDir folder;
    QStringList boxes;

    FilesTest() {
        SetBoxRecorder([this](BoxKind, const QString& text) { boxes << text; });
        program.Settings.AutoFolder = folder.path().toStdString();
    }
    ~FilesTest() override { SetBoxRecorder(nullptr); }

    std::string path(const char* name) const { return (folder.path() + u'/' + QLatin1String(name)).toStdString(); }

    // Answers the next file dialog once it is open: `look` sees it, then the file is chosen (or
    // the dialog cancelled for an empty name).
    void answerDialog(const QString& file, std::function<void(QFileDialog&)> look = {}) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, file, look] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            poll->deleteLater();
            poll->stop();
            if (look) look(*dialog);
            if (file.isEmpty()) return dialog->reject();
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        poll->start(5);
    }

    static void writeBytes(const std::string& file, const std::vector<std::uint8_t>& bytes) {
        QFile out(QString::fromStdString(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }
    static void writeBmp(const std::string& file, const Bitmap& picture) { writeBytes(file, EncodeBmp(picture)); }
    QAction* history(int i) const { return Find<QAction>(main, ("history" + std::to_string(i)).c_str()); }
};

TEST_F(FilesTest, SaveComposesTheNameFromTheChosenFilterEntry) {
    tray.SetSourcePicture(testing::patterned(30, 10));
    main.RenderPicture(false, 30, 10);
    program.Settings.DefaultExt = ".JPG";
    program.Settings.SaveFolder = folder.path().toStdString() + "/";
    answerDialog(QString::fromStdString(path("shot.tif")), [](QFileDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("SavePictureDialog1"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("保存图片为 ..."));
        EXPECT_EQ(d.defaultSuffix(), QStringLiteral("JPG"));
        EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
        ASSERT_GE(d.nameFilters().size(), 8);
        EXPECT_EQ(d.nameFilters()[0].left(20), QStringLiteral("All (*.jpg *.gif *.j"));
        EXPECT_EQ(d.nameFilters()[1], QStringLiteral("GIF Image (*.gif)"));
        EXPECT_EQ(d.selectedNameFilter(), d.nameFilters()[0]);
    });
    Find<QToolButton>(main, "ToolButton2")->click();
    // Under "All" a name of a format that is not written takes the default extension.
    const std::vector<std::uint8_t> written = ReadWholeFile(path("shot.jpg"));
    ASSERT_GT(written.size(), 2u);
    EXPECT_EQ(DecodeJpeg(written, false).width(), 30);
    EXPECT_EQ(program.Settings.SaveFolder, folder.path().toStdString() + "/");

    // Under the GIF entry a bitmap's name becomes a GIF's; the dialog remembers entry and name.
    answerDialog(QString::fromStdString(path("again.bmp")), [this](QFileDialog& d) {
        EXPECT_TRUE(d.selectedFiles().value(0).endsWith(QStringLiteral("/shot.JPG"))) << "the name composed last time";
        d.selectNameFilter(d.nameFilters()[1]);
    });
    main.findChild<QAction*>(QStringLiteral("SavethePicture1"))->trigger();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path("again.gif"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("again.bmp"))));
    answerDialog({}, [](QFileDialog& d) { EXPECT_EQ(d.selectedNameFilter(), QStringLiteral("GIF Image (*.gif)")); });
    Find<QToolButton>(main, "ToolButton2")->click();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
}

TEST_F(FilesTest, LoadRendersThePictureAndAddsItToTheHistory) {
    writeBmp(path("a.bmp"), testing::patterned(12, 8));
    Find<QScrollBar>(main, "ScrollBar8")->setValue(200);
    answerDialog(QString::fromStdString(path("a.bmp")), [](QFileDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("OpenPictureDialog1"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("加载图片"));
        EXPECT_EQ(d.nameFilters().value(0).left(9), QStringLiteral("所有 (*.gif"));
        EXPECT_EQ(d.nameFilters().value(5), QStringLiteral("图标 (*.ico)"));
    });
    Find<QToolButton>(main, "ToolButton1")->click();
    EXPECT_EQ(tray.SourcePicture().width(), 12);
    EXPECT_EQ(main.DisplayedPicture().width(), 24) << "rendered with the resize percentage";
    EXPECT_EQ(program.Settings.LoadFolder, folder.path().toStdString() + "/");
    EXPECT_TRUE(history(1)->isVisible());
    EXPECT_TRUE(history(1)->isChecked());
    EXPECT_EQ(history(1)->text().toStdString(), path("a.bmp"));
    EXPECT_FALSE(history(2)->isVisible());
    EXPECT_TRUE(Find<QAction>(main, "ClearHistory1")->isVisible());
    EXPECT_EQ(Find<QToolButton>(main, "ToolButton1")->menu()->objectName(), QStringLiteral("PopupMenu1"));
}

TEST_F(FilesTest, AFileThatCannotBeReadChangesNothing) {
    writeBmp(path("good.bmp"), testing::patterned(12, 8));
    writeBytes(path("bad.bmp"), std::vector<std::uint8_t>{'B', 'M', 1, 2, 3});
    writeBytes(path("notes.txt"), std::vector<std::uint8_t>{'h', 'i'});
    answerDialog(QString::fromStdString(path("good.bmp")));
    main.findChild<QAction*>(QStringLiteral("LoadPicture1"))->trigger();
    const Bitmap displayed = main.DisplayedPicture();
    for (const char* name : {"bad.bmp", "notes.txt"}) {
        answerDialog(QString::fromStdString(path(name)));
        main.findChild<QAction*>(QStringLiteral("LoadPicture1"))->trigger();
        EXPECT_EQ(tray.SourcePicture().width(), 12) << name;
        EXPECT_EQ(testing::firstDifference(main.DisplayedPicture(), displayed), "") << name;
        EXPECT_FALSE(history(2)->isVisible()) << name;
    }
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("bad.bmp")));
    EXPECT_EQ(boxes[1], QStringLiteral("Can Not read Picture type"));
}

TEST_F(FilesTest, HistoryEntriesLoadAgainOrReportAMissingFile) {
    writeBmp(path("one.bmp"), testing::patterned(5, 5));
    writeBmp(path("two.bmp"), testing::patterned(7, 3));
    program.Settings.History.Restore({path("one.bmp"), path("gone.bmp"), path("two.bmp")});
    main.ApplySettings(program.Settings);
    EXPECT_TRUE(history(3)->isVisible());
    EXPECT_FALSE(history(4)->isVisible());

    history(3)->trigger();
    EXPECT_EQ(tray.SourcePicture().width(), 7);
    EXPECT_FALSE(history(3)->isChecked()) << "a history load moves no check mark";
    EXPECT_EQ(program.Settings.History.HistoryCount(), 3) << "and adds no entry";

    history(2)->trigger();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("The Selected Picture was not found !")});
    EXPECT_EQ(tray.SourcePicture().width(), 7);
    EXPECT_TRUE(history(2)->isVisible());

    Find<QAction>(main, "ClearHistory1")->trigger();
    for (int i = 1; i <= 13; ++i) EXPECT_FALSE(history(i)->isVisible()) << i;
    EXPECT_FALSE(Find<QAction>(main, "N9")->isVisible());
    main.SaveSettings();
    EXPECT_EQ(*stored("Hist1"), RegValue::string(""));
}

TEST_F(FilesTest, ADroppedPictureLoadsLikeTheLoadCommand) {
    writeBmp(path("dropped.bmp"), testing::patterned(9, 4));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path("notes.txt"))),
                  QUrl::fromLocalFile(QString::fromStdString(path("dropped.bmp")))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&main, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&main, &drop);
    EXPECT_EQ(tray.SourcePicture().width(), 9);
    EXPECT_EQ(history(1)->text().toStdString(), path("dropped.bmp"));

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(&main, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

}  // namespace
}  // namespace grabwell
