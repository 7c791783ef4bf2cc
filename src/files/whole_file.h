#pragma once
// Reading a whole file into memory.
#include <cstdint>
#include <string>
#include <vector>

namespace grabwell {

// A regular file open for reading, closed when this goes.
class ReadableFile {
public:
    // Throws DecodeError naming the system's reason (missing file, no permission, a folder...).
    explicit ReadableFile(const std::string& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    int fd() const { return fd_; }
    std::uint64_t size() const { return size_; }  // when it was opened

    // Every byte from the start, also those added since it was opened. Throws DecodeError.
    std::vector<std::uint8_t> readAll() const;

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

// Throws DecodeError naming the system's reason (missing file, no permission, a folder...).
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

}  // namespace grabwell
