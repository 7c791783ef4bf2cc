#include "gif/gif_extensions.h"

#include <algorithm>
#include <cstring>

#include "gif/gif_byte_reader.h"
#include "gif/gif_exception.h"
#include "gif/gif_image.h"

namespace grabwell {

namespace {
constexpr std::uint8_t kExtensionIntroducer = 0x21;

void putWord(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t((v >> 8) & 0xFF));
}
}  // namespace

void TGIFExtension::LoadFromReader(TGIFByteReader& in) {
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

std::vector<std::uint8_t> TGIFExtension::ReadSubBlocks(TGIFByteReader& in) {
    std::vector<std::uint8_t> data;
    std::uint8_t block[255];
    for (std::uint8_t size = in.ReadByte(); size != 0; size = in.ReadByte()) {
        in.ReadExact(block, size);
        data.insert(data.end(), block, block + size);
    }
    return data;
}

void TGIFExtension::WriteSubBlocks(std::vector<std::uint8_t>& out, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const std::size_t n = std::min<std::size_t>(size, 255);
        out.push_back(std::uint8_t(n));
        out.insert(out.end(), data, data + n);
        data += n;
        size -= n;
    }
    out.push_back(0);
}

// Graphic control: block size, packed fields, delay, transparent index, terminator.
void TGIFGraphicControlExtension::LoadBody(TGIFByteReader& in) {
    std::uint8_t body[6] = {};
    if (in.Read(body, 6) < 6 && Image()) Image()->Warning("Premature end of data");
    packed_ = body[1];
    delay_ = std::uint16_t(body[2] | (body[3] << 8));
    transparentIndex_ = body[4];
}

void TGIFGraphicControlExtension::SaveBody(std::vector<std::uint8_t>& out) const {
    out.push_back(4);
    out.push_back(packed_);
    putWord(out, delay_);
    out.push_back(transparentIndex_);
    out.push_back(0);
}

void TGIFCommentExtension::LoadBody(TGIFByteReader& in) {
    const auto data = ReadSubBlocks(in);
    text_.assign(data.begin(), data.end());
}

void TGIFCommentExtension::SaveBody(std::vector<std::uint8_t>& out) const {
    WriteSubBlocks(out, reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size());
}

void TGIFTextExtension::LoadBody(TGIFByteReader& in) {
    in.ReadExact(header_.data(), header_.size());
    const auto data = ReadSubBlocks(in);
    text_.assign(data.begin(), data.end());
}

void TGIFTextExtension::SaveBody(std::vector<std::uint8_t>& out) const {
    out.insert(out.end(), header_.begin(), header_.end());
    WriteSubBlocks(out, reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size());
}

void TGIFApplicationExtension::SetIdentifier(const char (&id)[12]) { std::memcpy(identifier_.data(), id, 11); }

void TGIFApplicationExtension::LoadBody(TGIFByteReader& in) {
    const std::uint8_t blockSize = in.ReadByte();
    if (blockSize < 10) throw GIFException("Unsupported Application Extension block size");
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
    out.push_back(11);
    out.insert(out.end(), identifier_.begin(), identifier_.end());
    SaveData(out);
}

void TGIFApplicationExtension::LoadData(TGIFByteReader& in) { ReadSubBlocks(in); }

void TGIFApplicationExtension::SaveData(std::vector<std::uint8_t>& out) const { out.push_back(0); }

void TGIFAppExtNSLoop::LoadData(TGIFByteReader& in) {
    std::uint8_t block[255];
    for (std::uint8_t size = in.ReadByte(); size != 0; size = in.ReadByte()) {
        in.ReadExact(block, size);
        if ((block[0] & 7) == 1) {
            if (size < 3) throw GIFException("Invalid GIF data");
            loops_ = std::uint16_t(block[1] | (block[2] << 8));
        } else if ((block[0] & 7) == 2) {
            if (size < 5) throw GIFException("Invalid GIF data");
            bufferSize_ = std::uint32_t(block[1]) | (std::uint32_t(block[2]) << 8) | (std::uint32_t(block[3]) << 16) |
                          (std::uint32_t(block[4]) << 24);
        }
    }
}

void TGIFAppExtNSLoop::SaveData(std::vector<std::uint8_t>& out) const {
    out.push_back(3);
    out.push_back(1);
    putWord(out, loops_);
    if (bufferSize_ != 0) {
        out.push_back(5);
        out.push_back(2);
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(bufferSize_ >> (8 * i)));
    }
    out.push_back(0);
}

void TGIFUnknownAppExtension::LoadData(TGIFByteReader& in) {
    std::uint8_t block[255];
    for (std::uint8_t size = in.ReadByte(); size != 0; size = in.ReadByte()) {
        in.ReadExact(block, size);
        blocks_.emplace_back(block, block + size);
    }
}

void TGIFUnknownAppExtension::SaveData(std::vector<std::uint8_t>& out) const {
    for (const auto& b : blocks_) {
        out.push_back(std::uint8_t(b.size()));
        out.insert(out.end(), b.begin(), b.end());
    }
    out.push_back(0);
}

}  // namespace grabwell
