// The print command: one job per copy on the selected printer, the page it draws, the popups,
// closing afterwards, its failures, and its other entries (direct print, the tray's desktop print).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/app_fixture.h"
#include "app/base/command_guard.h"
#include "app/controls/up_down.h"
#include "app/print/print_page.h"
#include "render/pipeline_fixtures.h"

namespace grabwell {
namespace {

using testing::Find;

struct PrintCommandTest : testing::AppFixture {
    QStringList boxes;
    QStringList popups;  // every text the popup showed, in order
    QTimer watch;

    PrintCommandTest() {
        SetBoxRecorder([this](BoxKind, const QString& text) { boxes << text; });
        // The print command lets pending events run after each popup.
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (info.isVisible() && (popups.isEmpty() || popups.back() != info.Text())) popups << info.Text();
        });
        watch.start();
        tray.SetSourcePicture(testing::patterned(64, 48));
        main.RenderPicture(false, 64, 48);
        main.show();
        QApplication::processEvents();
    }
    ~PrintCommandTest() override {
        main.hide();
        info.Timer1Timer();
        SetBoxRecorder(nullptr);
    }

    void setCopies(int n) { Find<UpDown>(main, "UpDown6")->setValue(n); }
    void choosePrinter(int index) {
        QComboBox* list = Find<QComboBox>(main, "ComboBox2");
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    void print() {
        Find<QPushButton>(main, "BitBtn1")->click();
        QApplication::processEvents();
    }
    void press(int id) { platform->OnHotkey(id); }
    std::string user() const { return program.SystemInfo.NetworkUserName(); }
};

TEST_F(PrintCommandTest, EachCopyIsAJobOfItsOwnWithItsPopupThenTheWindowCloses) {
    setCopies(3);
    print();
    ASSERT_EQ(printing->jobs.size(), 3u);
    for (const auto& job : printing->jobs) {
        EXPECT_EQ(job.printer, "PDF-B") << "the default entry prints on the default printer";
        EXPECT_EQ(job.documentName, QString::fromStdString("Printed from " + user()));
        EXPECT_EQ(job.copyCount, 1);
        EXPECT_EQ(job.page.orientation(), QPageLayout::Portrait);
        EXPECT_GT(QFileInfo(job.file).size(), 1000);
    }
    EXPECT_EQ(popups, (QStringList{"Picture Sent to PDF-B Copy Number 1", "Picture Sent to PDF-B Copy Number 2",
                                   "Picture Sent to PDF-B Copy Number 3"}));
    EXPECT_FALSE(main.isVisible()) << "closed after printing";
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(stored("Copies")->dword, 3) << "closing saved the settings";
}

TEST_F(PrintCommandTest, TheChosenPrinterAndOrientationAndTheMenuItem) {
    choosePrinter(0);
    Find<QRadioButton>(main, "RadioButton2")->setChecked(true);
    Find<QAction>(main, "Closeafterprinting1")->trigger();
    Find<QComboBox>(main, "ComboBox2")->setEditText(QStringLiteral("typed over"));
    Find<QAction>(main, "PrintthePicture1")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(printing->jobs.size(), 1u);
    EXPECT_EQ(printing->jobs[0].printer, "PDF-A");
    EXPECT_EQ(printing->jobs[0].page.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(popups, QStringList{"Picture Sent to PDF-A Copy Number 1"});
    EXPECT_TRUE(main.isVisible()) << "close after printing is off";
}

// The printer object lasts the run: what was set on it stays for the next jobs.
TEST_F(PrintCommandTest, ThePrinterObjectKeepsItsSettings) {
    Find<QAction>(main, "Closeafterprinting1")->trigger();
    printing->Printer().setPageSize(QPageSize(QPageSize::A5));
    print();
    print();
    ASSERT_EQ(printing->jobs.size(), 2u);
    EXPECT_EQ(printing->jobs[1].page.pageSize().id(), QPageSize::A5);
}

// The page goes to the printer while events flow: the window repaints, the tray's menu works, and
// a print started meanwhile is refused rather than mixed into the printer object's job.
TEST_F(PrintCommandTest, EventsFlowWhileThePageIsSent) {
    std::atomic<bool> released = false;
    printing->whileSending = [&] {
        while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(main.isEnabled()) << "the window is disabled while printing";
        EXPECT_NE(QApplication::overrideCursor(), nullptr) << "the hourglass";
        trayItem("PrinttheDesktop1")->trigger();
        released = true;
    });
    print();
    EXPECT_TRUE(released);
    EXPECT_EQ(boxes, QStringList{"A picture is still being sent to the printer"});
    EXPECT_EQ(printing->jobs.size(), 1u);
    EXPECT_EQ(popups, QStringList{"Picture Sent to PDF-B Copy Number 1"});
}

TEST_F(PrintCommandTest, ARefusedCopyEndsTheCommand) {
    printing->refuseFromJob = 2;
    setCopies(3);
    print();
    EXPECT_EQ(printing->jobs.size(), 1u);
    EXPECT_EQ(printing->started, 2) << "the third copy is not printed";
    EXPECT_EQ(boxes, QStringList{"The printer refused the job"});
    EXPECT_EQ(popups, QStringList{"Picture Sent to PDF-B Copy Number 1"}) << "no popup for the failed copy";
    EXPECT_TRUE(main.isVisible()) << "the window does not close";
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PrintCommandTest, NoPrinterNoJob) {
    struct Case {
        std::vector<std::string> printers;
        std::string defaultPrinter;
        int entry;
        const char* box;
    };
    // The list was filled at the first show; the service may have changed since.
    for (const Case& c : {Case{{"PDF-B"}, "PDF-B", 0, "The printer \"PDF-A\" is not available"},
                          Case{{"PDF-A", "PDF-B"}, "", 2, "There is no default printer"}}) {
        SCOPED_TRACE(c.box);
        boxes.clear();
        printing->printers = c.printers;
        printing->defaultPrinter = c.defaultPrinter;
        choosePrinter(c.entry);
        print();
        EXPECT_EQ(boxes, QStringList{QString::fromUtf8(c.box)});
        EXPECT_EQ(printing->started, 0);
        EXPECT_TRUE(main.isVisible());
        EXPECT_TRUE(main.isEnabled());
    }
}

// Direct print: Print Screen prints at once without showing the workbench, and the hotkeys go on
// afterwards, also when the printing failed.
TEST_F(PrintCommandTest, DirectPrintFromTheHotkey) {
    main.close();
    trayItem("DirectPrintNoDialog1")->trigger();
    press(101);
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(printing->jobs.size(), 1u);
    EXPECT_FALSE(dispatcher.CaptureBusy());
    EXPECT_EQ(main.DisplayedPicture().width(), 640) << "the desktop was printed";

    printing->refuseFromJob = 2;
    press(101);
    EXPECT_EQ(boxes, QStringList{"The printer refused the job"});
    EXPECT_FALSE(dispatcher.CaptureBusy()) << "the next Print Screen works";
    printing->refuseFromJob = 0;
    press(101);
    EXPECT_EQ(printing->jobs.size(), 2u);
    EXPECT_FALSE(main.isVisible());
}

TEST_F(PrintCommandTest, TrayPrintsTheWholeDesktop) {
    main.close();
    platform->monitors = {{0, 0, 320, 480}, {320, 0, 640, 480}};
    tray.SelectMonitor(1);
    trayItem("PrinttheDesktop1")->trigger();
    EXPECT_EQ(printing->jobs.size(), 1u);
    EXPECT_EQ(main.DisplayedPicture().width(), 640);
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(dispatcher.CaptureBusy());
}

// ---- the page ----------------------------------------------------------------------------------

struct PrintPageTest : ::testing::Test {
    QPrinter printer{QPrinter::HighResolution};
    PrintPageTest() {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    }
};

// The printer's numbers go into the page layout: a 1200 dpi page over a 96 dpi screen.
TEST_F(PrintPageTest, LayoutFromThePrinter) {
    PageOptions o;
    const PageLayout portrait = LayoutPage(printer, {100, 50}, {96, 96}, o);
    EXPECT_EQ(portrait.fx, 13);
    EXPECT_EQ(portrait.W, 1300);
    EXPECT_EQ(portrait.H, 650);
    const int TH = QFontMetrics(FooterFont(8), &printer).height();
    EXPECT_EQ(portrait.PA, printer.height() - 2 * TH);
    EXPECT_EQ(portrait.L, (printer.width() - 1300) / 2);
    EXPECT_EQ(portrait.T, (portrait.PA - 650) / 2);
    ASSERT_EQ(portrait.footerLines.size(), 1u);
    EXPECT_EQ(portrait.footerLines[0].top, portrait.PA + TH / 2);

    o.footerPoints = 12;
    EXPECT_GT(printer.height() - LayoutPage(printer, {100, 50}, {96, 96}, o).PA, 2 * TH) << "larger letters";

    printer.setPageOrientation(QPageLayout::Landscape);
    const PageLayout landscape = LayoutPage(printer, {2000, 100}, {96, 96}, o);
    EXPECT_GT(printer.width(), printer.height());
    EXPECT_EQ(landscape.W, printer.width()) << "fitted to the wider page";
}

TEST_F(PrintPageTest, FooterFontIsMetricCompatibleArial) {
    EXPECT_EQ(QFontInfo(FooterFont(10)).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(FooterFont(12).pointSize(), 12);
}

// The picture fills its place exactly; a footer line's top-left corner is at its place.
TEST_F(PrintPageTest, DrawsAtThePlaces) {
    QImage page(200, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    PageLayout layout;
    layout.L = 10, layout.T = 20, layout.W = 60, layout.H = 30;
    layout.footerLines = {{FooterLine::FooterText, 5, 100}};
    const QFont font = FooterFont(20);
    {
        QPainter painter(&page);
        DrawPicture(painter, layout, picture);
        DrawFooter(painter, layout, font, {"", "", "XXXX"});
    }
    EXPECT_EQ(page.pixelColor(10, 20), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(69, 49), QColor(Qt::red));
    for (QPoint outside : {QPoint(9, 20), QPoint(10, 19), QPoint(70, 49), QPoint(69, 50)})
        EXPECT_EQ(page.pixelColor(outside), QColor(Qt::white)) << outside.x() << "," << outside.y();
    // The ink of "XXXX" lies below the line's top and right of its left edge, within one line.
    QRect ink;
    for (int y = 60; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (page.pixelColor(x, y).lightness() < 128) ink |= QRect(x, y, 1, 1);
    const int TH = QFontMetrics(font, &page).height();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.top(), 100);
    EXPECT_LT(ink.bottom(), 100 + TH);
    EXPECT_GE(ink.left(), 5);
    EXPECT_LT(ink.left(), 5 + TH / 2);
}

// Through the screen's format: a 16-bit screen prints 16-bit colours.
TEST_F(PrintPageTest, PictureInTheScreensFormat) {
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0x13, 0x57, 0x9B));
    EXPECT_EQ(InScreenFormat(picture, 24).pixel(0, 0), qRgb(0x13, 0x57, 0x9B));
    EXPECT_EQ(InScreenFormat(picture, 16).format(), QImage::Format_RGB16);
    EXPECT_NE(InScreenFormat(picture, 16).pixel(0, 0), qRgb(0x13, 0x57, 0x9B));
}

}  // namespace
}  // namespace grabwell
