#pragma once
// The registry kept in one .reg file per user. Every flush writes the whole file to a temporary
// file in the same folder, syncs it and renames it over the old one, so a crash or a kill during
// a save leaves either the old or the new file, never a broken one.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/registry.h"

namespace grabwell {

// $XDG_CONFIG_HOME/grabwell/registry.reg, or ~/.config/grabwell/registry.reg when that variable
// is unset, empty or not an absolute path. Throws RegistryError when there is no home folder.
std::filesystem::path defaultRegistryFile();

// What opening the file found.
struct RegistryFileStatus {
    enum Kind {
        Missing,      // no file yet: an empty registry
        Loaded,       // read as it was
        SetAside,     // damaged or unreadable: renamed to `setAsidePath`, empty registry
        Unusable,     // damaged or unreadable and could not be renamed: empty registry, and
                      // saving is refused so the file is not overwritten
    };
    Kind kind = Missing;
    std::filesystem::path setAsidePath;
    std::string problem;  // why the file was not read
};

class FileRegistryStore : public MemoryRegistryStore {
public:
    // Reads the file; never throws for a missing, damaged or unreadable file.
    explicit FileRegistryStore(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    const RegistryFileStatus& status() const { return status_; }

    // Writes the whole registry when it changed since the last flush; throws RegistryError when
    // the file cannot be written (the old file is then untouched).
    void flush() override;

    // Points during a save where a test can stop the process, to show that the old file survives.
    enum class SaveStage { HalfWritten, BeforeRename };
    void setSaveHook(std::function<void(SaveStage)> hook) { hook_ = std::move(hook); }

private:
    void load();
    void setAside(const std::string& problem);
    void removeStaleTemporaries() const;
    void writeFile(const std::string& text) const;

    std::filesystem::path file_;
    RegistryFileStatus status_;
    std::function<void(SaveStage)> hook_;
};

}  // namespace grabwell
