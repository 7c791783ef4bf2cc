#pragma once
// Memory for pictures and files. Large blocks come straight from the kernel, aligned to 2 MiB
// and marked for transparent huge pages where the kernel offers them: a picture is then faulted
// in with a few hundred faults instead of thousands of 4 KiB ones. Large blocks let go are kept,
// up to a limit, for the next picture of that size (the next capture asks for the same buffers),
// instead of being handed back and faulted in again; a kept block that several fresh blocks pass
// by unused (its size is no longer asked for) is handed back. Small blocks use the C heap.
#include <cstddef>
#include <cstdint>

namespace grabwell {

// An owned block of bytes: copies copy the bytes, moves take the block.
class BigBuffer {
public:
    BigBuffer() = default;
    // zeroed false: the bytes are left as they are, for a caller that overwrites them all.
    // Throws std::bad_alloc when the memory cannot be had.
    explicit BigBuffer(std::size_t size, bool zeroed = true);
    BigBuffer(const BigBuffer& other);
    BigBuffer& operator=(const BigBuffer& other);
    BigBuffer(BigBuffer&& other) noexcept;
    BigBuffer& operator=(BigBuffer&& other) noexcept;
    ~BigBuffer();

    std::uint8_t* data() { return data_; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    // Bytes that may be used from data(): the whole mapped block for a large block (a little
    // past size() is often there to be had), size() for a heap block.
    std::size_t capacity() const { return capacity_ > 0 ? capacity_ : size_; }
    bool empty() const { return size_ == 0; }
    void reset();

private:
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;  // bytes mapped for a large block; 0 for a heap block
};

// Blocks of at least this many bytes are large (mapped, kept when let go).
constexpr std::size_t kBigBlockBytes = std::size_t(1) << 20;

// True when the kernel offers transparent huge pages to a program that asks for them.
bool HugePagesOffered();

// How fresh large blocks get their pages. Huge (the default) suits a resident program, which
// keeps its blocks for the next picture: a block faults in with a few hundred faults, once. A
// short-lived process maps every block afresh, and after the machine has sat idle a fresh huge
// page costs many times what it costs a moment after another picture (the memory handed back
// meanwhile must be found and made whole again); small pages, populated on every core as the
// block is mapped, cost it little more either way.
enum class FreshPages { Huge, SmallPopulated };
void SetFreshPages(FreshPages pages);

// The most bytes of large blocks kept for reuse; blocks beyond it are handed back, the longest
// unused first. Setting it hands back what is over at once.
void SetBigBufferKeepLimit(std::size_t bytes);
std::size_t BigBufferKeepLimit();
// Bytes of large blocks kept for reuse now.
std::size_t BigBufferKeptBytes();
// Hands every kept block back to the kernel.
void ReleaseKeptBigBuffers();

}  // namespace grabwell
