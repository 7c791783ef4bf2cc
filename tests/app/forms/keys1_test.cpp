// The hotkey dialog: its form, the lists showing the table, the rules on choosing and closing,
// and the mark on a row whose key another program holds.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/app_fixture.h"
#include "app/base/command_guard.h"
#include "app/forms/keys1.h"

namespace grabwell {
namespace {

using testing::Find;

// A registry that refuses to be written while `fail` is set.
struct FailingStore : MemoryRegistryStore {
    bool fail = false;
    void setValue(std::string_view key, std::string_view name, RegValue value) override {
        if (fail) throw RegistryError("Cannot write the settings");
        MemoryRegistryStore::setValue(key, name, std::move(value));
    }
};

struct Keys1Test : testing::AppFixture {
    std::unique_ptr<TKeys1> dialog = std::make_unique<TKeys1>(program, main);
    QStringList boxes;

    void SetUp() override {
        SetBoxRecorder([this](BoxKind, const QString& text) { boxes << text; });
        dialog->show();
    }
    void TearDown() override { SetBoxRecorder(nullptr); }

    QComboBox* list(const char* name) const { return Find<QComboBox>(*dialog, name); }
    // Picks the entry in the list's drop-down, as the user does.
    void choose(const char* name, const QString& entry) const {
        QComboBox* box = list(name);
        const int position = box->findText(entry);
        ASSERT_GE(position, 0) << entry.toStdString();
        box->showPopup();
        box->view()->setCurrentIndex(box->model()->index(position, 0));
        QTest::keyClick(box->view(), Qt::Key_Return);
    }
    // What the list shows once the window has painted.
    QString shown(const char* name) const {
        dialog->repaint();
        QApplication::processEvents();
        return list(name)->currentText();
    }
    const HotkeyEntry& row(int n) const { return program.Settings.Hotkeys[std::size_t(n)]; }
};

TEST_F(Keys1Test, FormAsDescribed) {
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Keys1"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("热键设置          ( Grabwell )"));
    EXPECT_EQ(dialog->size(), QSize(376, 342));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "a fixed border";
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    const std::pair<const char*, const char*> headings[] = {
        {"Label13", "热键功能"}, {"Label14", "热键"}, {"Label15", "键修改"}};
    for (const auto& [name, text] : headings) {
        const QLabel* heading = Find<QLabel>(*dialog, name);
        EXPECT_EQ(heading->text(), QString::fromUtf8(text));
        EXPECT_TRUE(heading->font().bold() && heading->font().underline()) << name;
    }
    // Rows: label and hint, both lists with every entry, twelve shown at a time.
    const QLabel* first = Find<QLabel>(*dialog, "Label1");
    EXPECT_EQ(first->text(), QStringLiteral(" 获得桌面"));
    EXPECT_EQ(first->toolTip(), QStringLiteral("获得整个桌面"));
    EXPECT_EQ(Find<QLabel>(*dialog, "Label6")->text(), QStringLiteral(" 复制活动窗口到剪贴板 "));
    EXPECT_EQ(Find<QLabel>(*dialog, "Label12")->toolTip(), QStringLiteral("从桌面获得一个对象并复制到剪贴板"));
    EXPECT_EQ(first->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(first->palette().color(QPalette::Window), QColor(Qt::white));
    for (const HotkeyRow& r : HotkeyRows) {
        const QComboBox* keys = list(r.keyList);
        const QComboBox* modifiers = list(r.modifierList);
        ASSERT_EQ(keys->count(), 58) << r.keyList;
        ASSERT_EQ(modifiers->count(), 8) << r.modifierList;
        EXPECT_EQ(keys->itemText(0), QStringLiteral("无  "));
        EXPECT_EQ(keys->itemText(57), QStringLiteral("Divide"));
        EXPECT_EQ(modifiers->itemText(6), QStringLiteral("ALT+CTRL+SHIFT"));
        EXPECT_EQ(keys->maxVisibleItems(), 12);
        EXPECT_EQ(keys->y(), modifiers->y()) << "one row";
    }
    // A gap between the groups of three.
    const int step = list("ComboBox4")->y() - list("ComboBox3")->y();
    EXPECT_EQ(list("ComboBox5")->y() - list("ComboBox4")->y(), step);
    EXPECT_GT(list("ComboBox6")->y() - list("ComboBox5")->y(), step);
    EXPECT_GT(list("ComboBox21")->y() - list("ComboBox11")->y(), step);
    EXPECT_EQ(Find<QPushButton>(*dialog, "BitBtn1")->text(), QStringLiteral("确定"));
    EXPECT_TRUE(Find<QPushButton>(*dialog, "BitBtn1")->isDefault());
    EXPECT_EQ(Find<QPushButton>(*dialog, "BitBtn2")->text(), QStringLiteral("默认(&D)"));
    EXPECT_EQ(Find<QLabel>(*dialog, "Label16")->text(), QStringLiteral("记住不是所有键都在工作 !"));
    EXPECT_FALSE(Find<QLabel>(*dialog, "Label16")->toolTip().isEmpty());
}

// Every drop-down shows twelve entries at a time (all eight of a modifier list), whatever the
// style would make of a list's drop-down.
TEST_F(Keys1Test, DropDownsShowTwelveEntriesAtATime) {
    for (const HotkeyRow& r : HotkeyRows) {
        for (const auto& [name, expected] : {std::pair{r.keyList, 12}, {r.modifierList, 8}}) {
            QComboBox* box = list(name);
            box->showPopup();
            const QAbstractItemView* view = box->view();
            // Entries whole in the drop-down's height.
            int whole = 0;
            for (int i = 0; i < box->count(); ++i) {
                const QRect entry = view->visualRect(box->model()->index(i, 0));
                whole += entry.top() >= 0 && entry.bottom() < view->viewport()->height();
            }
            box->hidePopup();
            EXPECT_EQ(whole, expected) << name;
        }
    }
}

TEST_F(Keys1Test, ListsShowTheTable) {
    EXPECT_EQ(shown("ComboBox3"), QStringLiteral("PrintScrn"));
    EXPECT_EQ(shown("ComboBox12"), QStringLiteral("无  "));
    EXPECT_EQ(shown("ComboBox6"), QStringLiteral("PrintScrn"));
    EXPECT_EQ(shown("ComboBox15"), QStringLiteral("ALT"));
    EXPECT_EQ(shown("ComboBox23"), QStringLiteral("无  "));
    // Every repaint selects the table's positions again.
    program.Settings.Hotkeys[2] = HotkeyEntry{113, 4, 3, 3};
    EXPECT_EQ(shown("ComboBox5"), QStringLiteral("F2"));
    EXPECT_EQ(shown("ComboBox14"), QStringLiteral("SHIFT"));
}

TEST_F(Keys1Test, ChoicesChangeTheTableAtOnce) {
    choose("ComboBox21", "Num5");  // row 9, action 110
    EXPECT_EQ(row(9), (HotkeyEntry{101, 0, 19, 0}));
    choose("ComboBox24", "CTRL+SHIFT");
    EXPECT_EQ(row(9), (HotkeyEntry{101, 6, 19, 7}));
    choose("ComboBox5", "Page-Down");
    EXPECT_EQ(row(2).HotKey, 34);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(platform->hotkeys.count(110)) << "new keys take effect when the window closes";
}

TEST_F(Keys1Test, PrintScreenTakesNoModifierButAlt) {
    choose("ComboBox12", "CTRL");
    EXPECT_EQ(boxes, QStringList{"Modifiers not allowed !!"});
    EXPECT_EQ(list("ComboBox12")->currentText(), QStringLiteral("无  ")) << "the list returns to the table's entry";
    EXPECT_EQ(row(0), (HotkeyEntry{44, 0, 1, 0}));
    choose("ComboBox12", "ALT");
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(row(0), (HotkeyEntry{44, 1, 1, 1}));
}

TEST_F(Keys1Test, DuplicatesKeepTheWindowOpenThenClosingStoresAndRegisters) {
    choose("ComboBox4", "F5");   // row 1, action 102
    choose("ComboBox10", "F5");  // row 7, action 108
    Find<QPushButton>(*dialog, "BitBtn1")->click();
    EXPECT_EQ(boxes, QStringList{"Duplicate Hotkey definition found !!\r\nchange Hotkey or modifier"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(platform->hotkeys.count(102));
    ASSERT_NE(stored("HotKey1"), nullptr);
    EXPECT_EQ(stored("HotKey1")->dword, 0) << "nothing stored while refused";
    // The close box and Esc run the same check.
    dialog->close();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(boxes.size(), 3);
    EXPECT_TRUE(dialog->isVisible());

    choose("ComboBox19", "SHIFT");
    Find<QPushButton>(*dialog, "BitBtn1")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(boxes.size(), 3);
    EXPECT_EQ(stored("HotKey1")->dword, 116);
    EXPECT_EQ(stored("HotKey7")->dword, 116);
    EXPECT_EQ(stored("Modifier7")->dword, 4);
    EXPECT_EQ(stored("IndexM7")->dword, 3);
    EXPECT_EQ(platform->hotkeys[102], (std::pair<int, int>{0, 116}));
    EXPECT_EQ(platform->hotkeys[108], (std::pair<int, int>{4, 116}));
    EXPECT_EQ(platform->hotkeys[101], (std::pair<int, int>{0, 44}));
}

TEST_F(Keys1Test, RowsWithoutAKeyNeverCollide) {
    choose("ComboBox13", "ALT");
    choose("ComboBox14", "ALT");
    dialog->close();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(Keys1Test, DefaultButtonRestoresTheDefaultsAndTheListsShowThem) {
    choose("ComboBox3", "A");
    choose("ComboBox6", "Z");
    choose("ComboBox11", "F3");
    Find<QPushButton>(*dialog, "BitBtn2")->click();
    EXPECT_EQ(list("ComboBox3")->currentText(), QStringLiteral("PrintScrn"));
    EXPECT_EQ(list("ComboBox6")->currentText(), QStringLiteral("PrintScrn"));
    EXPECT_EQ(list("ComboBox15")->currentText(), QStringLiteral("ALT"));
    EXPECT_EQ(list("ComboBox11")->currentText(), QStringLiteral("无  "));
    EXPECT_EQ(program.Settings.Hotkeys, defaultHotkeyTable());
}

TEST_F(Keys1Test, ARowWhoseKeyAnotherProgramHoldsIsMarked) {
    platform->refusedKeys = {120};  // F9
    const QLabel* mark = Find<QLabel>(*dialog, "TakenMark2");
    EXPECT_FALSE(mark->isVisible());
    choose("ComboBox4", "F9");
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->toolTip(), QStringLiteral("此热键已被其他程序占用 ( 请选择另一个 )"));
    EXPECT_FALSE(Find<QLabel>(*dialog, "TakenMark1")->isVisible());
    choose("ComboBox4", "F10");
    EXPECT_FALSE(mark->isVisible());
}

TEST_F(Keys1Test, KeysHeldElsewhereAreMarkedAsTheWindowOpens) {
    platform->refusedKeys = {44};
    TKeys1 again(program, main);
    again.show();
    EXPECT_TRUE(Find<QLabel>(again, "TakenMark1")->isVisible());
    EXPECT_TRUE(Find<QLabel>(again, "TakenMark4")->isVisible());
    EXPECT_FALSE(Find<QLabel>(again, "TakenMark2")->isVisible()) << "a row without a key";
}

TEST_F(Keys1Test, TheMenuItemOpensAFreshDialogModally) {
    dialog.reset();
    QStringList opened;
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            opened << (modal ? modal->objectName() : QStringLiteral("none"));
            if (modal) modal->close();
        });
        mainItem("DefineHotkeys1")->trigger();
        EXPECT_TRUE(main.findChildren<TKeys1*>().isEmpty()) << "released when it returns";
    }
    EXPECT_EQ(opened, (QStringList{"Keys1", "Keys1"}));
}

struct Keys1FailingStoreTest : ::testing::Test {
    testing::AppParts parts = [] {
        testing::AppParts p;
        delete p.store;
        p.store = new FailingStore;
        return p;
    }();
    FailingStore* store = static_cast<FailingStore*>(parts.store);
    GrabwellApp app{parts.take()};
};

TEST_F(Keys1FailingStoreTest, ATableThatCannotBeStoredIsReportedAndTheKeysStillTakeEffect) {
    QStringList boxes;
    SetBoxRecorder([&](BoxKind, const QString& text) { boxes << text; });
    TKeys1 dialog(app.Program(), *app.Main1());
    dialog.show();
    store->fail = true;
    QComboBox* keys = Find<QComboBox>(dialog, "ComboBox4");
    keys->showPopup();
    keys->view()->setCurrentIndex(keys->model()->index(keys->findText("F7"), 0));
    QTest::keyClick(keys->view(), Qt::Key_Return);
    dialog.close();
    SetBoxRecorder(nullptr);
    EXPECT_EQ(boxes, QStringList{"Cannot write the settings"});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(parts.platform->hotkeys[102], (std::pair<int, int>{0, 118}));
}

}  // namespace
}  // namespace grabwell
