// The rectangle overlay and the object picker as the hotkeys run them, on the fake window system:
// what they show while the user points, and what the capture grabs afterwards.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "app/app_fixture.h"

namespace grabwell {
namespace {

using testing::Find;

// A pattern in which every pixel of the 640 x 480 fake screen differs from its neighbours.
TColor patternAt(int x, int y) { return rgbToColor(x % 251, y % 241, (x * 7 + y * 13) % 256); }

QRgb qtRgbOf(TColor c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }

// One question of the custom size dialog: what it shows, and the answer typed.
struct Answer {
    QString caption, prompt, shown, typed;
};

struct OverlayTest : testing::AppFixture {
    void SetUp() override { paintPattern(); }
    void paintPattern() {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) platform->screen.setPixel(x, y, patternAt(x, y));
    }
    void TearDown() override {
        if (main.isVisible()) main.close();
    }

    // Runs `act` on the top-level window of that name once its exec shows it.
    static void whenShown(const char* name, std::function<void(QWidget&)> act, int triesLeft = 1000) {
        QTimer::singleShot(triesLeft == 1000 ? 0 : 5, [name, act = std::move(act), triesLeft]() mutable {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String(name) && w->isVisible()) return act(*w);
            if (triesLeft == 0) return (void)(ADD_FAILURE() << name << " is not shown");
            whenShown(name, std::move(act), triesLeft - 1);
        });
    }
    // Runs `act` on the child of that name (a menu, a query) once it is shown.
    template <class T>
    static void whenChildShown(QWidget& window, const char* name, std::function<void(T&)> act) {
        QTimer::singleShot(0, [&window, name, act = std::move(act)] {
            T* child = window.findChild<T*>(QLatin1String(name));
            if (child && child->isVisible()) return act(*child);
            ADD_FAILURE() << name << " is not shown";
        });
    }
    static void mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent event(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, held, modifiers);
        QApplication::sendEvent(&w, &event);
    }
    static void drag(QWidget& w, QPoint from, QPoint to) {
        mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    }
    static void release(QWidget& w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        mouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // Right-click: the menu opens at once; `choose` acts on it, then it closes.
    static void rightClick(QWidget& w, QPoint at, std::function<void(QMenu&)> choose) {
        whenChildShown<QMenu>(w, "PopupMenu1", [choose = std::move(choose)](QMenu& menu) {
            choose(menu);
            menu.close();
        });
        mouse(w, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    }
    // Answers the queries drawn inside the overlay in turn as each one appears, checking what
    // it asks.
    QTimer answering;
    std::vector<Answer> answers;
    void answerQueries(QWidget& w, std::vector<Answer> list) {
        answers = std::move(list);
        answering.setInterval(0);
        QObject::connect(&answering, &QTimer::timeout, [this, &w] {
            auto* query = w.findChild<QDialog*>(QStringLiteral("InputQuery"));
            if (!query || !query->isVisible() || answers.empty()) return;
            const Answer a = answers.front();
            answers.erase(answers.begin());
            if (answers.empty()) answering.stop();
            EXPECT_EQ(Find<QLabel>(*query, "Caption")->text(), a.caption);
            EXPECT_EQ(Find<QLabel>(*query, "Prompt")->text(), a.prompt);
            QLineEdit* value = Find<QLineEdit>(*query, "Value");
            EXPECT_EQ(value->text(), a.shown);
            value->setText(a.typed);
            query->accept();
        });
        answering.start();
    }
    void press(int id) { platform->OnHotkey(id); }
    // The source picture is the screen's rectangle, pixel for pixel.
    void expectSourceIs(const Rect& r) {
        const Bitmap& p = tray.SourcePicture();
        ASSERT_EQ(p.width(), r.width());
        ASSERT_EQ(p.height(), r.height());
        for (int y = 0; y < r.height(); y += 7)
            for (int x = 0; x < r.width(); x += 5)
                ASSERT_EQ(p.pixel(x, y), patternAt(r.left + x, r.top + y)) << x << "," << y;
        EXPECT_EQ(p.pixel(r.width() - 1, r.height() - 1), patternAt(r.right - 1, r.bottom - 1));
    }
};

TEST_F(OverlayTest, ADragGrabsTheBandFromTheDesktopAsItWasWhenTheOverlayOpened) {
    bool checked = false;
    whenShown("Rectangle1", [&](QWidget& w) {
        EXPECT_EQ(w.geometry(), QRect(0, 0, 640, 480));
        EXPECT_EQ(w.cursor().shape(), Qt::CrossCursor);
        EXPECT_EQ(w.toolTip(), QStringLiteral("右击定义矩形"));
        QLabel* label = Find<QLabel>(w, "StaticText1");
        EXPECT_FALSE(label->isVisible());
        drag(w, {100, 100}, {299, 149});
        EXPECT_EQ(w.toolTip(), QString()) << "the hint goes with the first press";
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), QStringLiteral("200 x 50"));
        EXPECT_EQ(label->pos(), QPoint(102, 80));
        EXPECT_EQ(label->size(), QSize(69, 17));
        // The dotted band inverts every other pixel of its outline, the corner under the pointer's
        // row included.
        const QImage shown = w.grab().toImage();
        const auto inverted = [&](int x, int y) {
            return (shown.pixel(x, y) & 0xFFFFFF) == ((qtRgbOf(patternAt(x, y)) ^ 0xFFFFFF) & 0xFFFFFF);
        };
        EXPECT_TRUE(inverted(100, 100));
        EXPECT_FALSE(inverted(101, 100));
        EXPECT_TRUE(inverted(102, 100));
        EXPECT_TRUE(inverted(299, 101)) << "the right edge";
        EXPECT_FALSE(inverted(200, 120)) << "inside";
        // The live desktop changes; the overlay keeps the picture it opened with.
        platform->screen.fill(clWhite);
        release(w, {299, 149});
        checked = true;
    });
    press(107);
    ASSERT_TRUE(checked);
    expectSourceIs({100, 100, 300, 150});
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(platform->snapshots, 1);
}

