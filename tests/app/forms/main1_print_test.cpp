// The printer options tab: its controls, their events, the printer list, the footer's hints and
// text, and the printer setup.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/app_fixture.h"
#include "app/base/command_guard.h"
#include "app/controls/up_down.h"
#include "shell/footer_texts.h"

namespace grabwell {
namespace {

using testing::Find;

struct PrinterTabTest : testing::AppFixture {
    QStringList boxes;

    PrinterTabTest() {
        SetBoxRecorder([this](BoxKind, const QString& text) { boxes << text; });
        main.show();
        Find<QTabWidget>(main, "PageControl1")->setCurrentIndex(1);
        QApplication::processEvents();
    }
    ~PrinterTabTest() override {
        main.hide();
        SetBoxRecorder(nullptr);
    }

    QLineEdit* edit(const char* name) const { return Find<QLineEdit>(main, name); }
    UpDown* upDown(const char* name) const { return Find<UpDown>(main, name); }
    QComboBox* printers() const { return Find<QComboBox>(main, "ComboBox2"); }
    QStringList entries() const {
        QStringList list;
        for (int i = 0; i < printers()->count(); ++i) list << printers()->itemText(i);
        return list;
    }
    void click(QWidget* w, QPoint at = {4, 4}) {
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    // Answers the next modal dialog of type D once it is open.
    template <class D>
    void answerDialog(std::function<void(D&)> answer) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, answer] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!dialog) return;
            poll->stop();
            poll->deleteLater();
            answer(*dialog);
        });
        poll->start(5);
    }
};

TEST_F(PrinterTabTest, ControlsAsDesigned) {
    struct Caption {
        const char* name;
        const char* text;
    };
    for (const Caption& c :
         {Caption{"RadioButton1", "纵向模式"}, Caption{"RadioButton2", "横向模式"}, Caption{"CheckBox6", "保持比例"},
          Caption{"RadioButton8", "图片大小(%)"}, Caption{"RadioButton6", "页面的百分几大小"},
          Caption{"RadioButton3", "12 Cpi"}, Caption{"RadioButton4", "10 Cpi"}, Caption{"RadioButton5", "08 Cpi"},
          Caption{"CheckBox7", "日期和时间"}, Caption{"CheckBox8", "用户和系统信息"}, Caption{"CheckBox9", "页脚文本"}})
        EXPECT_EQ(Find<QAbstractButton>(main, c.name)->text(), QString::fromUtf8(c.text)) << c.name;
    EXPECT_EQ(Find<QLabel>(main, "Label8")->text(), QStringLiteral("打印副本的数量"));
    EXPECT_EQ(Find<QWidget>(main, "TabSheet2")->parentWidget()->parentWidget(), Find<QTabWidget>(main, "PageControl1"));
    EXPECT_EQ(Find<QTabWidget>(main, "PageControl1")->tabText(1), QStringLiteral("打印机选项"));
    // Each list sits in its titled group; the footer's options in theirs.
    EXPECT_EQ(qobject_cast<QGroupBox*>(printers()->parentWidget())->title(), QStringLiteral("选择打印机"));
    auto* placement = Find<QComboBox>(main, "ComboBox3");
    EXPECT_EQ(qobject_cast<QGroupBox*>(placement->parentWidget())->title(), QStringLiteral("图片排列"));
    EXPECT_EQ(qobject_cast<QGroupBox*>(Find<QWidget>(main, "CheckBox9")->parentWidget())->title(),
              QStringLiteral("页脚"));
    QStringList placements;
    for (int i = 0; i < placement->count(); ++i) placements << placement->itemText(i);
    EXPECT_EQ(placements, (QStringList{"图片居中", "图片左上排列", "图片右上排列", "图片左下排列", "图片右下排列"}));
    EXPECT_FALSE(placement->isEditable());
    EXPECT_TRUE(printers()->isEditable());
    // The ranges and steps of the up-downs, and the boxes that show them.
    struct Range {
        const char* upDown;
        const char* edit;
        int min, max, step;
        Qt::Orientation orientation;
    };
    for (const Range& r :
         {Range{"UpDown6", "Edit8", 1, 99, 1, Qt::Horizontal}, Range{"UpDown1", "Edit3", 10, 400, 5, Qt::Vertical},
          Range{"UpDown5", "Edit7", 10, 100, 5, Qt::Vertical}}) {
        SCOPED_TRACE(r.upDown);
        EXPECT_EQ(upDown(r.upDown)->minimum(), r.min);
        EXPECT_EQ(upDown(r.upDown)->maximum(), r.max);
        EXPECT_EQ(upDown(r.upDown)->singleStep(), r.step);
        EXPECT_EQ(upDown(r.upDown)->Orientation(), r.orientation);
        EXPECT_EQ(upDown(r.upDown)->Associate(), edit(r.edit));
        EXPECT_EQ(edit(r.edit)->text(), QString::number(upDown(r.upDown)->value()));
    }
    EXPECT_EQ(edit("Edit8")->maxLength(), 2);
    EXPECT_FALSE(edit("Edit8")->isReadOnly());
    EXPECT_TRUE(edit("Edit3")->isReadOnly());
    EXPECT_TRUE(edit("Edit7")->isReadOnly());
}

