#include "files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "files/picture_names.h"

namespace grabwell {

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

std::string systemError(const std::string& what, const std::string& path, int err) {
    return what + " " + path + ": " + std::strerror(err);
}

// A new, empty file beside the target, created exclusively so nobody else's file is reused.
int createTemporaryBeside(const std::string& target, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = FolderOf(target);
    const std::string name = target.substr(folder.size());
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "." + name + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) +
                   std::string(kTemporarySuffix);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) throw FileWriteError(systemError("Can not create a file in the folder of", target, errno));
    }
    throw FileWriteError("Can not create a temporary file beside " + target);
}

// Takes ".DIGITS" off the end of name and gives the digits; empty (name unchanged) when it does
// not end so.
std::string_view takeTrailingNumber(std::string_view& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) return {};
    const std::string_view digits = name.substr(dot + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
    name = name.substr(0, dot);
    return digits;
}

// The process that made a temporary file named as createTemporaryBeside names it
// (".NAME.PID.COUNTER.tmp"); 0 for any other name.
pid_t writerOfTemporary(std::string_view name) {
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kTemporarySuffix)) return 0;
    name.remove_suffix(kTemporarySuffix.size());
    if (takeTrailingNumber(name).empty()) return 0;  // the counter
    const std::string_view pid = takeTrailingNumber(name);
    if (pid.empty() || pid.size() > 9 || name.size() < 2) return 0;  // ".NAME" is left
    return pid_t(std::stol(std::string(pid)));
}

bool processRuns(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

constexpr std::size_t kMaxIovecs = 1024;  // the kernel's limit per writev

// Gathers the pieces in as few system calls as the kernel allows.
void writeAll(int fd, const ByteSpans& pieces, const std::string& target) {
    std::vector<iovec> pending;
    pending.reserve(pieces.size());
    for (const auto& p : pieces)
        if (!p.empty()) pending.push_back({const_cast<std::uint8_t*>(p.data()), p.size()});
    std::size_t first = 0;
    while (first < pending.size()) {
        const int count = int(std::min<std::size_t>(pending.size() - first, kMaxIovecs));
        ssize_t n = ::writev(fd, &pending[first], count);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileWriteError(systemError("Can not write", target, errno));
        }
        while (n > 0 && first < pending.size()) {
            const std::size_t step = std::min<std::size_t>(std::size_t(n), pending[first].iov_len);
            pending[first].iov_base = static_cast<std::uint8_t*>(pending[first].iov_base) + step;
            pending[first].iov_len -= step;
            n -= ssize_t(step);
            if (pending[first].iov_len == 0) ++first;
        }
    }
}

void replaceWith(const std::string& target, const ByteSpans& bytes, const struct stat* existing) {
    std::string tempPath;
    const int fd = createTemporaryBeside(target, tempPath);
    try {
        if (existing) ::fchmod(fd, existing->st_mode & 07777);
        writeAll(fd, bytes, target);
    } catch (...) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        throw;
    }
    // The bytes reach the disk before the name does: a crash after the rename never leaves an
    // empty or half-written picture under the target's name.
    int synced;
    do synced = ::fdatasync(fd);
    while (synced != 0 && errno == EINTR);
    if (synced != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tempPath.c_str());
        throw FileWriteError(systemError("Can not write", target, err));
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        throw FileWriteError(systemError("Can not write", target, err));
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        throw FileWriteError(systemError("Can not replace", target, err));
    }
}

}  // namespace

void WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes) {
    WriteFileReplacing(path, ByteSpans{bytes});
}

void WriteFileReplacing(const std::string& path, const ByteSpans& bytes) {
    std::string target = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        const auto resolved = std::filesystem::canonical(path, ec);
        if (!ec) target = resolved.string();
    }
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) throw FileWriteError("Can not write " + path + ": it is a folder");
        // A device or pipe is not a picture to replace.
        if (!S_ISREG(st.st_mode)) throw FileWriteError("Can not write " + path + ": it is not a regular file");
        replaceWith(target, bytes, &st);
    } else {
        replaceWith(target, bytes, nullptr);
    }
}

void RemoveStaleTemporaries(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t writer = writerOfTemporary(name);
        if (writer <= 0 || processRuns(writer)) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(it->path().c_str());
    }
}

void WriteOwnFileReplacing(const std::string& path, std::span<const std::uint8_t> data) {
    const ByteSpans bytes{data};
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) throw FileWriteError("Will not write " + path + ": it is a symbolic link");
        if (!S_ISREG(st.st_mode)) throw FileWriteError("Will not write " + path + ": it is not a regular file");
        if (st.st_uid != ::geteuid()) throw FileWriteError("Will not write " + path + ": it belongs to another user");
        replaceWith(path, bytes, &st);
    } else if (errno == ENOENT) {
        replaceWith(path, bytes, nullptr);
    } else {
        throw FileWriteError(systemError("Can not look at", path, errno));
    }
}

}  // namespace grabwell