TEST_F(OverlayTest, ADragUpAndLeftPutsTheLabelAtTheStartAndGrabsTheSame) {
    whenShown("Rectangle1", [&](QWidget& w) {
        drag(w, {299, 149}, {100, 100});
        QLabel* label = Find<QLabel>(w, "StaticText1");
        EXPECT_EQ(label->text(), QStringLiteral("200 x 50"));
        EXPECT_EQ(label->pos(), QPoint(301, 151));
        release(w, {100, 100});
    });
    press(107);
    expectSourceIs({100, 100, 300, 150});
}

TEST_F(OverlayTest, AClickGrabsThePreviousSelectionOrFirstTheWholeDesktop) {
    whenShown("Rectangle1", [&](QWidget& w) {
        mouse(w, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
        release(w, {10, 10});
    });
    press(107);
    expectSourceIs({0, 0, 640, 480});
    main.close();

    whenShown("Rectangle1", [&](QWidget& w) {
        drag(w, {20, 30}, {59, 69});
        release(w, {59, 69});
    });
    press(107);
    main.close();
    whenShown("Rectangle1", [&](QWidget& w) {
        mouse(w, QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
        release(w, {300, 300});
    });
    press(107);
    expectSourceIs({20, 30, 60, 70});
    main.close();

    // Narrower than 16: the whole desktop.
    whenShown("Rectangle1", [&](QWidget& w) {
        drag(w, {20, 30}, {34, 200});
        release(w, {34, 200});
    });
    press(107);
    expectSourceIs({0, 0, 640, 480});
}

TEST_F(OverlayTest, TheSmallIconSizeFollowsThePointerAndCarriesOverToTheNextOverlay) {
    whenShown("Rectangle1", [&](QWidget& w) {
        rightClick(w, {50, 50}, [](QMenu& menu) {
            EXPECT_TRUE(Find<QAction>(menu, "R2")->isChecked());
            EXPECT_EQ(Find<QAction>(menu, "R1")->text(), QStringLiteral("矩形 16 x 16 ( 小图标 )"));
            EXPECT_EQ(Find<QAction>(menu, "R2")->text(), QStringLiteral("矩形 32 x 32 ( 普通图标 )"));
            EXPECT_EQ(Find<QAction>(menu, "R3")->text(), QStringLiteral("自定义矩形"));
            EXPECT_EQ(Find<QAction>(menu, "R4")->text(), QStringLiteral("Last Defined = 64 x 64"));
            Find<QAction>(menu, "R1")->trigger();
        });
        EXPECT_TRUE(w.isVisible()) << "the overlay stays after the menu";
        drag(w, {200, 100}, {220, 130});
        EXPECT_FALSE(Find<QLabel>(w, "StaticText1")->isVisible());
        release(w, {220, 130});
    });
    press(107);
    expectSourceIs({205, 115, 221, 131});
    main.close();

    // A dismissed menu: the fixed size of this run, and R2 ticked again.
    whenShown("Rectangle1", [&](QWidget& w) {
        rightClick(w, {50, 50}, [](QMenu& menu) { EXPECT_TRUE(Find<QAction>(menu, "R2")->isChecked()); });
        drag(w, {200, 100}, {300, 200});
        release(w, {300, 200});
    });
    press(107);
    expectSourceIs({285, 185, 301, 201});
}

TEST_F(OverlayTest, ACustomSizeIsAskedInsideTheOverlayAndKeptForTheRun) {
    whenShown("Rectangle1", [&](QWidget& w) {
        rightClick(w, {50, 50}, [&](QMenu& menu) {
            const QString width = QStringLiteral("Customized Rectangle Width");
            const QString widthPrompt = QStringLiteral("Enter the Width ( 16 - 630 )");
            answerQueries(w, {{width, widthPrompt, "64", "abc"},
                              {width, widthPrompt, "abc", "100"},
                              {QStringLiteral("Customized Rectangle Height"),
                               QStringLiteral("Enter the Height ( 16 - 470 )"), "64", "40"}});
            Find<QAction>(menu, "R3")->trigger();
            EXPECT_TRUE(answers.empty()) << "every question asked";
            EXPECT_TRUE(Find<QAction>(menu, "R3")->isChecked());
        });
        // The query's clicks never reached the overlay.
        EXPECT_TRUE(w.isVisible());
        drag(w, {150, 150}, {399, 299});
        release(w, {399, 299});
    });
    press(107);
    expectSourceIs({300, 260, 400, 300});
    EXPECT_EQ(program.Settings.CustomW, 100);
    EXPECT_EQ(program.Settings.CustomH, 40);
    main.close();
    EXPECT_EQ(*stored("CustomW"), RegValue::integer(100)) << "saved with the settings";

    whenShown("Rectangle1", [&](QWidget& w) {
        rightClick(w, {50, 50}, [](QMenu& menu) {
            EXPECT_EQ(Find<QAction>(menu, "R4")->text(), QStringLiteral("Last Defined = 100 x 40"));
        });
        release(w, {50, 50});
    });
    press(107);
}

TEST_F(OverlayTest, EscOrACloseEndsTheOverlayWithNothingGrabbed) {
    const std::function<void(QWidget&)> ends[] = {
        [](QWidget& w) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&w, &esc);
        },
        [](QWidget& w) { w.close(); },
    };
    for (const auto& end : ends) {
        press(101);
        main.close();
        platform->screen.fill(clWhite);
        whenShown("Rectangle1", [&](QWidget& w) {
            drag(w, {100, 100}, {299, 149});
            end(w);
        });
        press(107);
        EXPECT_EQ(tray.SourcePicture().width(), 640) << "the previous picture";
        EXPECT_EQ(tray.SourcePicture().pixel(10, 10), patternAt(10, 10));
        EXPECT_TRUE(main.isVisible()) << "and the workbench shows it";
        main.close();
        paintPattern();
    }
}

