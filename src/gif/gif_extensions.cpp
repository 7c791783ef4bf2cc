#include "gif/gif_extensions.h"

#include <cstring>

#include "base/byte_order.h"
#include "gif/gif_byte_reader.h"
#include "gif/gif_exception.h"
#include "gif/gif_image.h"
#include "gif/gif_lzw_encoder.h"

namespace grabwell {

namespace {
constexpr std::uint8_t kExtensionIntroducer = 0x21;

// Hands each data sub-block up to the zero-length one to `use`.
template <class TUse>
void forEachSubBlock(GifByteReader& in, TUse&& use) {
    std::uint8_t block[255];
    for (std::uint8_t size = in.ReadByte(); size != 0; size = in.ReadByte()) {
        in.ReadExact(block, size);
        use(block, size);
    }
}

std::string readSubBlocksText(GifByteReader& in) {
    std::string text;
    forEachSubBlock(in, [&](const std::uint8_t* data, std::size_t size) { text.append(data, data + size); });
    return text;
}
}  // namespace

void TGIFExtension::LoadFromReader(GifByteReader& in) {
    std::uint8_t head[2];
    in.ReadExact(head, 2);
    if (head[0] != kExtensionIntroducer) throw GIFException("Invalid extension introducer");
    if (head[1] != Label()) throw GIFException("Internal error: Extension Instance does not match Extension Label");
    LoadBody(in);
}

void TGIFExtension::SaveToBytes(std::vector<std::uint8_t>& out) const {
    out.push_back(kExtensionIntroducer);
    out.push_back(Label());
    SaveBody(out);
}

// Graphic control: block size, packed fields, delay, transparent index, terminator.
void TGIFGraphicControlExtension::LoadBody(GifByteReader& in) {
    std::uint8_t body[6] = {};
    if (in.Read(body, 6) < 6 && Image()) Image()->Warning("Premature end of data");
    packed_ = body[1];
    delay_ = readU16(body + 2);
    transparentIndex_ = body[4];
}

void TGIFGraphicControlExtension::SaveBody(std::vector<std::uint8_t>& out) const {
    out.push_back(4);
    out.push_back(packed_);
    ByteWriter(out).u16(delay_);
    out.push_back(transparentIndex_);
    out.push_back(0);
}

void TGIFCommentExtension::LoadBody(GifByteReader& in) { text_ = readSubBlocksText(in); }

void TGIFCommentExtension::SaveBody(std::vector<std::uint8_t>& out) const {
    TGIFWriter::WriteSubBlocks(out, reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size());
}

void TGIFTextExtension::LoadBody(GifByteReader& in) {
    in.ReadExact(header_.data(), header_.size());
    text_ = readSubBlocksText(in);
}

void TGIFTextExtension::SaveBody(std::vector<std::uint8_t>& out) const {
    out.insert(out.end(), header_.begin(), header_.end());
    TGIFWriter::WriteSubBlocks(out, reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size());
}

void TGIFApplicationExtension::SetIdentifier(const char (&id)[12]) {
    std::memcpy(identifier_.data(), id, 11);
    blockSize_ = 11;
}

void TGIFApplicationExtension::LoadBody(GifByteReader& in) {
    const std::uint8_t blockSize = in.ReadByte();
    if (blockSize < 10) throw GIFException("Unsupported Application Extension block size");
    blockSize_ = blockSize == 10 ? 10 : 11;
    if (blockSize == 10) {
        // A short block: the identifier's last byte is the first byte of the data.
        in.ReadExact(identifier_.data(), 10);
        if (in.Peek(&identifier_[10], 1) < 1) throw GIFException("Premature end of data");
    } else {
        in.ReadExact(identifier_.data(), 11);
        if (in.Skip(blockSize - 11u) != blockSize - 11u) throw GIFException("Premature end of data");
    }
    LoadData(in);
}

void TGIFApplicationExtension::SaveBody(std::vector<std::uint8_t>& out) const {
    out.push_back(blockSize_);
    out.insert(out.end(), identifier_.begin(), identifier_.begin() + blockSize_);
    SaveData(out);
}

void TGIFApplicationExtension::LoadData(GifByteReader& in) {
    forEachSubBlock(in, [](const std::uint8_t*, std::size_t) {});
}

void TGIFApplicationExtension::SaveData(std::vector<std::uint8_t>& out) const { out.push_back(0); }

void TGIFAppExtNSLoop::LoadData(GifByteReader& in) {
    forEachSubBlock(in, [this](const std::uint8_t* block, std::size_t size) {
        if ((block[0] & 7) == 1) {
            if (size < 3) throw GIFException("Invalid GIF data");
            loops_ = readU16(block + 1);
        } else if ((block[0] & 7) == 2) {
            if (size < 5) throw GIFException("Invalid GIF data");
            bufferSize_ = readU32(block + 1);
        }
    });
}

void TGIFAppExtNSLoop::SaveData(std::vector<std::uint8_t>& out) const {
    out.push_back(3);
    out.push_back(1);
    ByteWriter(out).u16(loops_);
    if (bufferSize_ != 0) {
        out.push_back(5);
        out.push_back(2);
        ByteWriter(out).u32(bufferSize_);
    }
    out.push_back(0);
}

void TGIFUnknownAppExtension::LoadData(GifByteReader& in) {
    forEachSubBlock(in, [this](const std::uint8_t* block, std::size_t size) { blocks_.emplace_back(block, block + size); });
}

void TGIFUnknownAppExtension::SaveData(std::vector<std::uint8_t>& out) const {
    for (const auto& b : blocks_) {
        out.push_back(std::uint8_t(b.size()));
        out.insert(out.end(), b.begin(), b.end());
    }
    out.push_back(0);
}

}  // namespace grabwell
