// The picture view paints the displayed picture's colours whatever its depth: most depths
// straight from the picture's own pixels, the others through a converted copy.
#include <gtest/gtest.h>

#include <QImage>

#include "app/controls/picture_view.h"

namespace grabwell {
namespace {

TEST(PictureView, PaintsThePictureInEveryDepth) {
    Bitmap colourful(37, 23, PixelFormat::Bits24);
    for (int y = 0; y < colourful.height(); ++y)
        for (int x = 0; x < colourful.width(); ++x)
            colourful.setPixel(x, y, rgbToColor(std::uint8_t(x * 7), std::uint8_t(y * 11), std::uint8_t(255 - x * 5)));
    for (const PixelFormat format : {PixelFormat::Bits32, PixelFormat::Bits24, PixelFormat::Bits16, PixelFormat::Bits15,
                                     PixelFormat::Bits8, PixelFormat::Bits4, PixelFormat::Bits1}) {
        SCOPED_TRACE(int(format));
        Bitmap picture = colourful;
        picture.setPixelFormat(format);
        PictureView view;
        view.SetPicture(picture);
        const QImage shown = view.grab().toImage();
        ASSERT_EQ(shown.size(), QSize(picture.width(), picture.height()));
        for (const auto [x, y] : {std::pair{0, 0}, std::pair{36, 0}, std::pair{5, 17}, std::pair{36, 22}}) {
            const TColor expected = picture.pixel(x, y);
            const QRgb got = shown.pixel(x, y);
            EXPECT_EQ(qRed(got), int(expected & 0xFF)) << x << "," << y;
            EXPECT_EQ(qGreen(got), int((expected >> 8) & 0xFF)) << x << "," << y;
            EXPECT_EQ(qBlue(got), int((expected >> 16) & 0xFF)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace grabwell
