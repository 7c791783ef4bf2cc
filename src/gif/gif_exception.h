#pragma once
// The errors of the GIF codec. Their texts are fixed English messages that the caller shows as they are.
#include <new>
#include <stdexcept>
#include <string>

namespace grabwell {

class GIFException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// No memory for the reduced (8-bit) bitmap of a picture.
class GIFOutOfMemory : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "Failed to allocate memory for GIF DIB"; }
};

}  // namespace grabwell
