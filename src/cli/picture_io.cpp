// The command line reads and writes pictures exactly as the workbench does: by extension,
// through the picture loader and the picture writer.
#include "cli/picture_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "base/decode_error.h"
#include "files/picture_errors.h"
#include "files/picture_loader.h"
#include "files/picture_writer.h"
#include "files/whole_file.h"
#include "gif/gif_image.h"

namespace grabwell::cli {

namespace {
// GIF codec errors end the tool with their own status, so scripts can tell them apart.
constexpr int kGifErrorStatus = 3;
}  // namespace

Bitmap loadPicture(const std::string& path) {
    try {
        return LoadPictureFile(path);
    } catch (const GIFException& e) {
        throw PictureIoError(path + ": " + e.what(), kGifErrorStatus);
    } catch (const PictureTypeError& e) {
        throw PictureIoError(path + ": " + e.what());
    } catch (const PictureFileError& e) {
        throw PictureIoError(e.what());
    }
}

void savePicture(const std::string& path, Bitmap picture, bool transparent) {
    const PictureWriteResult result = WritePictureFile(path, picture, transparent);
    if (!result.ok)
        throw PictureIoError(path + ": " + result.message + (result.detail.empty() ? "" : " (" + result.detail + ")"),
                             result.gifError ? kGifErrorStatus : 2);
}

namespace {

// A private folder under $TMPDIR (or /tmp), removed with what it holds when this goes.
class PrivateFolder {
public:
    PrivateFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/grabwell-cli.XXXXXX";
        if (!mkdtemp(pattern.data())) throw PictureIoError(pattern + ": " + std::strerror(errno));
        path_ = pattern;
    }
    ~PrivateFolder() {
        std::error_code ignored;  // a folder that cannot be removed must not hide the result
        std::filesystem::remove_all(path_, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw PictureIoError(std::string("standard output: ") + std::strerror(errno));
        done += std::size_t(n);
    }
}

}  // namespace

void writePictureToStandardOutput(const std::string& extension, Bitmap picture, bool transparent) {
    const PrivateFolder folder;
    const std::string file = folder.path() + "/picture" + extension;
    savePicture(file, std::move(picture), transparent);
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadWholeFile(file);
    } catch (const DecodeError& e) {
        throw PictureIoError(file + ": " + e.what());
    }
    writeAll(STDOUT_FILENO, bytes);
}

}  // namespace grabwell::cli
