#pragma once
// Writing a whole file so that a failure never leaves a half-written or destroyed file: the bytes
// go to a new temporary file in the target's folder, which is renamed over the target only once
// it is complete. On any failure the temporary file is removed and the target is as it was.
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace grabwell {

class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes bytes as the file path. An existing file keeps its permission bits; a symbolic link
// at path is followed, so the file it names is replaced (the user chose that name). A folder, a
// device or any other entry that is not a regular file is never replaced.
void WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes);
// The same for a file made of pieces written one after the other (no copy into one buffer).
using ByteSpans = std::vector<std::span<const std::uint8_t>>;
void WriteFileReplacing(const std::string& path, const ByteSpans& pieces);

// As above for a fixed name in a folder other users can write to: a symbolic link at path is
// never followed, and an existing entry is replaced only when it is a regular file owned by us;
// otherwise FileWriteError.
void WriteOwnFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes);

// Removes from folder the temporary files that the writes above left when their process ended
// before the rename (killed during a save): those of our own user whose process is gone. The
// temporaries of running processes stay; an unreadable folder is left as it is. A temporary's
// name holds its writer's number and start time, so a new process that was given the same
// number does not keep an old temporary alive.
void RemoveStaleTemporaries(const std::string& folder);

// When the process started (clock ticks after boot, as /proc/PID/stat gives it); nothing when
// there is no such process or no /proc to ask.
std::optional<std::uint64_t> ProcessStartTime(pid_t pid);

}  // namespace grabwell
