#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "files/picture_errors.h"

namespace grabwell {

namespace {
constexpr std::uint64_t kMaxFileBytes = std::uint64_t(1) << 31;
}  // namespace

ReadableFile::ReadableFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) throw DecodeError(std::strerror(errno));
    struct stat st {};
    const int err = ::fstat(fd_, &st) != 0 ? errno : 0;
    if (err != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        throw DecodeError(err != 0 ? std::strerror(err) : "it is not a regular file");
    }
    size_ = std::uint64_t(st.st_size);
}

ReadableFile::~ReadableFile() { ::close(fd_); }

std::vector<std::uint8_t> ReadableFile::readAll() const {
    // Larger than any picture the loaders accept: refused before anything is allocated.
    if (size_ > kMaxFileBytes) throw DecodeError("the file is too large (" + std::to_string(size_) + " bytes)");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size_));
    std::size_t done = 0;
    std::uint8_t probe[4096];
    while (true) {
        // Fill the buffer; once full, a further read tells whether the file grew meanwhile.
        const bool full = done == bytes.size();
        const ssize_t n = full ? ::pread(fd_, probe, sizeof probe, off_t(done))
                               : ::pread(fd_, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw DecodeError(std::strerror(errno));
        }
        if (n == 0) break;
        if (full) bytes.insert(bytes.end(), probe, probe + n);
        done += std::size_t(n);
    }
    bytes.resize(done);
    return bytes;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) { return ReadableFile(path).readAll(); }

}  // namespace grabwell
