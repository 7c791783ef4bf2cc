// The save-defaults dialog: its form, the settings it shows and changes, the folder browser,
// the name taken on closing, the defaults button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/app_fixture.h"
#include "app/forms/choose1.h"

namespace grabwell {
namespace {

using testing::Find;

struct Choose1Test : testing::AppFixture {
    std::unique_ptr<TChoose1> dialog;
    SettingsState& s = program.Settings;

    void open() {
        dialog = std::make_unique<TChoose1>(program, &main);
        dialog->show();
    }
    template <class T>
    T* control(const char* name) const {
        return Find<T>(*dialog, name);
    }
    QString folderLabel() const { return control<QLabel>("Label1")->text(); }
    QString nameEdit() const { return control<QLineEdit>("Edit1")->text(); }

    // Opens the folder browser with Button1 and lets `answer` act on it; returns its title.
    QString browse(std::function<void(QFileDialog&)> answer) {
        QString title;
        QTimer::singleShot(0, [&] {
            auto* browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!browser) return;
            title = browser->windowTitle();
            EXPECT_EQ(browser->objectName(), QStringLiteral("FolderBrowser"));
            EXPECT_EQ(browser->fileMode(), QFileDialog::Directory);
            EXPECT_TRUE(browser->testOption(QFileDialog::ShowDirsOnly));
            EXPECT_TRUE(browser->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(browser->parent(), dialog.get()) << "owned by the dialog";
            answer(*browser);
        });
        control<QPushButton>("Button1")->click();
        return title;
    }
};

TEST_F(Choose1Test, FormAsDescribed) {
    s.AutoFolder = "/home/u/Pictures";
    open();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Choose1"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Grabwell ( 选择默认 )"));
    EXPECT_EQ(dialog->size(), QSize(323, 232));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "a fixed border";
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(control<QGroupBox>("GroupBox1")->title(), QStringLiteral("当前目录"));
    EXPECT_EQ(control<QLabel>("Label1")->parent(), control<QGroupBox>("GroupBox1"));
    EXPECT_TRUE(control<QLabel>("Label1")->wordWrap());
    EXPECT_EQ(control<QLabel>("Label1")->width(), 281);
    EXPECT_EQ(folderLabel(), QStringLiteral("/home/u/Pictures"));
    EXPECT_EQ(control<QPushButton>("Button1")->text(), QStringLiteral("改变当前目录"));
    EXPECT_EQ(control<QPushButton>("Button1")->toolTip(), QStringLiteral("选择一个驱动器和目录"));
    EXPECT_EQ(control<QGroupBox>("GroupBox3")->title(), QStringLiteral("默认文件名"));
    EXPECT_EQ(control<QLineEdit>("Edit1")->parent(), control<QGroupBox>("GroupBox3"));
    EXPECT_EQ(control<QGroupBox>("RadioGroup1")->title(), QStringLiteral("默认扩展名"));
    const char* captions[] = {"JPEG", "JPG", "BMP", "WMF", "EMF", "GIF"};
    for (int i = 0; i < 6; ++i) {
        const QRadioButton* radio = control<QRadioButton>(("RadioButton" + std::to_string(i + 1)).c_str());
        EXPECT_EQ(radio->text(), QLatin1String(captions[i]));
        EXPECT_EQ(radio->parent(), control<QGroupBox>("RadioGroup1")) << "siblings: one is on";
    }
    EXPECT_EQ(control<QCheckBox>("CheckBox1")->text(), QStringLiteral("透明"));
    EXPECT_EQ(control<QCheckBox>("CheckBox1")->toolTip(), QStringLiteral("保存时使用透明图片 ( 仅仅 GIF )"));
    EXPECT_EQ(control<QPushButton>("BitBtn2")->text(), QStringLiteral("默认"));
    EXPECT_TRUE(control<QPushButton>("BitBtn1")->isDefault());
}

TEST_F(Choose1Test, OpeningShowsTheSettings) {
    struct Case {
        const char* ext;
        const char* on;
    };
    const Case cases[] = {{".JPG", "RadioButton2"}, {".EMF", "RadioButton5"}, {".png", "RadioButton1"}};
    for (const Case& c : cases) {
        s.DefaultExt = c.ext;
        s.DefaultFile = "Shot";
        s.Transparent = true;
        open();
        EXPECT_TRUE(control<QRadioButton>(c.on)->isChecked()) << c.ext;
        EXPECT_TRUE(control<QCheckBox>("CheckBox1")->isChecked());
        EXPECT_EQ(nameEdit(), QStringLiteral("Shot"));
        EXPECT_EQ(s.DefaultExt, c.ext) << "opening changes nothing";
    }
}