// The three radio groups are independent of each other.
TEST_F(PrinterTabTest, RadioGroupsAreSeparate) {
    auto radio = [this](const char* name) { return Find<QRadioButton>(main, name); };
    click(radio("RadioButton2"));
    click(radio("RadioButton6"));
    click(radio("RadioButton3"));
    EXPECT_TRUE(radio("RadioButton2")->isChecked());
    EXPECT_FALSE(radio("RadioButton1")->isChecked());
    EXPECT_TRUE(radio("RadioButton6")->isChecked());
    EXPECT_FALSE(radio("RadioButton8")->isChecked());
    EXPECT_TRUE(radio("RadioButton3")->isChecked());
    EXPECT_FALSE(radio("RadioButton5")->isChecked());
    main.close();
    EXPECT_EQ(stored("Landscape")->dword, 1);
    EXPECT_EQ(stored("Portrait")->dword, 0);
    EXPECT_EQ(stored("PercentPage")->dword, 1);
    EXPECT_EQ(stored("Cpi12")->dword, 1);
    EXPECT_EQ(stored("Cpi8")->dword, 0);
}

TEST_F(PrinterTabTest, CopiesBoxIsReadOnEnterAndWhenLeft) {
    QLineEdit* copies = edit("Edit8");
    copies->setFocus();
    copies->selectAll();
    QTest::keyClicks(copies, "7");
    QTest::keyClick(copies, Qt::Key_Return);
    EXPECT_EQ(upDown("UpDown6")->value(), 7);
    EXPECT_EQ(copies->text(), QStringLiteral("7"));

    copies->selectAll();
    QTest::keyClicks(copies, "0");
    edit("Edit1")->setFocus();  // leaving the box reads it: the up-down keeps its range
    QApplication::processEvents();
    EXPECT_EQ(upDown("UpDown6")->value(), 1);
    EXPECT_EQ(copies->text(), QStringLiteral("1"));

    copies->setFocus();
    copies->selectAll();
    QTest::keyClicks(copies, "ab");
    EXPECT_EQ(copies->text(), QStringLiteral("AB")) << "typed in capitals";
    QTest::keyClick(copies, Qt::Key_Enter);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("'AB' is not a whole number")});
    EXPECT_EQ(upDown("UpDown6")->value(), 1) << "the count stays";
}

