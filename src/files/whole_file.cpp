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
constexpr off_t kMaxFileBytes = off_t(1) << 31;

struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};
}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) throw DecodeError(std::strerror(errno));
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) throw DecodeError(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) throw DecodeError("it is not a regular file");
    // Larger than any picture the loaders accept: refused before anything is allocated.
    if (st.st_size > kMaxFileBytes) throw DecodeError("the file is too large (" + std::to_string(st.st_size) + " bytes)");
    std::vector<std::uint8_t> bytes(std::size_t(st.st_size));
    std::size_t done = 0;
    std::uint8_t probe[4096];
    while (true) {
        // Fill the buffer; once full, a further read tells whether the file grew meanwhile.
        const bool full = done == bytes.size();
        const ssize_t n = full ? ::read(file.fd, probe, sizeof probe)
                               : ::read(file.fd, bytes.data() + done, bytes.size() - done);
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

}  // namespace grabwell
