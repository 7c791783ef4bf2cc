#pragma once
// The error of bytes that do not hold what a reader expects: a short or damaged file, a forged
// header. Picture readers add the file's name when they pass it on.
#include <stdexcept>
#include <string>

namespace grabwell {

// A decoder's complaint about the bytes it was given (no file name yet).
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const std::string& fault) : std::runtime_error(fault) {}
};

}  // namespace grabwell
