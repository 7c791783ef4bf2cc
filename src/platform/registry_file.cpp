#include "platform/registry_file.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/config_home.h"
#include "platform/registry_text.h"
#include "platform/sync_folder.h"

namespace grabwell {
namespace fs = std::filesystem;

namespace {

constexpr const char* TempInfix = ".tmp-";
constexpr const char* DamagedInfix = ".damaged-";

std::string errnoText(const std::string& what, const fs::path& p, int err) {
    return what + " " + p.string() + ": " + std::strerror(err);
}

// Closes the descriptor and removes the temporary file unless the save got as far as the rename.
struct TempFile {
    int fd = -1;
    std::string path;
    bool renamed = false;
    ~TempFile() {
        if (fd >= 0) ::close(fd);
        if (!path.empty() && !renamed) ::unlink(path.c_str());
    }
};

void writeAll(int fd, const char* p, std::size_t n, const std::string& path) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            throw RegistryError(errnoText("Cannot write", path, errno));
        }
        p += w;
        n -= std::size_t(w);
    }
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

fs::path defaultRegistryFile() {
    const fs::path base = UserConfigFolder();
    if (base.empty()) throw RegistryError("No home folder to keep the settings in");
    return base / "grabwell" / "registry.reg";
}

FileRegistryStore::FileRegistryStore(fs::path file) : file_(std::move(file)) {
    removeStaleTemporaries();
    load();
}

void FileRegistryStore::load() {
    int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            status_.kind = RegistryFileStatus::Missing;
            return;
        }
        setAside(errnoText("Cannot open", file_, errno));
        return;
    }
    std::string text;
    char buf[65536];
    int err = 0;
    while (true) {
        ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) err = errno;
        if (r <= 0) break;
        text.append(buf, std::size_t(r));
    }
    ::close(fd);
    if (err != 0) {
        setAside(errnoText("Cannot read", file_, err));
        return;
    }
    try {
        data_ = parseRegistryText(text);
        status_.kind = RegistryFileStatus::Loaded;
    } catch (const RegistryFormatError& e) {
        setAside(file_.string() + " is damaged: " + e.what());
    }
}

// The damaged file keeps its contents under a new name beside it: the user can still mend it.
void FileRegistryStore::setAside(const std::string& problem) {
    status_.problem = problem;
    fs::path base = file_;
    base += DamagedInfix;
    base += timestamp();
    fs::path target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) || fs::is_symlink(target, ec); ++n) {
        target = base;
        target += "-" + std::to_string(n);
    }
    if (::rename(file_.c_str(), target.c_str()) == 0) {
        status_.kind = RegistryFileStatus::SetAside;
        status_.setAsidePath = target;
    } else {
        status_.kind = RegistryFileStatus::Unusable;
        status_.problem += "; " + errnoText("cannot rename", file_, errno);
    }
}

// Left behind by a save that was killed before its rename; the real file is intact.
void FileRegistryStore::removeStaleTemporaries() const {
    std::error_code ec;
    fs::path dir = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
    std::string prefix = file_.filename().string() + TempInfix;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            fs::remove(it->path(), ec);
    }
}

void FileRegistryStore::flush() {
    if (status_.kind == RegistryFileStatus::Unusable)
        throw RegistryError("Settings not saved: " + status_.problem);
    if (!dirty()) {
        MemoryRegistryStore::flush();
        return;
    }
    writeFile(formatRegistryText(data_));
    status_.kind = RegistryFileStatus::Loaded;
    MemoryRegistryStore::flush();
}

void FileRegistryStore::writeFile(const std::string& text) const {
    fs::path dir = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
    std::error_code ec;
    bool created = fs::create_directories(dir, ec);
    if (ec) throw RegistryError("Cannot create the folder " + dir.string() + ": " + ec.message());
    if (created) ::chmod(dir.c_str(), S_IRWXU);  // a fresh settings folder is the user's alone

    TempFile tmp;
    tmp.path = file_.string() + TempInfix + "XXXXXX";
    tmp.fd = ::mkstemp(tmp.path.data());
    if (tmp.fd < 0) {
        int err = errno;
        tmp.path.clear();
        throw RegistryError(errnoText("Cannot create a file in", dir, err));
    }
    std::size_t half = text.size() / 2;
    writeAll(tmp.fd, text.data(), half, tmp.path);
    if (hook_) hook_(SaveStage::HalfWritten);
    writeAll(tmp.fd, text.data() + half, text.size() - half, tmp.path);
    if (::fsync(tmp.fd) != 0) throw RegistryError(errnoText("Cannot sync", tmp.path, errno));
    int fd = tmp.fd;
    tmp.fd = -1;
    if (::close(fd) != 0) throw RegistryError(errnoText("Cannot close", tmp.path, errno));
    if (hook_) hook_(SaveStage::BeforeRename);
    if (::rename(tmp.path.c_str(), file_.c_str()) != 0)
        throw RegistryError(errnoText("Cannot replace", file_, errno));
    tmp.renamed = true;
    SyncFolder(dir);
}

}  // namespace grabwell
