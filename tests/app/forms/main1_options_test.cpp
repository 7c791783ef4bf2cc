// The picture options panel's events, driven as a user drives them: mouse and keys on the controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "app/app_fixture.h"
#include "app/controls/color_panel.h"
#include "app/controls/picture_view.h"
#include "render/pipeline_fixtures.h"

namespace grabwell {
namespace {

using testing::Find;

struct OptionsPanelTest : testing::AppFixture {
    OptionsPanelTest() {
        tray.SetSourcePicture(testing::patterned(40, 20));
        main.show();
        QApplication::processEvents();
    }
    ~OptionsPanelTest() override { main.hide(); }

    const Bitmap& displayed() const { return main.DisplayedPicture(); }
    QSize displayedSize() const { return {displayed().width(), displayed().height()}; }
    QScrollBar* bar(const char* name) const { return Find<QScrollBar>(main, name); }
    QString valueDisplay() const { return Find<QLabel>(main, "StaticText1")->text(); }

    // A click, then the events it queued.
    void click(QWidget* w, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(w, Qt::LeftButton, modifiers, QPoint(4, 4));
        QApplication::processEvents();
    }
    // A press on the bar's right arrow, and the release that ends the gesture.
    static QPoint rightArrow(QScrollBar* b) { return {b->width() - 3, b->height() / 2}; }
    void pressRightArrow(QScrollBar* b) {
        QTest::mousePress(b, Qt::LeftButton, {}, rightArrow(b));
        QApplication::processEvents();
    }
    void releaseOver(QScrollBar* b) {
        QTest::mouseRelease(b, Qt::LeftButton, {}, rightArrow(b));
        QApplication::processEvents();
    }
};

TEST_F(OptionsPanelTest, CheckBoxesRenderTurnAwareOnTheMouseOnly) {
    bar("ScrollBar9")->setValue(90);
    QCheckBox* grey = Find<QCheckBox>(main, "CheckBox1");
    grey->setFocus();
    QTest::keyClick(grey, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(grey->isChecked());
    EXPECT_TRUE(displayed().empty()) << "a change by keyboard does not render";

    click(grey);
    EXPECT_FALSE(grey->isChecked());
    EXPECT_EQ(displayedSize(), QSize(20, 40)) << "the source's sides exchanged for the quarter turn";
    bar("ScrollBar9")->setValue(45);  // no longer near a quarter turn
    click(grey);
    EXPECT_TRUE(grey->isChecked());
    EXPECT_EQ(displayedSize(), QSize(40, 20));
    EXPECT_EQ(displayed().pixel(displayed().width() / 2, displayed().height() / 2) & 0xFF,
              (displayed().pixel(displayed().width() / 2, displayed().height() / 2) >> 8) & 0xFF)
        << "grey";
}

TEST_F(OptionsPanelTest, ScrollingShowsTheValueAndRendersWhenTheGestureEnds) {
    QScrollBar* brightness = bar("ScrollBar1");
    brightness->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // as a drag of the thumb moves it
    pressRightArrow(brightness);
    EXPECT_EQ(valueDisplay(), QStringLiteral("20"));
    EXPECT_EQ(brightness->toolTip(), QStringLiteral("20"));
    EXPECT_TRUE(displayed().empty()) << "no render while scrolling";
    releaseOver(brightness);
    ASSERT_EQ(displayedSize(), QSize(40, 20));
    const Bitmap brighter = displayed();

    // A key let go ends a keyboard gesture the same way.
    QTest::keyClick(brightness, Qt::Key_Right);
    QApplication::processEvents();
    EXPECT_NE(brightness->value(), 20);
    EXPECT_EQ(valueDisplay(), QString::number(brightness->value()));
    EXPECT_NE(testing::firstDifference(displayed(), brighter), "");

    // The resize bar's position changes the size of the next render.
    bar("ScrollBar8")->setValue(190);
    EXPECT_EQ(bar("ScrollBar8")->toolTip(), QStringLiteral("190")) << "every position shows as the hint";
    pressRightArrow(bar("ScrollBar8"));
    releaseOver(bar("ScrollBar8"));
    EXPECT_EQ(displayedSize(), QSize(80, 40));
}

TEST_F(OptionsPanelTest, LabelAndUndoResetTheBars) {
    bar("ScrollBar9")->setValue(90);
    bar("ScrollBar8")->triggerAction(QAbstractSlider::SliderPageStepAdd);  // 110 %
    EXPECT_EQ(valueDisplay(), QStringLiteral("110"));
    bar("ScrollBar4")->setValue(3);
    QCheckBox* invert = Find<QCheckBox>(main, "CheckBox2");
    invert->setChecked(true);
    SetPanelColor(Find<QWidget>(main, "Panel2"), 0x123456);

    // The brightness label renders plain: the unswapped source size, though the rotation is 90.
    click(Find<QLabel>(main, "Label1"));
    EXPECT_EQ(bar("ScrollBar9")->value(), 90);
    EXPECT_EQ(displayedSize(), QSize(44 + 6, 22 + 6)) << "110 % of 40 x 20 and a frame of 3";
    // The resize label sets its bar back to 100, and the value display keeps the last scrolled value.
    click(Find<QLabel>(main, "Label6"));
    EXPECT_EQ(bar("ScrollBar8")->value(), 100);
    EXPECT_EQ(valueDisplay(), QStringLiteral("110"));
    EXPECT_EQ(displayedSize(), QSize(40 + 6, 20 + 6));

    click(Find<QPushButton>(main, "Button2"));
    for (const char* name : {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar5", "ScrollBar6",
                             "ScrollBar7", "ScrollBar9"})
        EXPECT_EQ(bar(name)->value(), 0) << name;
    EXPECT_EQ(bar("ScrollBar8")->value(), 100);
    EXPECT_EQ(valueDisplay(), QStringLiteral("0"));
    EXPECT_EQ(displayedSize(), QSize(40, 20));
    EXPECT_TRUE(invert->isChecked()) << "undo keeps the check boxes";
    EXPECT_EQ(PanelColor(Find<QWidget>(main, "Panel2")), 0x123456u) << "and the colours";
}

TEST_F(OptionsPanelTest, ResizeButtonValidatesTheTypedSize) {
    click(Find<QLabel>(main, "Label1"));  // a displayed picture of 40 x 20
    QLineEdit* width = Find<QLineEdit>(main, "Edit1");
    QLineEdit* height = Find<QLineEdit>(main, "Edit2");
    struct Case {
        const char *typedWidth, *typedHeight;
        QSize rendered;
    } cases[] = {
        {"16", "1024", {16, 1024}}, {"1280", "16", {1280, 16}}, {"2000", "30", {1280, 30}},
        {"15", "1025", {1280, 30}}, {"ab", "64", {1280, 64}},
    };
    // A refused side is the displayed picture's side before the click.
    for (const Case& c : cases) {
        width->setText(QString::fromLatin1(c.typedWidth));
        height->setText(QString::fromLatin1(c.typedHeight));
        click(Find<QPushButton>(main, "Button1"));
        EXPECT_EQ(displayedSize(), c.rendered) << c.typedWidth << " x " << c.typedHeight;
    }
    width->clear();
    QTest::keyClicks(width, "ab");
    EXPECT_TRUE(width->text().endsWith(QStringLiteral("AB"))) << "the boxes take capitals";
}

TEST_F(OptionsPanelTest, ColourPanelsAskTheColourDialog) {
    QWidget* frameColour = Find<QWidget>(main, "Panel4");
    QWidget* firstSwap = Find<QWidget>(main, "Panel2");
    bar("ScrollBar4")->setValue(2);
    const auto chooseInDialog = [](QColor colour, bool ok) {
        QTimer::singleShot(0, [colour, ok] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), QStringLiteral("ColorDialog1"));
            EXPECT_EQ(QColorDialog::customColor(1), QColor(0xEE, 0xDD, 0xDD)) << "ColorB=DDDDEE, blue first";
            dialog->setCurrentColor(colour);
            ok ? dialog->accept() : dialog->reject();
        });
    };
    chooseInDialog(QColor(255, 0, 0), true);
    click(firstSwap);
    EXPECT_EQ(PanelColor(firstSwap), 0x0000FFu);
    EXPECT_TRUE(displayed().empty()) << "a swap colour waits for the next render";

