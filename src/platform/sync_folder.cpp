#include "platform/sync_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace grabwell {

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    while (::fsync(fd) != 0 && errno == EINTR) {}
    ::close(fd);
}

}  // namespace grabwell
