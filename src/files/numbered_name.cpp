#include "files/numbered_name.h"

#include <dirent.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <unordered_set>

#include "files/picture_names.h"

namespace grabwell {

const char* const kPictureNotSaved = "The Picture could not be saved !";

namespace {

// The names in the folder, in lower case: one listing answers every candidate.
std::unordered_set<std::string> lowerCaseNames(const std::string& folder) {
    std::unordered_set<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!dir) {
        if (errno == ENOENT || errno == ENOTDIR) return names;
        throw NumberedNameError("Can not list the folder " + folder + ": " + std::strerror(errno));
    }
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get())) names.insert(LowerAscii(entry->d_name));
    if (errno != 0) throw NumberedNameError("Can not list the folder " + folder + ": " + std::strerror(errno));
    return names;
}

}  // namespace

std::string NextNumberedName(const std::string& autoFolder, const std::string& defaultFile,
                             const std::string& defaultExt) {
    const std::unordered_set<std::string> taken = lowerCaseNames(autoFolder);
    const std::string stem = LowerAscii(defaultFile), ext = LowerAscii(defaultExt);
    unsigned long long k = 1;
    while (taken.count(stem + std::to_string(k) + ext)) ++k;
    return autoFolder + "/" + defaultFile + std::to_string(k) + defaultExt;
}

}  // namespace grabwell
