// Global hotkeys on a real (virtual) X server with a window manager that binds no keys.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/x11/qt/hotkey_event_filter.h"
#include "platform/x11/qt/qt_x11_connection.h"
#include "platform/x11/hotkeys.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/test_desktop.h"
#include "platform/x11/x11_test_client.h"

using namespace grabwell::x11;
using grabwell::testing::TestDesktop;

namespace {

constexpr std::uint16_t kLockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr int kPrint = 44, kF5 = 116, kF1 = 112, kNum5 = 101;

class Hotkeys : public ::testing::Test {
protected:
    void SetUp() override {
        desktop_ = TestDesktop::start("--no-cups --no-tray", whyNot_, missing_);
        GRABWELL_REQUIRE_DESKTOP(desktop_, whyNot_, missing_);
        ours_ = X11Connection::open();
        other_ = X11Connection::open();
        ASSERT_TRUE(ours_ && other_);
    }

    // Another client's grab of a keycode with the given modifier mask; true when granted.
    bool otherGrabs(const X11Connection& x, const char* keyName, std::uint16_t mask) {
        const xcb_keycode_t code = keycode(keyName);
        auto* error = xcb_request_check(
            x.connection(), xcb_grab_key_checked(x.connection(), 0, x.root(), mask, code, XCB_GRAB_MODE_ASYNC,
                                                 XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return error == nullptr;
    }
    static xcb_keycode_t keycode(const char* keyName) {
        return xcb_keycode_t(std::atoi(grabwell::testing::runCommand(std::string("xmodmap -pke | awk '$4 == \"") +
                                                                     keyName + "\" {print $2; exit}'")
                                           .c_str()));
    }

    std::unique_ptr<TestDesktop> desktop_;
    std::string whyNot_;
    bool missing_ = false;
    std::unique_ptr<X11Connection> ours_, other_;
};

}  // namespace

TEST_F(Hotkeys, AKeyAnotherClientHoldsFailsForThatIdOnlyAndLeavesNoPartialGrab) {
    // The other client holds F5 only with Num Lock on: our plain grab of F5 is granted, the Num
    // Lock variant refused, so F5 must fail as a whole.
    ASSERT_TRUE(otherGrabs(*other_, "F5", XCB_MOD_MASK_2));
    X11Hotkeys hotkeys(ours_->connection(), ours_->root());
    const std::vector<bool> held = hotkeys.registerHotkeys({
        {101, kPrint, 0},
        {102, kF5, 0},
        {103, kF5, 4},     // Shift+F5 is free
        {104, kPrint, 1},  // Alt+Print
        {105, 0, 0},       // no key
        {106, 13, 0},      // Enter: not in the key list
        {107, kPrint, 0},  // the same combination as 101
        {108, kNum5, 2},
    });
    EXPECT_EQ(held, (std::vector<bool>{true, false, true, true, false, false, false, true}));
    // Undone: a third client now gets plain F5 and F5 with Caps Lock.
    auto third = X11Connection::open();
    EXPECT_TRUE(otherGrabs(*third, "F5", 0));
    EXPECT_TRUE(otherGrabs(*third, "F5", XCB_MOD_MASK_LOCK));
    // Ours are held in every lock variant.
    for (std::uint16_t lock : kLockVariants) {
        EXPECT_FALSE(otherGrabs(*third, "Print", lock)) << lock;
        EXPECT_FALSE(otherGrabs(*third, "F5", std::uint16_t(XCB_MOD_MASK_SHIFT | lock))) << lock;
    }
    EXPECT_EQ(hotkeys.match(keycode("Print"), XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2), 101);
    EXPECT_EQ(hotkeys.match(keycode("Print"), XCB_MOD_MASK_1 | XCB_MOD_MASK_2), 104);
    EXPECT_EQ(hotkeys.match(keycode("F5"), XCB_MOD_MASK_SHIFT), 103);
    EXPECT_FALSE(hotkeys.match(keycode("F5"), 0));
}

TEST_F(Hotkeys, UnregisteringReleasesTheKeysForOtherClients) {
    X11Hotkeys hotkeys(ours_->connection(), ours_->root());
    ASSERT_EQ(hotkeys.registerHotkeys({{101, kPrint, 0}, {102, kF1, 6}}), (std::vector<bool>{true, true}));
    EXPECT_FALSE(otherGrabs(*other_, "Print", 0));
    hotkeys.unregisterHotkey(102);
    EXPECT_TRUE(otherGrabs(*other_, "F1", XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT));
    EXPECT_FALSE(otherGrabs(*other_, "Print", 0));
    hotkeys.unregisterAll();
    for (std::uint16_t lock : kLockVariants)
        EXPECT_TRUE(otherGrabs(*other_, "Print", lock)) << lock;
    // And we can take them back once the other client lets go.
    // Checked, so the server has done the ungrab before our grab reaches it: a flush only
    // sends it, and the server may serve our connection first.
    std::free(xcb_request_check(other_->connection(), xcb_ungrab_key_checked(other_->connection(), XCB_GRAB_ANY,
                                                                             other_->root(), XCB_MOD_MASK_ANY)));
    EXPECT_TRUE(hotkeys.registerHotkey({101, kPrint, 0}));
}

TEST_F(Hotkeys, AKeyHeldElsewhereIsToldWithoutTakingIt) {
    ASSERT_TRUE(otherGrabs(*other_, "F5", XCB_MOD_MASK_2));  // only with Num Lock on
    X11Hotkeys hotkeys(ours_->connection(), ours_->root());
    ASSERT_TRUE(hotkeys.registerHotkey({101, kPrint, 0}));
    EXPECT_TRUE(hotkeys.heldElsewhere(kF5, 0));
    EXPECT_FALSE(hotkeys.heldElsewhere(kF5, 4)) << "Shift+F5 is free";
    EXPECT_FALSE(hotkeys.heldElsewhere(kPrint, 0)) << "ours";
    EXPECT_FALSE(hotkeys.heldElsewhere(0, 0)) << "no key";
    EXPECT_FALSE(hotkeys.heldElsewhere(13, 0)) << "not in the key list";
    // Asking took nothing: Shift+F5 is free for a third client, Print still ours.
    auto third = X11Connection::open();
    for (std::uint16_t lock : kLockVariants) {
        EXPECT_TRUE(otherGrabs(*third, "F5", std::uint16_t(XCB_MOD_MASK_SHIFT | lock))) << lock;
        EXPECT_FALSE(otherGrabs(*third, "Print", lock)) << lock;
    }
    EXPECT_EQ(hotkeys.match(keycode("Print"), 0), 101);
}

TEST_F(Hotkeys, KeyPressesArriveThroughQtsEventLoopWhateverTheLockKeys) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int argc = 1;
    char name[] = "test_x11_hotkeys";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    auto x = QtX11Connection();
    ASSERT_TRUE(x);
    X11Hotkeys hotkeys(x->connection(), x->root());
    ASSERT_EQ(hotkeys.registerHotkeys({{101, kPrint, 0}, {104, kPrint, 1}, {102, kNum5, 0}, {103, kF1, 6}}),
              (std::vector<bool>{true, true, true, true}));
    std::vector<int> received;
    HotkeyEventFilter filter(hotkeys, [&](int id) { received.push_back(id); });
    app.installNativeEventFilter(&filter);

