// The program ended in order from outside (the session's signals, the tray's Exit), and the
// settings following the user's changes while nothing ends.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "app/app_fixture.h"
#include "app/base/command_guard.h"
#include "app/exit_signals.h"
#include "app/save_at_exit.h"
#include "config/settings_store.h"

namespace grabwell {
namespace {

using namespace std::chrono_literals;
using testing::Find;

// The program with a short quiet spell, so that a test waits little for the settings file.
struct SessionEndTest : ::testing::Test {
    testing::AppParts parts;
    std::unique_ptr<GrabwellApp> app = [this] {
        ProgramParts p = parts.take();
        p.SettingsQuiet = 50ms;
        return std::make_unique<GrabwellApp>(std::move(p));
    }();
    MemoryRegistryStore* store = parts.store;
    TTray1& tray = *app->Tray1();
    TMain1& main = *app->Main1();
    QScrollBar* brightness = Find<QScrollBar>(main, "ScrollBar1");

    const RegValue* stored(const char* name) const {
        return store->findValue(std::string("HKEY_CURRENT_USER\\") + SettingsKey, name);
    }
    // Scroll-bar steps by the keyboard, each one a change the user makes.
    void stepBrightness(int steps) {
        main.show();
        for (int i = 0; i < steps; ++i) QTest::keyClick(brightness, Qt::Key_Right);
    }
};

TEST_F(SessionEndTest, ExitEndsAsTheTraysExitItemDoes) {
    QSignalSpy closed(&tray, &TTray1::Closed);
    brightness->setValue(9);
    app->Exit();
    EXPECT_EQ(closed.count(), 1);
    ASSERT_NE(stored("Brightness"), nullptr);
    EXPECT_EQ(stored("Brightness")->dword, 9);
}

// A burst of changes reaches the store once, with the value it ended on.
TEST_F(SessionEndTest, ABurstOfChangesIsWrittenOnceAfterIt) {
    const int before = store->flushCount();
    stepBrightness(12);
    EXPECT_EQ(store->flushCount(), before) << "written during the burst";
    QTRY_COMPARE_WITH_TIMEOUT(store->flushCount(), before + 1, 5000);
    EXPECT_NE(brightness->value(), 0) << "the steps changed nothing";
    ASSERT_NE(stored("Brightness"), nullptr);
    EXPECT_EQ(stored("Brightness")->dword, std::uint32_t(brightness->value()));
    QTest::qWait(200);  // four quiet spells more: nothing else waits to be written
    EXPECT_EQ(store->flushCount(), before + 1);
}

// The clean-up deletes the settings and ends the program so that the next start writes the
// defaults: a change waiting at that moment does not bring them back.
TEST_F(SessionEndTest, AfterTheCleanUpNothingIsWrittenBack) {
    SetQuestionAnswerer([](const QString&) { return true; });
    SetBoxRecorder([](BoxKind, const QString&) {});
    stepBrightness(3);
    Find<QAction>(main, "CleanupRegistryfromoldVersions1")->trigger();
    SetQuestionAnswerer(nullptr);
    SetBoxRecorder(nullptr);
    QTest::qWait(200);
    EXPECT_FALSE(store->keyExists(std::string("HKEY_CURRENT_USER\\") + SettingsKey));
}

// The handler only passes the signal on: the end runs once the event loop takes it in, once.
TEST(ExitSignals, TheEndRunsInTheEventLoopOnce) {
    int ends = 0;
    const ExitSignals endSignals([&] { ++ends; });
    ::raise(SIGHUP);
    EXPECT_EQ(ends, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 5000);
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
}

// exit() called by another thread could meet the interface thread inside the settings.
TEST(SaveAtExit, SavesOnlyOnTheThreadThatMadeIt) {
    int saves = 0;
    SaveAtExit hook([&] { ++saves; });
    std::thread([&] { hook.RunAtExit(); }).join();
    EXPECT_EQ(saves, 0);
    hook.RunAtExit();
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace grabwell