TEST_F(PrinterTabTest, UpDownsStepAndClicksReset) {
    UpDown* copies = upDown("UpDown6");
    click(copies, {copies->width() - 4, copies->height() / 2});  // right arrow
    click(copies, {copies->width() - 4, copies->height() / 2});
    EXPECT_EQ(copies->value(), 3);
    click(copies, {3, copies->height() / 2});  // left arrow
    EXPECT_EQ(edit("Edit8")->text(), QStringLiteral("2"));
    click(Find<QLabel>(main, "Label8"));
    EXPECT_EQ(copies->value(), 1);
    EXPECT_EQ(edit("Edit8")->text(), QStringLiteral("1"));

    for (const auto& [up, box, max] : {std::tuple{"UpDown1", "Edit3", 400}, std::tuple{"UpDown5", "Edit7", 100}}) {
        SCOPED_TRACE(up);
        UpDown* percent = upDown(up);
        click(percent, {percent->width() / 2, percent->height() - 3});  // down arrow: one step of 5
        EXPECT_EQ(percent->value(), 95);
        EXPECT_EQ(edit(box)->text(), QStringLiteral("95"));
        percent->setValue(max + 50);
        EXPECT_EQ(edit(box)->text(), QString::number(max));
        click(edit(box));
        EXPECT_EQ(percent->value(), 100);
        EXPECT_EQ(edit(box)->text(), QStringLiteral("100"));
    }
}

// The stored values reach the boxes beside the up-downs too.
TEST_F(PrinterTabTest, StoredPositionsShowInTheBoxes) {
    SettingsState s = program.Settings;
    s.Copies = 12;
    s.PercentI = 250;
    s.PercentP = 35;
    main.ApplySettings(s);
    EXPECT_EQ(edit("Edit8")->text(), QStringLiteral("12"));
    EXPECT_EQ(edit("Edit3")->text(), QStringLiteral("250"));
    EXPECT_EQ(edit("Edit7")->text(), QStringLiteral("35"));
    main.close();
    EXPECT_EQ(stored("Copies")->dword, 12);
    EXPECT_EQ(stored("PercentI")->dword, 250);
    EXPECT_EQ(stored("PercentP")->dword, 35);
}

TEST_F(PrinterTabTest, PrinterListFromTheServiceThenTheDefaultEntry) {
    EXPECT_EQ(entries(), (QStringList{"PDF-A", "PDF-B", "默认打印机     "}));
    EXPECT_EQ(printers()->currentIndex(), 2);
    EXPECT_EQ(program.Settings.SelectedPrinter, "默认打印机     ");
    // A choice is the selected printer at once, and the print button names it.
    printers()->setCurrentIndex(0);
    emit printers()->activated(0);
    EXPECT_EQ(program.Settings.SelectedPrinter, "PDF-A");
    main.repaint();
    EXPECT_EQ(Find<QWidget>(main, "BitBtn1")->toolTip(), QStringLiteral("Print the Picture to\r\nPDF-A"));
    // Typed text is no choice.
    printers()->setEditText(QStringLiteral("Somewhere"));
    QTest::keyClick(printers(), Qt::Key_Return);
    EXPECT_EQ(program.Settings.SelectedPrinter, "PDF-A");
    EXPECT_EQ(printers()->count(), 3) << "nothing inserted";
    main.close();
    EXPECT_EQ(stored("Printer")->text, "PDF-A");
}

// Each show selects the entry again: the last one equal to the selected printer, else the last.
TEST_F(PrinterTabTest, ShowSelectsTheEntryAgain) {
    main.hide();
    program.Settings.SelectedPrinter = "PDF-B";
    main.show();
    EXPECT_EQ(printers()->currentIndex(), 1);
    main.hide();
    program.Settings.SelectedPrinter = "Gone";
    main.show();
    EXPECT_EQ(printers()->currentIndex(), 2);
    EXPECT_EQ(program.Settings.SelectedPrinter, "默认打印机     ");
}

// The print service is first asked when the list is needed, at the first show or the first print,
// and once only: a resident program that never prints never loads the printing libraries, and a
// stored printer stays as stored.
struct PrinterListTest : testing::AppFixture {};

