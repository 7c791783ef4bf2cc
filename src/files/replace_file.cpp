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
#include <optional>
#include <string_view>

#include "files/picture_names.h"
#include "platform/sync_folder.h"

namespace grabwell {

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

std::string systemError(const std::string& what, const std::string& path, int err) {
    return what + " " + path + ": " + std::strerror(err);
}

// This process as a temporary file's name gives it: its number with its start time
// ("PID-START"), or the number alone where the start time cannot be read. Read once per process
// and thread (a forked child has another number, and names itself anew).
const std::string& ownWriterTag() {
    thread_local pid_t taggedPid = 0;
    thread_local std::string tag;
    const pid_t self = ::getpid();
    if (self != taggedPid) {
        const std::optional<std::uint64_t> start = ProcessStartTime(self);
        tag = std::to_string(self) + (start ? "-" + std::to_string(*start) : std::string());
        taggedPid = self;
    }
    return tag;
}

// A new, empty file beside the target, created exclusively so nobody else's file is reused.
int createTemporaryBeside(const std::string& target, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = FolderOf(target);
    const std::string name = target.substr(folder.size());
    const std::string& writer = ownWriterTag();
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "." + name + "." + writer + "." + std::to_string(counter++) + std::string(kTemporarySuffix);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) throw FileWriteError(systemError("Can not create a file in the folder of", target, errno));
    }
    throw FileWriteError("Can not create a temporary file beside " + target);
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Takes ".FIELD" off the end of name and gives the field; empty (name unchanged) when there is no
// dot or nothing follows it.
std::string_view takeTrailingField(std::string_view& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) return {};
    const std::string_view field = name.substr(dot + 1);
    name = name.substr(0, dot);
    return field;
}

// The process that made a temporary file, as its name says.
struct Writer {
    pid_t pid = 0;                       // 0: not a name createTemporaryBeside gives
    std::optional<std::uint64_t> start;  // none in the names of older versions (the number alone)
};

// ".NAME.PID-START.COUNTER.tmp", or ".NAME.PID.COUNTER.tmp" as older versions named them.
Writer writerOfTemporary(std::string_view name) {
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kTemporarySuffix)) return {};
    name.remove_suffix(kTemporarySuffix.size());
    if (!allDigits(takeTrailingField(name))) return {};  // the counter
    const std::string_view tag = takeTrailingField(name);
    if (name.size() < 2) return {};  // ".NAME" is left
    const std::size_t dash = tag.find('-');
    const std::string_view pid = tag.substr(0, dash);
    if (!allDigits(pid) || pid.size() > 9) return {};
    Writer writer{pid_t(std::stol(std::string(pid))), std::nullopt};
    if (dash != std::string_view::npos) {
        const std::string_view start = tag.substr(dash + 1);
        if (!allDigits(start) || start.size() > 19) return {};
        writer.start = std::stoull(std::string(start));
    }
    return writer;
}

// A process number is reused once its process has ended: a running process with the writer's
// number is the writer only when it started when the writer did.
bool writerRuns(const Writer& writer) {
    if (!writer.start && writer.pid == ::getpid()) return true;
    if (::kill(writer.pid, 0) != 0 && errno != EPERM) return false;
    if (!writer.start) return true;
    const std::optional<std::uint64_t> start = ProcessStartTime(writer.pid);
    return !start || *start == *writer.start;  // no start time to read (no /proc): the number decides
}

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
    SyncFolder(FolderOf(target));
}

}  // namespace

std::optional<std::uint64_t> ProcessStartTime(pid_t pid) {
    const std::string file = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char buf[1024];
    ssize_t n;
    do n = ::read(fd, buf, sizeof buf - 1);
    while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n <= 0) return std::nullopt;
    const std::string_view stat(buf, std::size_t(n));
    // The command name in parentheses may hold spaces and parentheses: the fields follow the last ')'.
    const std::size_t close = stat.rfind(')');
    if (close == std::string_view::npos) return std::nullopt;
    std::size_t at = close + 1;
    for (int field = 3; at < stat.size(); ++field) {
        while (at < stat.size() && stat[at] == ' ') ++at;
        const std::size_t end = std::min(stat.find(' ', at), stat.size());
        if (field == 22) {
            const std::string_view value = stat.substr(at, end - at);
            if (!allDigits(value) || value.size() > 19) return std::nullopt;
            return std::stoull(std::string(value));
        }
        at = end;
    }
    return std::nullopt;
}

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
        const Writer writer = writerOfTemporary(name);
        if (writer.pid <= 0 || writerRuns(writer)) continue;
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
