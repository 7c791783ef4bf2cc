#include "files/clipboard_picture.h"

#include <new>

#include "base/decode_error.h"
#include "files/bmp_file.h"
#include "files/gif_bridge.h"
#include "files/ico_file.h"
#include "files/jpeg_codec.h"
#include "files/png_codec.h"
#include "gif/gif_exception.h"

namespace grabwell {

namespace {

constexpr std::string_view kCopied[] = {kPngType, kBmpType};

Bitmap decodeJpeg(std::span<const std::uint8_t> bytes) { return DecodeJpeg(bytes, screenBitsPerPixel() <= 8); }

using Decoder = Bitmap (*)(std::span<const std::uint8_t>);
struct PastedDecoder {
    std::string_view type;
    Decoder decode;
};
// The preferred first: the lossless ones before JPEG.
constexpr PastedDecoder kDecoders[] = {
    {kPngType, DecodePng}, {kBmpType, DecodeBmp}, {kGifType, DecodeGif}, {kIcoType, DecodeIco}, {kJpegType, decodeJpeg},
};

}  // namespace

std::span<const std::string_view> CopiedPictureTypes() { return kCopied; }

std::vector<std::uint8_t> EncodeClipboardPicture(std::string_view type, const Bitmap& picture) {
    if (type == kBmpType) {
        if (picture.pixelFormat() != PixelFormat::Device) return EncodeBmp(picture);
        Bitmap wide = picture;
        wide.setPixelFormat(PixelFormat::Bits24);
        return EncodeBmp(wide);
    }
    if (type == kPngType) return EncodePng(picture);
    throw std::invalid_argument("a copy does not offer " + std::string(type));
}

std::optional<std::string_view> ChoosePastedType(std::span<const std::string> offered) {
    for (const PastedDecoder& d : kDecoders)
        for (const std::string& o : offered)
            if (o == d.type) return d.type;
    return std::nullopt;
}

Bitmap DecodeClipboardPicture(std::string_view type, std::span<const std::uint8_t> bytes) {
    Decoder decode = nullptr;
    for (const PastedDecoder& d : kDecoders)
        if (d.type == type) decode = d.decode;
    if (!decode) throw ClipboardPictureError(type, "not a picture type that a paste reads");
    if (bytes.empty()) throw ClipboardPictureError(type, "the clipboard holds no data of this type");
    Bitmap picture;
    try {
        picture = decode(bytes);
    } catch (const DecodeError& e) {
        throw ClipboardPictureError(type, e.what());
    } catch (const GIFException& e) {
        throw ClipboardPictureError(type, e.what());
    } catch (const std::bad_alloc&) {
        throw ClipboardPictureError(type, "not enough memory for the picture");
    }
    if (picture.empty()) throw ClipboardPictureError(type, "the data holds no picture");
    return picture;
}

}  // namespace grabwell
