#include "render/repeated_sharpen.h"

#include "render/fast_bmp.h"
#include "render/fx_filters.h"

namespace grabwell {

void SharpenDisplayedPicture(Bitmap& displayed) {
    TFastBMP buffer;
    buffer.LoadFromHandle(displayed);
    Convolve3x3(buffer, SharpenKernel);
    buffer.Draw(displayed, 0, 0);
}

}  // namespace grabwell