TEST_F(OverlayTest, ThePickerShowsThePointerAndGrabsTheObjectUnderTheReleasedPoint) {
    whenShown("Capturecontrol1", [&](QWidget& w) {
        EXPECT_EQ(w.geometry(), QRect(0, 0, 640, 480));
        EXPECT_EQ(w.cursor().shape(), Qt::PointingHandCursor);
        QLabel* label = Find<QLabel>(w, "StaticText1");
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), QStringLiteral("1024 x 1024"));
        EXPECT_EQ(label->pos(), QPoint(24, 28));
        mouse(w, QEvent::MouseMove, {500, 300}, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(label->text(), QStringLiteral("500 , 300"));
        EXPECT_EQ(label->pos(), QPoint(504, 326));
        platform->screen.fill(clWhite);
        release(w, {60, 50}, Qt::RightButton);  // any button picks
    });
    press(110);
    EXPECT_EQ(platform->objectQueries, std::vector<Point>{(Point{60, 50})});
    expectSourceIs(platform->object);
}

TEST_F(OverlayTest, AnObjectReachingOffTheDesktopIsBlackThere) {
    platform->object = {600, 460, 700, 500};
    whenShown("Capturecontrol1", [&](QWidget& w) { release(w, {610, 470}); });
    press(110);
    const Bitmap& p = tray.SourcePicture();
    ASSERT_EQ(p.width(), 100);
    EXPECT_EQ(p.pixel(0, 0), patternAt(600, 460));
    EXPECT_EQ(p.pixel(50, 30), clBlack);
}

TEST_F(OverlayTest, TheWorkbenchCommandsHideItGrabThroughTheOverlayAndShowTheResult) {
    press(101);  // the workbench open for a capture
    ASSERT_TRUE(dispatcher.CaptureBusy());
    whenShown("Rectangle1", [&](QWidget& w) {
        EXPECT_FALSE(main.isVisible());
        drag(w, {100, 100}, {299, 149});
        release(w, {299, 149});
    });
    mainItem("GetRectangularArea1")->trigger();
    EXPECT_TRUE(main.isVisible());
    expectSourceIs({100, 100, 300, 150});
    EXPECT_EQ(main.DisplayedPicture().width(), 200);

    mainItem("IncludeCursor1")->trigger();
    whenShown("Capturecontrol1", [&](QWidget& w) {
        EXPECT_FALSE(main.isVisible());
        release(w, {40, 50});
    });
    Find<QToolButton>(main, "ToolButton9")->click();
    EXPECT_TRUE(main.isVisible());
    expectSourceIs(platform->object);
    EXPECT_EQ(main.DisplayedPicture().width(), 100);
    EXPECT_EQ(platform->sounds, 1) << "only the hotkey's";
    EXPECT_TRUE(platform->arrows.empty()) << "no pointer";
    EXPECT_TRUE(dispatcher.CaptureBusy()) << "the flags as they were";
}

}  // namespace
}  // namespace grabwell
