// The stopwatch of bench/print-latency: the print command of the resident program on the CUPS of
// the desktop it runs on (scripts/test-desktop, printer TESTPDF the default), in-process, with
// the program's real window system and print service.
//
//   print_latency RUNS WARMUP
//
// One line per figure: NAME MEDIAN MIN MAX, in milliseconds over RUNS runs (after WARMUP
// unmeasured ones). Before each run every earlier job has left the queue.
//   print-screen        a direct Print Screen (action 101, direct printing on): grab, render and one
//                       copy printed, until CUPS has accepted the job and the command returned
//   print-screen-stall  the longest time the interface thread handled no events during it
//   print-command       the print command alone, on the rendered picture
//   print-command-stall the longest time without events during it
//   submission          the job's end alone: the page written as PDF and sent until CUPS took it
#include <cups/cups.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "app/base/app_identity.h"
#include "app/base/bitmap_image.h"
#include "app/base/command_guard.h"
#include "app/forms/main1.h"
#include "app/forms/program.h"
#include "app/grabwell_app.h"
#include "app/print/print_page.h"
#include "app/print/print_service.h"

namespace {

using namespace grabwell;

void waitForEmptyQueue() {
    for (int i = 0; i < 3000; ++i) {
        cups_job_t* jobs = nullptr;
        const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(active, jobs);
        if (active == 0) return;
        QThread::msleep(20);
    }
    std::fprintf(stderr, "print_latency: jobs stay in the queue\n");
    std::exit(1);
}

// The longest time between two passes of the event loop while `work` runs, and its duration.
struct Measured {
    double totalMs = 0, stallMs = 0;
};
Measured measure(const std::function<void()>& work) {
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    // A beat every millisecond: often enough to see a stall, seldom enough to leave the cores
    // to the work.
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    beat.start();
    clock.start();
    work();
    const qint64 end = clock.nsecsElapsed();
    longest = std::max(longest, end - last);
    return {end / 1e6, longest / 1e6};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: print_latency RUNS WARMUP\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]), warmup = std::atoi(argv[2]);
    QApplication app(argc, argv);
    PrepareApplication(app);
    // A failure would wait for an answer: it ends the measurement instead.
    SetBoxRecorder([](BoxKind, const QString& text) {
        std::fprintf(stderr, "print_latency: %s\n", qPrintable(text));
        std::exit(1);
    });
    GrabwellApp grabwell;
    ProgramState& program = grabwell.Program();
    program.Core->Menus.SetTicked(Switch::DirectPrint, true);
    app.processEvents();

    std::map<std::string, std::vector<double>> figures;
    const auto run = [&](const char* name, const std::function<void()>& work, bool stall) {
        for (int i = 0; i < warmup + runs; ++i) {
            waitForEmptyQueue();
            app.processEvents();
            const Measured m = measure(work);
            if (i < warmup) continue;
            figures[name].push_back(m.totalMs);
            if (stall) figures[std::string(name) + "-stall"].push_back(m.stallMs);
        }
    };
    run(
        "print-screen", [&] { program.Platform->OnHotkey(101); }, true);
    run(
        "print-command", [&] { grabwell.Main1()->Print(); }, true);

    // The job's end alone, on the same printer object and page.
    PrintService& service = *program.Printing;
    service.SelectPrinter(service.DefaultPrinterName());
    QPrinter& printer = service.Printer();
    const QImage picture = BitmapToImage(grabwell.Main1()->DisplayedPicture());
    const PageLayout layout = LayoutPage(printer, picture.size(), ScreenDpi(), PageOptions{});
    for (int i = 0; i < warmup + runs; ++i) {
        waitForEmptyQueue();
        service.StartJob();
        QPainter painter(&printer);
        DrawPicture(painter, layout, picture);
        DrawFooter(painter, layout, FooterFont(8), {"date", "", ""});
        const Measured m = measure([&] {
            painter.end();
            service.FinishJob();
        });
        if (i >= warmup) figures["submission"].push_back(m.totalMs);
    }
    waitForEmptyQueue();

    for (auto& [name, values] : figures) {
        std::sort(values.begin(), values.end());
        std::printf("%s %.1f %.1f %.1f\n", name.c_str(), values[values.size() / 2], values.front(), values.back());
    }
    return 0;
}
