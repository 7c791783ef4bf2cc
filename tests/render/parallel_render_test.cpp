// The render pipeline gives the same bytes whether its rows are split over threads or not.
#include <gtest/gtest.h>

#include <cstring>

#include "base/parallel_rows.h"
#include "render/pipeline_fixtures.h"
#include "render/render_picture.h"

using namespace grabwell;
using grabwell::testing::patterned;

namespace {

Bitmap renderOn(int threads, const Bitmap& source, const PictureOptions& o, int width, int height) {
    SetParallelThreads(threads);
    Bitmap displayed;
    RenderPicture(source, o, true, width, height, displayed);
    SetParallelThreads(0);
    return displayed;
}

bool sameBytes(const Bitmap& a, const Bitmap& b) {
    return a.width() == b.width() && a.height() == b.height() && a.byteSize() == b.byteSize() &&
           a.pixelFormat() == b.pixelFormat() && std::memcmp(a.bits(), b.bits(), a.byteSize()) == 0;
}

}  // namespace

TEST(ParallelRender, ThreadsChangeNoByte) {
    // Tall enough for the bands, the rows of turn tiles and the resampled rows to be split.
    const Bitmap source = patterned(613, 517);
    struct Case {
        const char* name;
        PictureOptions options;
        int width, height;
    };
    PictureOptions tones;
    tones.brightness = 30;
    tones.saturation = -70;
    tones.invert = tones.flipVertical = tones.flipHorizontal = true;
    tones.frame = 3;
    PictureOptions turned;
    turned.rotation = 33;
    turned.contrast = 20;
    PictureOptions every = turned;
    every.emboss = every.sharpen = every.grayScale = every.swapColors = every.substituteColor = true;
    every.flipVertical = true;
    const Case cases[] = {
        {"band by band", tones, 613, 517},
        {"turned and resampled", turned, 401, 611},
        {"every step", every, 700, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap one = renderOn(1, source, c.options, c.width, c.height);
        const Bitmap four = renderOn(4, source, c.options, c.width, c.height);
        EXPECT_TRUE(sameBytes(one, four));
    }
}