TEST_F(PrinterListTest, FilledAtTheFirstShowOnly) {
    program.Settings.SelectedPrinter = "PDF-B";
    EXPECT_EQ(printing->namesAsked, 0);
    main.show();
    EXPECT_EQ(printing->namesAsked, 1);
    EXPECT_EQ(Find<QComboBox>(main, "ComboBox2")->currentText(), QStringLiteral("PDF-B"));
    main.hide();
    main.show();
    EXPECT_EQ(printing->namesAsked, 1);
    main.hide();
}

TEST_F(PrinterListTest, FilledForADirectPrintBeforeAnyShow) {
    program.Settings.SelectedPrinter = "PDF-B";
    trayItem("DirectPrintNoDialog1")->trigger();
    platform->OnHotkey(101);
    EXPECT_EQ(printing->namesAsked, 1);
    ASSERT_EQ(printing->jobs.size(), 1u);
    EXPECT_EQ(printing->current, "PDF-B");
    EXPECT_FALSE(main.isVisible());
}

TEST_F(PrinterTabTest, FooterHintsAtCreation) {
    // "dddd, mmm dd, yyyy  hh:mm AM/PM" at the moment the window was made.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\w+, \\w+ \\d\\d, \\d{4}  \\d\\d:\\d\\d [AP]M$"))
                    .match(Find<QWidget>(main, "CheckBox7")->toolTip())
                    .hasMatch())
        << Find<QWidget>(main, "CheckBox7")->toolTip().toStdString();
    const QString user = QString::fromStdString(ComposeUserInfoText(program.SystemInfo));
    EXPECT_TRUE(user.startsWith(QStringLiteral("用户: ")));
    EXPECT_EQ(Find<QWidget>(main, "CheckBox8")->toolTip(), user);
    EXPECT_EQ(Find<QWidget>(main, "CheckBox9")->toolTip(), QStringLiteral("Grabwell Version 5.10"));
}

TEST_F(PrinterTabTest, FooterTextFromTheInputBox) {
    const QString hundred = QString(100, QLatin1Char('x'));
    answerDialog<QInputDialog>([&](QInputDialog& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("页脚文本        "));
        EXPECT_EQ(box.labelText(), QStringLiteral("输入文本 (最大 80 个字符)   "));
        EXPECT_EQ(box.textValue(), QStringLiteral("Grabwell Version 5.10"));
        box.setTextValue(hundred);
        box.accept();
    });
    Find<QAction>(main, "DefineFooterText1")->trigger();
    EXPECT_EQ(program.Settings.FooterText, std::string(80, 'x'));
    EXPECT_EQ(Find<QWidget>(main, "CheckBox9")->toolTip(), QString(80, QLatin1Char('x')));

    answerDialog<QInputDialog>([](QInputDialog& box) {
        box.setTextValue(QStringLiteral("never taken"));
        box.reject();
    });
    Find<QAction>(main, "DefineFooterText1")->trigger();
    EXPECT_EQ(program.Settings.FooterText, std::string(80, 'x')) << "cancelled: nothing changes";

    answerDialog<QInputDialog>([](QInputDialog& box) {
        box.setTextValue(QString());
        box.accept();
    });
    Find<QAction>(main, "DefineFooterText1")->trigger();
    EXPECT_EQ(program.Settings.FooterText, "");
    main.close();
    EXPECT_EQ(stored("Footer")->text, "");
}

// The setup dialog works on the printer object of the run, after the printer is selected.
TEST_F(PrinterTabTest, PrinterSetupOnThePrinterObject) {
    printers()->setCurrentIndex(0);
    QPrinter* shown = nullptr;
    answerDialog<QPageSetupDialog>([&](QPageSetupDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("PrinterSetupDialog1"));
        shown = dialog.printer();
        dialog.reject();
    });
    click(Find<QToolButton>(main, "ToolButton8"));
    EXPECT_EQ(shown, &printing->Printer());
    EXPECT_EQ(printing->current, "PDF-A");
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(PrinterTabTest, PrinterSetupWithoutADefaultPrinterFails) {
    printing->defaultPrinter.clear();
    click(Find<QToolButton>(main, "ToolButton8"));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("There is no default printer")});
}

}  // namespace
}  // namespace grabwell
