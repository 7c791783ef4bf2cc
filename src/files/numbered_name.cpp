#include "files/numbered_name.h"

#include <dirent.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "files/picture_names.h"

namespace grabwell {

const char* const kPictureNotSaved = "The Picture could not be saved !";

namespace {

using Folder = std::unique_ptr<DIR, int (*)(DIR*)>;

// k when name (in lower case) is stem + k + ext with k decimal, at least 1, without leading zeros.
std::optional<unsigned long long> numberOf(const std::string& name, const std::string& stem, const std::string& ext) {
    if (name.size() <= stem.size() + ext.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
        return std::nullopt;
    const std::size_t first = stem.size(), digits = name.size() - stem.size() - ext.size();
    if (digits > 19 || name[first] == '0') return std::nullopt;  // 19 digits never overflow
    unsigned long long k = 0;
    for (std::size_t i = first; i < first + digits; ++i) {
        if (name[i] < '0' || name[i] > '9') return std::nullopt;
        k = k * 10 + unsigned(name[i] - '0');
    }
    return k;
}

// Calls f with each entry's name; throws when the listing fails.
template <class F>
void forEachEntry(DIR* dir, const std::string& folder, F f) {
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) f(entry->d_name);
    if (errno != 0) throw NumberedNameError("Can not list the folder " + folder + ": " + std::strerror(errno));
}

}  // namespace

// The folder is read twice so that the memory used does not grow with the pictures it holds (a
// timed save runs for weeks): the first pass counts its entries (n), the second marks which of
// the numbers 1..n+1 are taken, one bit each; with n entries one of them is free.
std::string NextNumberedName(const std::string& autoFolder, const std::string& defaultFile,
                             const std::string& defaultExt) {
    const std::string stem = LowerAscii(defaultFile), ext = LowerAscii(defaultExt);
    const std::string listed = autoFolder.empty() ? "." : autoFolder;
    unsigned long long k = 1;
    Folder dir(::opendir(listed.c_str()), ::closedir);
    if (!dir) {
        if (errno != ENOENT && errno != ENOTDIR)
            throw NumberedNameError("Can not list the folder " + autoFolder + ": " + std::strerror(errno));
    } else {
        for (;;) {
            std::size_t entries = 0;
            forEachEntry(dir.get(), autoFolder, [&](const char*) { ++entries; });
            ::rewinddir(dir.get());
            std::vector<bool> taken(entries + 2);
            forEachEntry(dir.get(), autoFolder, [&](const char* name) {
                const auto n = numberOf(LowerAscii(name), stem, ext);
                if (n && *n < taken.size()) taken[std::size_t(*n)] = true;
            });
            k = 1;
            while (k < taken.size() && taken[std::size_t(k)]) ++k;
            if (k < taken.size()) break;
            // Pictures came between the two passes and took every number counted for: again.
            ::rewinddir(dir.get());
        }
    }
    return autoFolder + "/" + defaultFile + std::to_string(k) + defaultExt;
}

}  // namespace grabwell