    chooseInDialog(QColor(0, 0, 255), false);
    click(frameColour);
    EXPECT_EQ(PanelColor(frameColour), 0u) << "cancelled";
    EXPECT_TRUE(displayed().empty());
    chooseInDialog(QColor(0, 0, 255), true);
    click(frameColour);
    ASSERT_FALSE(displayed().empty()) << "the frame colour renders at once";
    EXPECT_EQ(displayed().pixel(0, 0), 0xFF0000u);
}

TEST_F(OptionsPanelTest, ClicksOnThePicturePickColours) {
    click(Find<QLabel>(main, "Label1"));
    PictureView* view = Find<PictureView>(main, "Image1");
    const TColor at00 = displayed().pixel(0, 0), at11 = displayed().pixel(1, 1);
    main.Image1MouseUp(Qt::LeftButton, Qt::ControlModifier, {0, 0});
    main.Image1MouseUp(Qt::LeftButton, Qt::ControlModifier, {1, 1});
    EXPECT_EQ(PanelColor(Find<QWidget>(main, "Panel2")), at00) << "the first Ctrl-click fills the first colour";
    EXPECT_EQ(PanelColor(Find<QWidget>(main, "Panel3")), at11) << "the second the second";
    const Bitmap before = displayed();
    main.Image1MouseUp(Qt::LeftButton, Qt::ShiftModifier, {1, 1});
    EXPECT_EQ(PanelColor(Find<QWidget>(main, "Panel4")), at11);
    EXPECT_EQ(testing::firstDifference(displayed(), before), "") << "no render";
    EXPECT_TRUE(view->toolTip().startsWith(QStringLiteral("点击隐藏选项")));
}

