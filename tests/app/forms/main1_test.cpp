#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/app_fixture.h"
#include "app/controls/picture_view.h"
#include "app/controls/tray_icon.h"
#include "app/forms/control_values.h"
#include "config/stored_controls.h"

namespace grabwell {
namespace {

using testing::Find;

using Main1Test = testing::AppFixture;

// A menu as names: the item's name, its submenu's name, or "-" for a separator.
QStringList names(const QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->menu()->objectName() : a->objectName());
    return out;
}

TEST_F(Main1Test, WindowAsDesigned) {
    EXPECT_EQ(main.objectName(), QStringLiteral("Main1"));
    EXPECT_TRUE(main.windowTitle().startsWith(QStringLiteral("Grabwell   ( v5.10 完整汉化版 )")));
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(main.centralWidget()->width(), 626);
    EXPECT_EQ(main.minimumSize(), main.size()) << "the designed size is the minimum size";
    EXPECT_TRUE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(main.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(main.font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(main.font().pointSize(), 9);
    const QScrollArea* scrollBox = Find<QScrollArea>(main, "ScrollBox1");
    const QTabWidget* pages = Find<QTabWidget>(main, "PageControl1");
    const PictureView* picture = Find<PictureView>(main, "Image1");
    EXPECT_EQ(scrollBox->geometry(), QRect(4, 64, 381, main.centralWidget()->height() - 70));
    EXPECT_EQ(pages->geometry(), QRect(394, 64, 226, 329));
    EXPECT_EQ(scrollBox->widget(), picture);
    EXPECT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("图片选项"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("打印机选项"));
    EXPECT_EQ(Find<QStatusBar>(main, "StatusBar1")->toolTip(), QStringLiteral("图片大小和系统信息"));
    EXPECT_EQ(picture->toolTip(), QStringLiteral("点击隐藏选项         \r\nCtrl + 点击挑选交换颜色         \r\n"
                                                 "Shift + 点击挑选框架颜色         "));
}

TEST_F(Main1Test, TheWindowGrowsWithItsAnchors) {
    main.show();
    main.resize(main.width() + 100, main.height() + 50);
    QApplication::processEvents();
    EXPECT_EQ(Find<QScrollArea>(main, "ScrollBox1")->width(), 481);
    EXPECT_EQ(Find<QTabWidget>(main, "PageControl1")->x(), 494);
    EXPECT_EQ(Find<QTabWidget>(main, "PageControl1")->size(), QSize(226, 329));
    EXPECT_EQ(Find<QFrame>(main, "ToolBar1")->width(), 726);
    main.hide();
}

TEST_F(Main1Test, MainMenuItemsInOrder) {
    const QList<QAction*> top = Find<QMenuBar>(main, "MainMenu1")->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->menu(), Find<QMenu>(main, "File1"));
    EXPECT_EQ(top[1]->menu(), Find<QMenu>(main, "Options1"));
    EXPECT_EQ(top[2], mainItem("About1"));
    EXPECT_EQ(Find<QMenu>(main, "File1")->title(), QStringLiteral("文件(&F)"));
    EXPECT_EQ(Find<QMenu>(main, "Options1")->title(), QStringLiteral("选项(&O)"));
    EXPECT_EQ(mainItem("About1")->text(), QStringLiteral("关于"));
    EXPECT_EQ(names(Find<QMenu>(main, "File1")),
              (QStringList{"Refresh1", "Minimize1", "suspend1", "-", "CopyPicturetoClipboard1",
                           "PastePicturefromClipboard1", "-", "SavethePicture1", "LoadPicture1", "EditthePicture1",
                           "GetRectangularArea1", "GetObject1", "PrintthePicture1", "GetPicturefromGrabwell1", "-",
                           "CleanupRegistryfromoldVersions1", "-", "Exit1"}));
    EXPECT_EQ(names(Find<QMenu>(main, "Options1")),
              (QStringList{"DefineHotkeys1", "DefineFooterText1", "DefineDelay1", "AutoCaptureDelay1", "-",
                           "Monitors1", "-", "DefinetheBmpEditor1", "DefaultSaveFolder1", "-", "Sound1",
                           "IncludeCursor1", "ClientAreaonly1", "AutocopytoClipboard1", "Closeafterprinting1",
                           "DirectPrintNoDialog1", "-", "HideIcononSystemTray1"}));
}

struct ItemCase {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool checkable = false, checked = false, enabled = true;
};

TEST_F(Main1Test, MenuCaptionsShortcutsAndTicks) {
    const ItemCase items[] = {
        {"Refresh1", " 刷新(&R)", QKeySequence(Qt::Key_F5)},
        {"Minimize1", " 最小化(&M)", QKeySequence(Qt::Key_Escape)},
        {"suspend1", " 暂停(&S)", {}, true},
        {"CopyPicturetoClipboard1", " 复制图片到剪贴板", QKeySequence(QStringLiteral("Ctrl+C"))},
        {"PastePicturefromClipboard1", " 从剪贴板粘贴图片", QKeySequence(QStringLiteral("Ctrl+V"))},
        {"SavethePicture1", " 保存图片 ...", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"LoadPicture1", " 加载图片 ...", QKeySequence(QStringLiteral("Ctrl+L"))},
        {"EditthePicture1", " 编辑图片 ...", QKeySequence(QStringLiteral("Ctrl+E"))},
        {"GetRectangularArea1", " 获得矩形区域 ...", QKeySequence(QStringLiteral("Ctrl+R"))},
        {"GetObject1", " 获得对象 ...", QKeySequence(QStringLiteral("Ctrl+O"))},
        {"PrintthePicture1", " 打印图片", QKeySequence(QStringLiteral("Ctrl+P"))},
        {"GetPicturefromGrabwell1", " 从 Grabwell 获得图片吗?", QKeySequence(QStringLiteral("Ctrl+G"))},
        {"CleanupRegistryfromoldVersions1", " 清除注册表并且重新设定配置(&C) ...", {}},
        {"Exit1", " 退出(&E)", {}},
        {"DefineHotkeys1", " 定义热键(&H) ...", {}},
        {"DefineFooterText1", " 定义页脚文本(&F) ...", {}},
        {"DefinetheBmpEditor1", " 定义 Bmp 编辑器(&B) ...", {}},
        {"DefaultSaveFolder1", " 定义默认值(&D) ( 文件夹 + 文件名 + 扩展名 )", {}},
        {"Sound1", " 声音", {}, true, true},
        {"IncludeCursor1", " 包括指针", {}, true},
        {"ClientAreaonly1", " 仅仅客户区域", {}, true},
        {"AutocopytoClipboard1", " 自动复制到剪贴板", {}, true},
        {"Closeafterprinting1", " 打印之后关闭", {}, true, true},
        {"DirectPrintNoDialog1", " 直接打印 ( 没有对话 )", {}, true},
        {"HideIcononSystemTray1", " 隐藏系统栏的图标(&H)", {}, true},
        {"NSeconds2", "01 秒", {}, true, true}, {"NSeconds3", "02 秒", {}, true}, {"NSeconds4", "03 秒", {}, true},
        {"NSeconds5", "04 秒", {}, true}, {"NSeconds6", "05 秒", {}, true}, {"NSeconds7", "10 秒", {}, true},
        {"ADelay1", "10 秒", {}, true}, {"ADelay2", "20 秒", {}, true}, {"ADelay3", "30 秒", {}, true, true},
        {"ADelay4", "1 分钟", {}, true}, {"ADelay5", "5 分钟", {}, true}, {"ADelay6", "10 分钟", {}, true},
        {"ADelay7", "30 分钟", {}, true},
        {"Monitor0", " 所有显示器", {}, true, true},
        {"Monitor1", " 第一显示器", {}, true, false, false}, {"Monitor2", " 第二显示器", {}, true, false, false},
        {"Monitor3", " 第三显示器", {}, true, false, false}, {"Monitor4", " 第四显示器", {}, true, false, false},
    };
    for (const ItemCase& c : items) {
        SCOPED_TRACE(c.name);
        auto* a = main.findChild<QAction*>(QLatin1String(c.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(a->shortcut(), c.shortcut);
        EXPECT_EQ(a->isCheckable(), c.checkable);
        EXPECT_EQ(a->isChecked(), c.checked);
        EXPECT_EQ(a->isEnabled(), c.enabled);
    }
    EXPECT_EQ(Find<QMenu>(main, "DefineDelay1")->title(), QStringLiteral(" 为获得矩形定义延迟(&R)"));
    EXPECT_EQ(Find<QMenu>(main, "AutoCaptureDelay1")->title(),
              QStringLiteral(" 自动捕获延迟(&A) ( 倒数计秒计时器 )"));
    EXPECT_EQ(Find<QMenu>(main, "Monitors1")->title(), QStringLiteral(" 定义显示器 ( 仅为多个显示器 )"));
    EXPECT_FALSE(Find<QMenu>(main, "Monitors1")->isEnabled()) << "one monitor: the submenu stays disabled";
    EXPECT_EQ(names(Find<QMenu>(main, "DefineDelay1")),
              (QStringList{"NSeconds2", "NSeconds3", "NSeconds4", "NSeconds5", "NSeconds6", "NSeconds7"}));
    EXPECT_EQ(names(Find<QMenu>(main, "Monitors1")),
              (QStringList{"Monitor0", "Monitor1", "Monitor2", "Monitor3", "Monitor4"}));
}

TEST_F(Main1Test, RadioItemsTakeTheirValuesAndUntickTheirSiblings) {
    mainItem("NSeconds6")->trigger();
    EXPECT_EQ(program.Settings.CaptureDelay, 5000);
    EXPECT_TRUE(mainItem("NSeconds6")->isChecked());
    EXPECT_FALSE(mainItem("NSeconds2")->isChecked());
    mainItem("ADelay7")->trigger();
    EXPECT_EQ(program.Settings.TimerDelay, 1800);
    EXPECT_FALSE(mainItem("ADelay3")->isChecked());
    // Clicking the ticked item unticks it and leaves none ticked; its value still applies.
    mainItem("Monitor0")->trigger();
    EXPECT_FALSE(mainItem("Monitor0")->isChecked());
    EXPECT_EQ(tray.CaptureBounds(), platform->VirtualDesktop());
}

struct ButtonCase {
    const char* name;
    const char* caption;
    const char* hint;
};

TEST_F(Main1Test, ToolbarButtonsLeftToRight) {
    const ButtonCase buttons[] = {
        {"ToolButton1", "加载", "加载图片 ..."},     {"ToolButton2", "保存", "保存图片为 ..."},
        {"ToolButton3", "粘贴", "从剪贴板粘贴图片"}, {"ToolButton4", "复制", "从剪贴板复制图片"},
        {"ToolButton5", "编辑", "Default BMP Editor"}, {"ToolButton6", "矩形", "获得矩形区域"},
        {"ToolButton9", "对象", "从桌面获得对象"},   {"ToolButton7", "OFF", "打开/关闭自动保存"},
        {"ToolButton8", "打印机", "设置打印机"},
    };
    main.show();  // painting sets the hints that depend on the state
    QApplication::processEvents();
    int x = -1;
    for (const ButtonCase& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* button = main.findChild<QToolButton*>(QLatin1String(b.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.hint));
        EXPECT_EQ(button->height(), 52);
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_GT(button->x(), x);
        x = button->x();
    }
    EXPECT_EQ(Find<QToolButton>(main, "ToolButton1")->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(Find<QPushButton>(main, "BitBtn1")->text(), QStringLiteral("打印"));
    EXPECT_EQ(Find<QPushButton>(main, "BitBtn1")->size(), QSize(108, 52));
    EXPECT_GT(Find<QPushButton>(main, "BitBtn1")->x(), x);
    EXPECT_TRUE(Find<QPushButton>(main, "BitBtn1")->isDefault());
    // No stored printer matches an entry: the default entry is selected and named.
    EXPECT_EQ(Find<QPushButton>(main, "BitBtn1")->toolTip(), QStringLiteral("Print the Picture to\r\n默认打印机     "));
    program.Settings.Editor = "/usr/bin/pinta";
    main.repaint();
    EXPECT_EQ(Find<QToolButton>(main, "ToolButton5")->toolTip(), QStringLiteral("Bmp Editor = pinta"));
    main.hide();
}

TEST_F(Main1Test, StatusTextOfTheDisplayedPicture) {
    PictureView* picture = Find<PictureView>(main, "Image1");
    picture->SetPicture(Bitmap(1000, 700, PixelFormat::Bits24));
    EXPECT_TRUE(main.ComposeStatusText().startsWith(
        QStringLiteral("  图片大小：  1000 X 700  =  2051 KB  以  16M 色    ")));
    picture->SetPicture(Bitmap(16, 16, PixelFormat::Bits1));
    EXPECT_TRUE(main.ComposeStatusText().contains(QStringLiteral("=  0 KB  以  2 色    ")));
    picture->SetPicture(Bitmap(64, 32, PixelFormat::Bits32));
    EXPECT_TRUE(main.ComposeStatusText().contains(QStringLiteral("=  8 KB  以  64M 色    ")));
    main.show();
    QApplication::processEvents();
    EXPECT_EQ(Find<QLineEdit>(main, "Edit1")->text(), QStringLiteral("64"));
    EXPECT_EQ(Find<QLineEdit>(main, "Edit2")->text(), QStringLiteral("32"));
    main.hide();
}

TEST_F(Main1Test, ClickOnThePictureHidesAndShowsTheOptions) {
    const QScrollArea* scrollBox = Find<QScrollArea>(main, "ScrollBox1");
    const QTabWidget* pages = Find<QTabWidget>(main, "PageControl1");
    const PictureView* picture = Find<PictureView>(main, "Image1");
    main.show();
    const int width = scrollBox->width();
    main.Image1MouseUp(Qt::LeftButton, Qt::NoModifier, {});
    EXPECT_FALSE(pages->isVisible());
    EXPECT_EQ(scrollBox->width(), width + 226 + 8);
    EXPECT_TRUE(picture->toolTip().startsWith(QStringLiteral("点击显示选项         \r\n")));
    main.Image1MouseUp(Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, {});
    EXPECT_TRUE(pages->isVisible());
    EXPECT_EQ(scrollBox->width(), width);
    EXPECT_TRUE(picture->toolTip().startsWith(QStringLiteral("点击隐藏选项         \r\n")));
    main.hide();
}

struct ScrollCase {
    const char* bar;
    const char* label;
    const char* caption;
    const char* hint;
    int min, max, small, large, value, top;
};

TEST_F(Main1Test, PictureOptionsScrollBars) {
    const ScrollCase bars[] = {
        {"ScrollBar1", "Label1", "亮度", "设置图片的亮度", -255, 255, 10, 10, 0, 96},
        {"ScrollBar2", "Label2", "对比度", "设置图片的对比度", -255, 255, 10, 10, 0, 112},
        {"ScrollBar3", "Label9", "饱和度", "设置图片的饱和度", -255, 255, 10, 10, 0, 128},
        {"ScrollBar6", "Label10", "红色", "调整图片的红色调", -255, 255, 10, 10, 0, 144},
        {"ScrollBar7", "Label11", "绿色", "调整图片的绿色调", -255, 255, 10, 10, 0, 160},
        {"ScrollBar5", "Label12", "蓝色", "调整图片的蓝色调", -255, 255, 10, 10, 0, 176},
        {"ScrollBar4", "Label4", "框架", "在图片周围安置框架", 0, 20, 1, 1, 0, 192},
        {"ScrollBar9", "Label14", "旋转", "旋转图片为任何角度(从 0-360)", -180, 180, 90, 1, 0, 208},
        {"ScrollBar8", "Label6", "调整大小 %", "放大或缩小图片", 10, 400, 10, 10, 100, 224},
    };
    for (const ScrollCase& c : bars) {
        SCOPED_TRACE(c.bar);
        auto* bar = Find<QWidget>(main, "TabSheet1")->findChild<QScrollBar*>(QLatin1String(c.bar));
        auto* label = Find<QWidget>(main, "TabSheet1")->findChild<QLabel*>(QLatin1String(c.label));
        ASSERT_TRUE(bar && label);
        EXPECT_EQ(bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(bar->minimum(), c.min);
        EXPECT_EQ(bar->maximum(), c.max);
        EXPECT_EQ(bar->singleStep(), c.small);
        EXPECT_EQ(bar->pageStep(), c.large);
        EXPECT_EQ(bar->value(), c.value);
        // Right of the whole captions (lined up with the colour-depth list); the right edge as designed.
        EXPECT_EQ(bar->geometry(), QRect(68, c.top, 145, 13));
        EXPECT_EQ(label->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(label->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(label->y(), c.top);
    }
    EXPECT_EQ(main.CollectPictureOptions().resize, 100);
}

TEST_F(Main1Test, PictureOptionsOtherControls) {
    const std::pair<const char*, const char*> boxes[] = {
        {"CheckBox1", "变灰颜色"}, {"CheckBox2", "反相颜色"}, {"CheckBox3", "交换颜色"}, {"CheckBox14", "替代颜色"},
        {"CheckBox4", "垂直镜像"}, {"CheckBox15", "水平镜像"}, {"CheckBox10", "浮雕"},   {"CheckBox11", "锐化"},
    };
    for (auto [name, caption] : boxes) {
        auto* box = Find<QWidget>(main, "TabSheet1")->findChild<QCheckBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), QString::fromUtf8(caption));
        EXPECT_FALSE(box->isChecked());
    }
    EXPECT_EQ(Find<QPushButton>(main, "Button2")->text(), QStringLiteral("撤消"));
    EXPECT_TRUE(Find<QPushButton>(main, "Button2")->font().bold());
    EXPECT_EQ(Find<QPushButton>(main, "Button1")->text(), QStringLiteral("改变大小"));
    EXPECT_EQ(Find<QPushButton>(main, "Button3")->text(), QStringLiteral("多次"));
    EXPECT_EQ(Find<QLabel>(main, "StaticText1")->text(), QStringLiteral("0"));
    EXPECT_EQ(Find<QLineEdit>(main, "Edit1")->maxLength(), 4);
    EXPECT_EQ(Find<QLineEdit>(main, "Edit2")->toolTip(), QStringLiteral("新的图片高度"));
    EXPECT_EQ(Find<QFrame>(main, "Panel2")->toolTip(), QStringLiteral("1. 色彩交换"));
    EXPECT_EQ(Find<QFrame>(main, "Panel4")->toolTip(), QStringLiteral("边框的颜色"));
    QStringList depths;
    const QComboBox* depthList = Find<QComboBox>(main, "ComboBox1");
    for (int i = 0; i < depthList->count(); ++i) depths << depthList->itemText(i);
    EXPECT_EQ(depths, (QStringList{"默认", "黑白", "16   色", "256  色", "32K  色", "65K  色", "16M  色", "65M  色"}));
    EXPECT_EQ(Find<QComboBox>(main, "ComboBox1")->currentIndex(), 0);
    const PictureOptions o = main.CollectPictureOptions();
    EXPECT_EQ(o.color2, clWhite);
    EXPECT_EQ(o.color1, clBlack);
    EXPECT_EQ(o.frameColor, clBlack);
}

// Every stored value of the window has its control, as designed.
TEST_F(Main1Test, StoredValuesHaveTheirControlsAsDesigned) {
    QStringList missing;
    for (const StoredControl& c : StoredControls()) {
        if (c.form != ControlForm::Main1) continue;
        if (const auto value = ReadControlValue(main, c))
            EXPECT_EQ(*value, c.designed) << c.stored;
        else
            missing << QLatin1String(c.control);
    }
    EXPECT_EQ(missing, QStringList());
}

TEST_F(Main1Test, SettingsGoToTheControlsAndBack) {
    SettingsState s;
    for (const StoredControl& c : StoredControls())
        if (c.radio == RadioGroup::None) c.setting.set(s, c.designed == c.range.max ? c.range.min : c.range.max);
    s.Monitor = {false, false, false, true, false};
    main.ApplySettings(s);
    SettingsState back;
    main.GatherSettings(back);
    int shown = 0;
    for (const StoredControl& c : StoredControls()) {
        if (!ReadControlValue(main, c)) continue;
        EXPECT_EQ(c.setting.get(back), c.setting.get(s)) << c.stored;
        ++shown;
    }
    EXPECT_EQ(shown, 48);
    EXPECT_TRUE(back.AutoSave) << "the tray's StopTimer1";
    EXPECT_TRUE(mainItem("Monitor3")->isChecked());
    EXPECT_FALSE(mainItem("Monitor0")->isChecked());
    EXPECT_EQ(Find<QScrollBar>(main, "ScrollBar9")->value(), 180);
    EXPECT_EQ(Find<QScrollBar>(main, "ScrollBar9")->toolTip(), QStringLiteral("180"));
    EXPECT_EQ(Find<QComboBox>(main, "ComboBox1")->currentIndex(), 7);
    EXPECT_TRUE(Find<QCheckBox>(main, "CheckBox4")->isChecked());
    EXPECT_TRUE(main.CollectPictureOptions() == s.Picture);
    EXPECT_TRUE(main.CollectPictureOptions().flipVertical);
}

TEST_F(Main1Test, ClosingSavesAndClearsTheFlags) {
    program.Core->Dispatcher.OpenWorkbenchWithDesktop();
    EXPECT_TRUE(dispatcher.CaptureBusy());
    Find<QScrollBar>(main, "ScrollBar1")->setValue(-40);
    main.close();
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(dispatcher.CaptureBusy());
    EXPECT_FALSE(dispatcher.OpenRequested());
    ASSERT_NE(stored("Brightness"), nullptr);
    EXPECT_EQ(stored("Brightness")->dword, -40);
}

}  // namespace
}  // namespace grabwell

namespace grabwell {
namespace {

using testing::Find;

// Starts the program on a registry that already holds the given values.
struct StartTest : ::testing::Test {
    testing::AppParts parts;
    std::unique_ptr<GrabwellApp> app;
    const std::string key = std::string("HKEY_CURRENT_USER\\") + SettingsKey;

    void start(std::initializer_list<std::pair<const char*, RegValue>> values) {
        // A complete key from a first run, then the values of the test over it.
        {
            testing::AppParts first;
            GrabwellApp firstRun(first.take());
            parts.store->createKey(key);
            for (const auto& [name, value] : first.store->data().findKey(key)->values)
                parts.store->setValue(key, name, value);
        }
        for (const auto& [name, value] : values) parts.store->setValue(key, name, value);
        app = std::make_unique<GrabwellApp>(parts.take());
    }
    // A control of the workbench.
    template <class T = QAction>
    T* control(const char* name) const {
        return Find<T>(*app->Main1(), name);
    }
};

TEST_F(StartTest, FirstStartWritesEveryValueBeforeAnyWindowShows) {
    app = std::make_unique<GrabwellApp>(parts.take());
    const RegKeyData* written = parts.store->data().findKey(key);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->values.size(), 127u);
    EXPECT_FALSE(app->Main1()->isVisible());
    EXPECT_FALSE(app->Tray1()->isVisible());
}

TEST_F(StartTest, StoredValuesReachTheControls) {
    start({{"Brightness", RegValue::integer(-30)},
           {"Rotation", RegValue::integer(45)},
           {"Emboss", RegValue::integer(1)},
           {"Color3", RegValue::integer(0x0000FF)},
           {"Colors", RegValue::integer(3)},
           {"Sound", RegValue::integer(0)},
           {"Direct", RegValue::integer(1)},
           {"CaptureDelay", RegValue::integer(5000)},
           {"TimerDelay", RegValue::integer(2500)}});
    EXPECT_EQ(control<QScrollBar>("ScrollBar1")->value(), -30);
    EXPECT_EQ(control<QScrollBar>("ScrollBar1")->toolTip(), QStringLiteral("-30"));
    EXPECT_EQ(control<QScrollBar>("ScrollBar9")->value(), 45);
    EXPECT_TRUE(control<QCheckBox>("CheckBox10")->isChecked());
    EXPECT_EQ(app->Main1()->CollectPictureOptions().frameColor, TColor(0x0000FF));
    EXPECT_EQ(control<QComboBox>("ComboBox1")->currentIndex(), 3);
    EXPECT_FALSE(control("Sound1")->isChecked());
    EXPECT_TRUE(control("DirectPrintNoDialog1")->isChecked());
    EXPECT_TRUE(Find<QAction>(*app->Tray1(), "DirectPrintNoDialog1")->isChecked()) << "the tray shows the same tick";
    EXPECT_TRUE(control("NSeconds6")->isChecked());
    EXPECT_FALSE(control("NSeconds2")->isChecked());
    EXPECT_TRUE(control("ADelay3")->isChecked()) << "2500 s matches no item: the designed tick stays";
    EXPECT_EQ(app->Program().Settings.TimerDelay, 2500);
}

TEST_F(StartTest, HiddenIconShowsTheSmallControllerWindow) {
    start({{"Tray", RegValue::integer(1)}});
    EXPECT_TRUE(app->Tray1()->isVisible());
    EXPECT_FALSE(Find<TTrayIcon>(*app->Tray1(), "TrayIcon1")->Active());
    EXPECT_FALSE(parts.shell->present);
    EXPECT_TRUE(Find<QAction>(*app->Tray1(), "HideIcononSystemTray1")->isChecked());
    EXPECT_TRUE(control("HideIcononSystemTray1")->isChecked());
}

TEST_F(StartTest, AutoSaveOnAtStartRunsTheTimer) {
    start({{"AutoSave", RegValue::integer(1)}, {"TimerDelay", RegValue::integer(10)}});
    EXPECT_EQ(control<QToolButton>("ToolButton7")->text(), QStringLiteral("ON"));
    EXPECT_TRUE(control<QTimer>("Timer1")->isActive());
    EXPECT_EQ(control<QTimer>("Timer1")->interval(), 10000);
}

TEST_F(StartTest, MonitorMenuFollowsTheMonitors) {
    parts.platform->monitors = {{0, 0, 100, 100}, {100, 0, 300, 150}};
    start({{"Monitor_0", RegValue::integer(1)}, {"Monitor_2", RegValue::integer(1)}});
    EXPECT_TRUE(control<QMenu>("Monitors1")->isEnabled());
    EXPECT_TRUE(control("Monitor1")->isEnabled());
    EXPECT_TRUE(control("Monitor2")->isEnabled());
    EXPECT_FALSE(control("Monitor3")->isEnabled());
    EXPECT_TRUE(control("Monitor2")->isChecked());
    EXPECT_FALSE(control("Monitor0")->isChecked());
    EXPECT_EQ(app->Tray1()->CaptureBounds(), (Rect{100, 0, 300, 150}));
}

TEST_F(StartTest, AStoredWindowBeyondTheDesktopCoversThePrimaryScreenWhenShown) {
    start({{"PosX", RegValue::integer(5000)}});
    TMain1& main = *app->Main1();
    EXPECT_EQ(main.x(), 5000);
    main.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(main.pos(), QPoint(0, 0));
    EXPECT_EQ(main.size(), screen.size());
    main.hide();
}

TEST_F(Main1Test, RefreshRepaintsTheWholeDesktop) {
    mainItem("Refresh1")->trigger();
    EXPECT_EQ(platform->desktopRefreshes, 1);
}

}  // namespace
}  // namespace grabwell
