#pragma once
// Extension blocks of a GIF frame: graphic control (transparency), comment, plain text and the
// application extensions.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gif/gif_item.h"

namespace grabwell {

class GifByteReader;

class TGIFExtension : public TGIFItem {
public:
    using TGIFItem::TGIFItem;
    virtual ~TGIFExtension() = default;
    virtual std::uint8_t Label() const = 0;
    // Reads the introducer and the label, then the body.
    void LoadFromReader(GifByteReader& in);
    // Writes the whole block, introducer to terminator.
    void SaveToBytes(std::vector<std::uint8_t>& out) const;

protected:
    virtual void LoadBody(GifByteReader& in) = 0;
    virtual void SaveBody(std::vector<std::uint8_t>& out) const = 0;
};

class TGIFGraphicControlExtension : public TGIFExtension {
public:
    static constexpr std::uint8_t kLabel = 0xF9;
    using TGIFExtension::TGIFExtension;
    std::uint8_t Label() const override { return kLabel; }

    bool Transparent() const { return (packed_ & 1) != 0; }
    void SetTransparent(bool on) { packed_ = std::uint8_t(on ? (packed_ | 1) : (packed_ & ~1)); }
    std::uint8_t TransparentColorIndex() const { return transparentIndex_; }
    void SetTransparentColorIndex(std::uint8_t index) { transparentIndex_ = index; }
    std::uint8_t Packed() const { return packed_; }
    std::uint16_t Delay() const { return delay_; }

protected:
    void LoadBody(GifByteReader& in) override;
    void SaveBody(std::vector<std::uint8_t>& out) const override;

private:
    std::uint8_t packed_ = 0;
    std::uint16_t delay_ = 0;
    std::uint8_t transparentIndex_ = 0;
};

class TGIFCommentExtension : public TGIFExtension {
public:
    static constexpr std::uint8_t kLabel = 0xFE;
    using TGIFExtension::TGIFExtension;
    std::uint8_t Label() const override { return kLabel; }
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

protected:
    void LoadBody(GifByteReader& in) override;
    void SaveBody(std::vector<std::uint8_t>& out) const override;

private:
    std::string text_;
};

class TGIFTextExtension : public TGIFExtension {
public:
    static constexpr std::uint8_t kLabel = 0x01;
    using TGIFExtension::TGIFExtension;
    std::uint8_t Label() const override { return kLabel; }
    const std::string& Text() const { return text_; }

protected:
    void LoadBody(GifByteReader& in) override;
    void SaveBody(std::vector<std::uint8_t>& out) const override;

private:
    std::array<std::uint8_t, 13> header_{};  // block size 12 and the text grid
    std::string text_;
};

// An application extension: block size, 11 bytes of identifier and authentication code, then data.
class TGIFApplicationExtension : public TGIFExtension {
public:
    static constexpr std::uint8_t kLabel = 0xFF;
    using TGIFExtension::TGIFExtension;
    std::uint8_t Label() const override { return kLabel; }
    const std::array<std::uint8_t, 11>& Identifier() const { return identifier_; }
    void SetIdentifier(const char (&id)[12]);

protected:
    void LoadBody(GifByteReader& in) override;
    void SaveBody(std::vector<std::uint8_t>& out) const override;
    // The data after the identifier; this plain kind keeps it unread.
    virtual void LoadData(GifByteReader& in);
    virtual void SaveData(std::vector<std::uint8_t>& out) const;

private:
    std::array<std::uint8_t, 11> identifier_{};
    // A block of 10 ends where the data's first length byte (identifier_[10]) begins; it is
    // written back as read so that the saved file means what the loaded one did.
    std::uint8_t blockSize_ = 11;
};

// "NETSCAPE2.0" / "ANIMEXTS1.0": the loop count and the buffer size.
class TGIFAppExtNSLoop : public TGIFApplicationExtension {
public:
    using TGIFApplicationExtension::TGIFApplicationExtension;
    std::uint16_t Loops() const { return loops_; }
    std::uint32_t BufferSize() const { return bufferSize_; }

protected:
    void LoadData(GifByteReader& in) override;
    void SaveData(std::vector<std::uint8_t>& out) const override;

private:
    std::uint16_t loops_ = 0;
    std::uint32_t bufferSize_ = 0;
};

// Any other application extension, held as its raw data sub-blocks.
class TGIFUnknownAppExtension : public TGIFApplicationExtension {
public:
    using TGIFApplicationExtension::TGIFApplicationExtension;
    const std::vector<std::vector<std::uint8_t>>& Blocks() const { return blocks_; }

protected:
    void LoadData(GifByteReader& in) override;
    void SaveData(std::vector<std::uint8_t>& out) const override;

private:
    std::vector<std::vector<std::uint8_t>> blocks_;
};

using TGIFExtensionList = std::vector<std::unique_ptr<TGIFExtension>>;

}  // namespace grabwell
