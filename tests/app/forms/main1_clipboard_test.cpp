// The workbench's clipboard on the application's own clipboard: what a copy offers, what a paste
// takes, and the messages when there is nothing to take.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMimeData>
#include <QToolButton>

#include "app/app_fixture.h"
#include "app/base/command_guard.h"
#include "base/byte_order.h"
#include "files/bmp_file.h"
#include "files/gif_bridge.h"

namespace grabwell {
namespace {

using testing::Find;

std::span<const std::uint8_t> bytesOf(const QByteArray& a) {
    return {reinterpret_cast<const std::uint8_t*>(a.constData()), std::size_t(a.size())};
}

QByteArray toByteArray(const std::vector<std::uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Puts data of one type on the clipboard, as another program would.
void offer(const QString& type, const QByteArray& bytes) {
    auto* data = new QMimeData;
    data->setData(type, bytes);
    QApplication::clipboard()->setMimeData(data);
}

struct ClipboardTest : testing::AppFixture {
    QList<QPair<BoxKind, QString>> boxes;
    void SetUp() override {
        SetBoxRecorder([this](BoxKind k, const QString& t) { boxes.append({k, t}); });
        platform->screen.fill(rgbToColor(200, 100, 50));
        platform->screen.setPixel(1, 2, rgbToColor(1, 2, 3));
        platform->OnHotkey(101);  // Print Screen: the workbench shows the desktop
        ASSERT_EQ(main.DisplayedPicture().width(), 640);
        QApplication::clipboard()->setText(QStringLiteral("text only"));
    }
    void TearDown() override {
        SetBoxRecorder(nullptr);
        main.close();
    }
    const QMimeData* clipboard() const { return QApplication::clipboard()->mimeData(); }
};

TEST_F(ClipboardTest, CopyOffersTheDisplayedPictureAsPngAndBitmapFile) {
    mainItem("CopyPicturetoClipboard1")->trigger();
    ASSERT_EQ(clipboard()->formats(), (QStringList{"image/png", "image/bmp"}));
    const QImage png = QImage::fromData(clipboard()->data(QStringLiteral("image/png")), "PNG");
    ASSERT_EQ(png.size(), QSize(640, 480));
    EXPECT_EQ(png.pixelColor(1, 2), QColor(1, 2, 3));
    EXPECT_EQ(png.pixelColor(100, 100), QColor(200, 100, 50));
    const Bitmap bmp = DecodeBmp(bytesOf(clipboard()->data(QStringLiteral("image/bmp"))));
    ASSERT_EQ(bmp.width(), 640);
    EXPECT_EQ(bmp.pixel(1, 2), rgbToColor(1, 2, 3));
    // Qt's own readers in this program see the picture too.
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(640, 480));
}

TEST_F(ClipboardTest, TheToolbarButtonCopiesToo) {
    Find<QToolButton>(main, "ToolButton4")->click();
    EXPECT_TRUE(clipboard()->hasFormat(QStringLiteral("image/png")));
}

TEST_F(ClipboardTest, ATwoColourPictureIsCopiedAsAOneBitBitmapWithItsTable) {
    Find<QComboBox>(main, "ComboBox1")->setCurrentIndex(1);  // black and white
    main.RenderPicture(false, 640, 480);
    ASSERT_EQ(main.DisplayedPicture().bitsPerPixel(), 1);
    mainItem("CopyPicturetoClipboard1")->trigger();
    const QByteArray bytes = clipboard()->data(QStringLiteral("image/bmp"));
    ASSERT_GT(bytes.size(), 62);
    EXPECT_EQ(readU16(bytesOf(bytes).data() + 28), 1) << "bits per pixel in the file";
    const Bitmap copied = DecodeBmp(bytesOf(bytes));
    EXPECT_EQ(copied.pixelFormat(), PixelFormat::Bits1);
    EXPECT_EQ(copied.colorTable(), main.DisplayedPicture().colorTable());
}

TEST_F(ClipboardTest, EveryRenderCopiesOnlyWithAutoCopyTicked) {
    QAction* autoCopy = mainItem("AutocopytoClipboard1");
    autoCopy->setChecked(false);
    main.RenderPicture(false, 640, 480);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("text only"));
    autoCopy->setChecked(true);
    main.RenderPicture(true, 320, 240);
    EXPECT_TRUE(clipboard()->hasFormat(QStringLiteral("image/png")));
    EXPECT_EQ(QImage::fromData(clipboard()->data(QStringLiteral("image/png")), "PNG").size(), QSize(320, 240));
}

TEST_F(ClipboardTest, PasteMakesAnyOfferedPictureTheSourceAndRendersIt) {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    image.setPixelColor(3, 4, QColor(250, 0, 5));
    offer(QStringLiteral("image/png"), pngOf(image));
    mainItem("PastePicturefromClipboard1")->trigger();
    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_EQ(tray.SourcePicture().width(), 30);
    EXPECT_EQ(tray.SourcePicture().pixel(3, 4), rgbToColor(250, 0, 5));
    ASSERT_EQ(main.DisplayedPicture().height(), 20);
    EXPECT_EQ(main.DisplayedPicture().pixel(3, 4), rgbToColor(250, 0, 5));

    Bitmap gif(12, 9, PixelFormat::Bits8);
    gif.fill(rgbToColor(0, 0, 255));
    offer(QStringLiteral("image/gif"), toByteArray(EncodeGif(gif, false)));
    Find<QToolButton>(main, "ToolButton3")->click();
    EXPECT_EQ(tray.SourcePicture().width(), 12);
    EXPECT_EQ(main.DisplayedPicture().pixel(5, 5), rgbToColor(0, 0, 255));
}

TEST_F(ClipboardTest, OurOwnCopyPastesBack) {
    mainItem("CopyPicturetoClipboard1")->trigger();
    main.close();
    platform->screen.fill(clWhite);
    platform->OnHotkey(101);  // a new capture: all white
    ASSERT_EQ(tray.SourcePicture().pixel(1, 2), clWhite);
    mainItem("PastePicturefromClipboard1")->trigger();
    EXPECT_EQ(tray.SourcePicture().width(), 640);
    EXPECT_EQ(tray.SourcePicture().pixel(1, 2), rgbToColor(1, 2, 3));
}

TEST_F(ClipboardTest, NoPictureOnTheClipboardSaysSoAndKeepsThePicture) {
    const TColor before = tray.SourcePicture().pixel(1, 2);
    mainItem("PastePicturefromClipboard1")->trigger();            // text only
    offer(QStringLiteral("image/tiff"), QByteArray("II*\0", 4));  // a picture no paste reads
    mainItem("PastePicturefromClipboard1")->trigger();
    ASSERT_EQ(boxes.size(), 2);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.first, BoxKind::Information);
        EXPECT_EQ(box.second, QStringLiteral("      剪贴板中没有图片！            "));
    }
    EXPECT_EQ(tray.SourcePicture().width(), 640);
    EXPECT_EQ(tray.SourcePicture().pixel(1, 2), before);
}

TEST_F(ClipboardTest, ADamagedPictureIsAnErrorAndKeepsThePicture) {
    offer(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n broken", 16));
    mainItem("PastePicturefromClipboard1")->trigger();
    offer(QStringLiteral("image/bmp"), QByteArray("BM", 2));
    Find<QToolButton>(main, "ToolButton3")->click();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].first, BoxKind::Error);
    EXPECT_TRUE(boxes[0].second.startsWith(QStringLiteral("Can not read the picture on the clipboard (image/png): ")))
        << boxes[0].second.toStdString();
    EXPECT_TRUE(boxes[1].second.startsWith(QStringLiteral("Can not read the picture on the clipboard (image/bmp): ")))
        << boxes[1].second.toStdString();
    EXPECT_EQ(tray.SourcePicture().width(), 640);
    EXPECT_EQ(main.DisplayedPicture().pixel(1, 2), rgbToColor(1, 2, 3));
}

}  // namespace
}  // namespace grabwell
