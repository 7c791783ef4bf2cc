// The stopwatch of bench/scroll-release: the real program (its windows over the real X11 services
// and settings file) in this process, on the display it is given. A Print Screen opens the
// workbench with the desktop; every picture option is turned on through the controls; then each
// run presses an arrow of the frame scroll bar, lets the press be handled, and times from the
// release to the moment the event loop goes idle after the picture view has been repainted with
// the new picture (the window's backing store flushed to the X server).
//
//   scroll_release_probe RUNS WARMUP WIDTHxHEIGHT...   one workbench size per argument after the
//                                                      counts; "designed" keeps the .ui size
// Prints one line per measurement: ROW WALL-MS CPU-MS (the CPU time of the whole process over the
// same span: on a busy machine the wall time also holds the time other programs had the cores).
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/base/app_identity.h"
#include "app/forms/main1.h"
#include "app/forms/program.h"
#include "app/forms/tray1.h"
#include "app/grabwell_app.h"
#include "render/render_picture.h"

using namespace grabwell;

namespace {

constexpr int kTimeoutMs = 10000;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Notes when the watched widget has handled a paint event.
class Stopwatch : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        const bool handled = QApplication::notify(receiver, event);
        if (receiver == watched && event->type() == QEvent::Paint) painted = true;
        return handled;
    }
    QObject* watched = nullptr;
    bool painted = false;
};

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "scroll_release_probe: %s\n", what.c_str());
    std::exit(1);
}

template <class T>
T* control(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found) die(std::string("no control ") + name);
    return found;
}

// Runs the event loop until it is about to wait with the picture view painted: Qt's loop announces
// each wait before it looks for work, so the first announcement after the view's paint event comes
// once that paint (and the window's flush to the X server, in the same update) is done. Returns
// the milliseconds of the clock at that moment.
double runUntilPainted(const QElapsedTimer& clock, const bool& painted) {
    QEventLoop loop;
    double at = -1;
    const auto idle =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
            if (at < 0 && painted) {
                at = double(clock.nsecsElapsed()) / 1e6;
                loop.quit();
            }
        });
    QTimer::singleShot(kTimeoutMs, &loop, [&] { loop.quit(); });
    loop.exec();
    QObject::disconnect(idle);
    if (at < 0) die("the picture view was not painted");
    return at;
}

// Handles what is pending now: events, posted events (repaints), expired timers.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Every option of the panel on, as a user would set them: all eight check boxes, every tone and
// colour bar away from its rest, a frame, a turn of 30 degrees, the size at 100 % and a colour
// depth that converts the picture (24 bits).
void turnEveryOptionOn(TMain1& main) {
    for (const char* box :
         {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox14", "CheckBox4", "CheckBox15", "CheckBox10", "CheckBox11"})
        control<QCheckBox>(main, box)->setChecked(true);
    const struct {
        const char* bar;
        int value;
    } bars[] = {{"ScrollBar1", 40}, {"ScrollBar2", 30}, {"ScrollBar3", 60}, {"ScrollBar6", 10}, {"ScrollBar7", -10},
                {"ScrollBar5", 20}, {"ScrollBar4", 10}, {"ScrollBar9", 30}, {"ScrollBar8", 100}};
    for (const auto& b : bars) control<QScrollBar>(main, b.bar)->setValue(b.value);
    control<QComboBox>(main, "ComboBox1")->setCurrentIndex(6);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) die("usage: scroll_release_probe RUNS WARMUP WIDTHxHEIGHT|designed ...");
    const int runs = std::atoi(argv[1]), warmup = std::atoi(argv[2]);
    Stopwatch app(argc, argv);
    PrepareApplication(app);
    GrabwellApp grabwell;
    TMain1& main = *grabwell.Main1();
    QWidget* view = control<QWidget>(main, "Image1");
    QScrollBar* frame = control<QScrollBar>(main, "ScrollBar4");
    QElapsedTimer clock;
    clock.start();

    turnEveryOptionOn(main);
    // Print Screen: the desktop becomes the source picture and the workbench opens with it.
    app.watched = view;
    grabwell.Program().Core->Dispatcher.OpenWorkbenchWithDesktop();
    runUntilPainted(clock, app.painted);

    const Bitmap& source = grabwell.Tray1()->SourcePicture();
    const QSize designed = main.size();
    for (int i = 3; i < argc; ++i) {
        const std::string size = argv[i];
        QSize s = designed;
        if (size != "designed") {
            int w = 0, h = 0;
            if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2) die("bad size " + size);
            s = QSize(w, h);
        }
        main.resize(s);
        settle();
        const std::string row = "workbench-" + std::to_string(main.width()) + "x" + std::to_string(main.height());
        for (int run = 0; run < warmup + runs; ++run) {
            // Right and left arrow by turns: the frame widens and narrows by one pixel, so every
            // release changes the picture.
            const int h = frame->height();
            const QPoint arrow = run % 2 == 0 ? QPoint(frame->width() - h / 2 - 1, h / 2) : QPoint(h / 2, h / 2);
            const int before = frame->value();
            QTest::mousePress(frame, Qt::LeftButton, {}, arrow);
            settle();
            if (frame->value() == before) die("the press did not move the frame bar");
            app.painted = false;
            const double c0 = cpuMs();
            const double t0 = double(clock.nsecsElapsed()) / 1e6;
            QTest::mouseRelease(frame, Qt::LeftButton, {}, arrow);
            const double t1 = runUntilPainted(clock, app.painted);
            const double c1 = cpuMs();
            if (main.DisplayedPicture().width() != source.width() + 2 * frame->value())
                die("the displayed picture does not have the new frame");
            if (run >= warmup) std::printf("%s %.3f %.3f\n", row.c_str(), t1 - t0, c1 - c0);
        }
    }

    // The same render without the window: the pipeline's share of the figures above.
    const PictureOptions options = main.CollectPictureOptions();
    Bitmap displayed;
    for (int run = 0; run < warmup + runs; ++run) {
        const double c0 = cpuMs();
        const double t0 = double(clock.nsecsElapsed()) / 1e6;
        RenderPicture(source, options, false, source.width(), source.height(), displayed);
        const double t1 = double(clock.nsecsElapsed()) / 1e6;
        const double c1 = cpuMs();
        if (run >= warmup) std::printf("render-alone %.3f %.3f\n", t1 - t0, c1 - c0);
    }
    std::printf("source %dx%d\n", source.width(), source.height());
    std::fflush(stdout);
    return 0;
}
