#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace grabwell {
namespace {

constexpr const char* kLockName = "Grabwell_v5";

std::string folderWithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string SingleInstanceLock::defaultPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/') return folderWithSlash(runtime) + kLockName + ".lock";
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = tmp && *tmp == '/' ? tmp : "/tmp";
    return folderWithSlash(folder) + kLockName + "-" + std::to_string(getuid()) + ".lock";
}

SingleInstanceLock::~SingleInstanceLock() { release(); }

SingleInstanceLock::SingleInstanceLock(SingleInstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

SingleInstanceLock& SingleInstanceLock::operator=(SingleInstanceLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

SingleInstanceLock::Result SingleInstanceLock::acquire(const std::string& path) {
    release();
    // O_NOFOLLOW: in a shared temporary folder another user's symbolic link must not lead us to
    // create or lock a file elsewhere.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Result::Unavailable;
    // A file someone else made cannot tell whether we run: it would let them keep us from starting.
    struct stat info {};
    if (fstat(fd, &info) != 0 || info.st_uid != getuid()) {
        close(fd);
        return Result::Unavailable;
    }
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return held ? Result::AlreadyRunning : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Acquired;
}

void SingleInstanceLock::release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

}  // namespace grabwell
