#pragma once
// The first free numbered name for the capture-and-save actions and the timed save.
#include <stdexcept>
#include <string>

namespace grabwell {

// The box text when the search itself fails (not the writer).
extern const char* const kPictureNotSaved;

class NumberedNameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// autoFolder + "/" + defaultFile + k + defaultExt for the smallest k ≥ 1 (decimal, no leading
// zeros) for which the folder holds no entry of that name, compared without regard to case:
// the file is written with its extension in lower case, so "MyPicture1.gif" takes number 1 as
// much as "MyPicture1.GIF" does. Gaps left by deleted files are filled first. A folder that does
// not exist holds nothing (the write then fails); one that can not be read throws
// NumberedNameError.
std::string NextNumberedName(const std::string& autoFolder, const std::string& defaultFile,
                             const std::string& defaultExt);

}  // namespace grabwell