TEST_F(OptionsPanelTest, ListAndRepeatedSharpen) {
    QComboBox* depth = Find<QComboBox>(main, "ComboBox1");
    depth->setCurrentIndex(1);  // two colours
    EXPECT_TRUE(displayed().empty()) << "a depth set by the program does not render";
    emit depth->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(displayed().pixelFormat(), PixelFormat::Bits1);

    depth->setCurrentIndex(0);
    emit depth->activated(0);
    const Bitmap plain = displayed();
    click(Find<QPushButton>(main, "Button3"));
    const Bitmap once = displayed();
    EXPECT_NE(testing::firstDifference(once, plain), "");
    click(Find<QPushButton>(main, "Button3"));
    EXPECT_NE(testing::firstDifference(displayed(), once), "") << "each click sharpens once more";
    emit depth->activated(0);
    EXPECT_EQ(testing::firstDifference(displayed(), plain), "") << "the next render discards the passes";
}

// At the workbench's default size every label of the options shows its whole text (the source
// texts, which the Chinese interface shows), and no other control covers it.
TEST_F(OptionsPanelTest, EveryLabelShowsItsWholeText) {
    const QList<QLabel*> labels = Find<QWidget>(main, "PageControl1")->findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    for (const QLabel* label : labels) {
        SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"");
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(needed, label->contentsRect().width());
        const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                               QSize(needed, label->height()), label->geometry());
        for (const QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(other == label || !other->geometry().intersects(text)) << other->objectName().toStdString();
    }
}

}  // namespace
}  // namespace grabwell