    struct Step { const char* keys; int id; };
    // KP_Begin is the Num5 key with Num Lock off (xdotool would switch Num Lock on for KP_5).
    const Step steps[] = {{"Print", 101},   {"alt+Print", 104}, {"KP_Begin", 102}, {"ctrl+shift+F1", 103},
                          {"Num_Lock", 0},  {"Print", 101},     {"KP_5", 102},     {"alt+Print", 104},
                          {"Caps_Lock", 0}, {"Print", 101},     {"ctrl+shift+F1", 103}};
    for (const Step& step : steps) {
        received.clear();
        ASSERT_EQ(std::system((std::string("xdotool key ") + step.keys).c_str()), 0) << step.keys;
        if (!step.id) continue;
        ASSERT_TRUE(grabwell::testing::waitFor([&] {
            QCoreApplication::processEvents();
            return !received.empty();
        })) << step.keys;
        EXPECT_EQ(received, std::vector<int>{step.id}) << step.keys;
    }
    app.removeNativeEventFilter(&filter);
}

namespace {

// The server's time now: the time stamp of a property change on a window of that client.
xcb_timestamp_t serverTime(const X11Connection& x) {
    xcb_connection_t* c = x.connection();
    const xcb_window_t w = xcb_generate_id(c);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, 0, w, x.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, 0, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t name = x.atom("GRABWELL_TEST_TIME");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, name, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(c);
    xcb_timestamp_t time = 0;
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const bool found = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        if (found) time = reinterpret_cast<xcb_property_notify_event_t*>(e)->time;
        std::free(e);
        if (found) break;
    }
    xcb_destroy_window(c, w);
    xcb_flush(c);
    return time;
}

// _NET_WM_USER_TIME of a window, read where the window says it keeps it.
std::uint32_t userTimeOf(const X11Connection& x, xcb_window_t window) {
    auto read = [&](xcb_window_t w, const char* name, xcb_atom_t type) -> std::optional<std::uint32_t> {
        auto* r = xcb_get_property_reply(x.connection(), xcb_get_property(x.connection(), 0, w, x.atom(name), type, 0, 1),
                                         nullptr);
        std::optional<std::uint32_t> value;
        if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
            value = *static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        std::free(r);
        return value;
    };
    const xcb_window_t holder = read(window, "_NET_WM_USER_TIME_WINDOW", XCB_ATOM_WINDOW).value_or(window);
    return read(holder, "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL).value_or(0);
}

}  // namespace

// A window the hotkey shows (the workbench) carries the key press's time as the user's latest
// action, so that a window manager preventing focus stealing lets it come to the front; the key is
// still held when it appears.
TEST_F(Hotkeys, AWindowShownForAHotkeyCarriesTheKeyPressAsTheLatestUserAction) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int argc = 1;
    char name[] = "test_x11_hotkeys";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    auto x = QtX11Connection();
    ASSERT_TRUE(x);
    X11Hotkeys hotkeys(x->connection(), x->root());
    ASSERT_TRUE(hotkeys.registerHotkey({101, kPrint, 0}));
    QWindow shown;
    shown.create();  // made at start-up, as the workbench is
    HotkeyEventFilter filter(hotkeys, [&](int) { shown.show(); });
    app.installNativeEventFilter(&filter);
    // A first key of the test's keyboard: the server tells Qt that this keyboard now types, an
    // event with a time of its own that must not be mistaken for the hotkey's.
    ASSERT_EQ(std::system("xdotool key shift"), 0);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const xcb_timestamp_t before = serverTime(*other_);
    ASSERT_EQ(std::system("xdotool keydown Print"), 0);
    const bool appeared = grabwell::testing::waitFor([&] {
        QCoreApplication::processEvents();
        return shown.isExposed();
    });
    const std::uint32_t userTime = appeared ? userTimeOf(*other_, xcb_window_t(shown.winId())) : 0;
    ASSERT_EQ(std::system("xdotool keyup Print"), 0);
    ASSERT_TRUE(appeared);
    EXPECT_GE(userTime, before);
    app.removeNativeEventFilter(&filter);
}
