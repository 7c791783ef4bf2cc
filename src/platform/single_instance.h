#pragma once
// One running copy per user: an exclusive lock on a file, held for the life of the process and
// dropped by the kernel however the process ends. Taken before any window exists.
#include <string>

namespace grabwell {

class SingleInstanceLock {
public:
    enum class Result {
        Acquired,        // we are the only instance
        AlreadyRunning,  // another process holds the lock
        Unavailable,     // the lock file cannot be opened: run without the guarantee
    };

    // $XDG_RUNTIME_DIR/Grabwell_v5.lock; without a runtime folder, a per-user file in the
    // temporary folder ($TMPDIR or /tmp).
    static std::string defaultPath();

    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(SingleInstanceLock&& other) noexcept;
    SingleInstanceLock& operator=(SingleInstanceLock&& other) noexcept;
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Takes the lock at `path` without waiting. The descriptor is not passed on to programs we
    // start (an editor must not keep the lock after we end).
    Result acquire(const std::string& path = defaultPath());
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

}  // namespace grabwell