TEST_F(Choose1Test, ExtensionAndTransparencyChangeAtTheClick) {
    s.Transparent = false;
    open();
    QTest::mouseClick(control<QRadioButton>("RadioButton4"), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(s.DefaultExt, ".WMF");
    QTest::mouseClick(control<QRadioButton>("RadioButton6"), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(s.DefaultExt, ".GIF");
    QTest::mouseClick(control<QCheckBox>("CheckBox1"), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_TRUE(s.Transparent);
    QTest::mouseClick(control<QCheckBox>("CheckBox1"), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_FALSE(s.Transparent);
}

TEST_F(Choose1Test, TheNameIsTakenWhenTheDialogCloses) {
    s.DefaultFile = "Old";
    open();
    QLineEdit* edit = control<QLineEdit>("Edit1");
    edit->selectAll();
    QTest::keyClicks(edit, QString(40, QLatin1Char('n')));
    EXPECT_EQ(nameEdit(), QString(28, QLatin1Char('n'))) << "28 characters can be typed";
    EXPECT_EQ(s.DefaultFile, "Old");
    dialog->close();  // the close box
    EXPECT_EQ(s.DefaultFile, std::string(28, 'n'));
}

TEST_F(Choose1Test, ALongerStoredNameIsShownWholeAndCutTo127OnClosing) {
    std::string name;
    for (int i = 0; i < 200; ++i) name += "图";
    s.DefaultFile = name;
    open();
    EXPECT_EQ(nameEdit().size(), 200);
    QTest::keyClick(control<QLineEdit>("Edit1"), Qt::Key_End);
    QTest::keyClick(control<QLineEdit>("Edit1"), Qt::Key_A);
    EXPECT_EQ(nameEdit().size(), 200) << "typing adds nothing beyond the limit";
    QTest::keyClick(control<QLineEdit>("Edit1"), Qt::Key_Backspace);
    EXPECT_EQ(nameEdit().size(), 199) << "but the name can be shortened";
    control<QPushButton>("BitBtn1")->click();
    EXPECT_FALSE(dialog->isVisible());
    std::string expected;
    for (int i = 0; i < 127; ++i) expected += "图";
    EXPECT_EQ(s.DefaultFile, expected);
}

TEST_F(Choose1Test, TheFolderBrowserSetsTheFolderCutTo145Characters) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QString deep = root.path();
    while (deep.size() < 200) deep += QStringLiteral("/目录abcdefghij");
    ASSERT_TRUE(QDir().mkpath(deep));
    s.AutoFolder = "/old";
    open();
    const QString typed = QStringLiteral("Typed");
    control<QLineEdit>("Edit1")->setText(typed);

    const QString title = browse([](QFileDialog& b) { b.reject(); });
    EXPECT_EQ(title, QStringLiteral("请选择一个目录           "));
    EXPECT_EQ(s.AutoFolder, "/old") << "cancelled: nothing changes";

    browse([&](QFileDialog& b) {
        b.selectFile(deep);
        static_cast<QDialog&>(b).accept();  // the browser's own accept, as its OK button
    });
    EXPECT_EQ(QString::fromStdString(s.AutoFolder), deep.left(145));
    EXPECT_EQ(folderLabel(), deep.left(145));

    browse([&](QFileDialog& b) {
        b.selectFile(root.path());
        static_cast<QDialog&>(b).accept();  // the browser's own accept, as its OK button
    });
    EXPECT_EQ(QString::fromStdString(s.AutoFolder), root.path());
    // Coming back from the browser keeps what was typed.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(dialog.get(), &activate);
    EXPECT_EQ(nameEdit(), typed);
    dialog->close();
    EXPECT_EQ(QString::fromStdString(s.AutoFolder), root.path()) << "the close box keeps the folder";
    EXPECT_EQ(s.DefaultFile, "Typed");
}

TEST_F(Choose1Test, ComingBackToTheWindowShowsTheSwitchesAgain) {
    s.DefaultExt = ".JPG";
    open();
    s.DefaultExt = ".BMP";
    s.Transparent = true;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(dialog.get(), &activate);
    EXPECT_TRUE(control<QRadioButton>("RadioButton3")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("CheckBox1")->isChecked());
}

TEST_F(Choose1Test, DefaultsButtonThenOk) {
    s.DefaultExt = ".JPG";
    s.Transparent = true;
    s.DefaultFile = "Shot";
    s.AutoFolder = "/home/u";
    open();
    control<QPushButton>("BitBtn2")->click();
    EXPECT_TRUE(control<QRadioButton>("RadioButton6")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(nameEdit(), QStringLiteral("MyPicture"));
    EXPECT_EQ(folderLabel().toStdString(), program.SystemInfo.TempDirectory());
    EXPECT_EQ(s.DefaultExt, ".GIF");
    EXPECT_FALSE(s.Transparent);
    EXPECT_EQ(s.AutoFolder, program.SystemInfo.TempDirectory());
    EXPECT_EQ(s.DefaultFile, "Shot") << "the name changes when the dialog closes";
    control<QPushButton>("BitBtn1")->click();
    EXPECT_EQ(s.DefaultFile, "MyPicture");
}

TEST_F(Choose1Test, TheMenuItemOpensAFreshDialogModally) {
    QStringList opened;
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            opened << (modal ? modal->objectName() : QStringLiteral("none"));
            if (modal) modal->close();
        });
        mainItem("DefaultSaveFolder1")->trigger();
        EXPECT_TRUE(main.findChildren<TChoose1*>().isEmpty()) << "released when it returns";
    }
    EXPECT_EQ(opened, (QStringList{"Choose1", "Choose1"}));
}

}  // namespace
}  // namespace grabwell
