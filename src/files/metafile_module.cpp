#include "files/metafile_module.h"

#include <dlfcn.h>

#include <mutex>

#include "files/picture_errors.h"

namespace grabwell {

namespace {

class ModuleMetafilePlayer : public MetafilePlayer {
public:
    explicit ModuleMetafilePlayer(std::vector<std::string> candidates) : candidates_(std::move(candidates)) {}

    void play(std::span<const std::uint8_t> file, const MetafileInfo& info, Bitmap& target) override {
        GrabwellPlayMetafile* entry = load();
        const std::size_t stride = std::size_t(target.width()) * 4;
        std::vector<std::uint8_t> pixels(stride * std::size_t(target.height()));
        char error[256] = {};
        if (entry(file.data(), file.size(), &info, pixels.data(), target.width(), target.height(), stride, error,
                  sizeof error) != 0)
            throw DecodeError(error);
        WriteBgrxRows(target, pixels.data(), stride);
    }

private:
    // The module stays loaded to the end of the program, which its drawing library expects.
    GrabwellPlayMetafile* load() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (entry_) return entry_;
        std::string reasons;
        for (const std::string& path : candidates_) {
            if (void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
                if (auto* entry = reinterpret_cast<GrabwellPlayMetafile*>(::dlsym(module, kMetafileModuleEntry)))
                    return entry_ = entry;
                reasons += (reasons.empty() ? "" : "; ") + path + ": no " + kMetafileModuleEntry;
                continue;
            }
            reasons += (reasons.empty() ? "" : "; ") + std::string(::dlerror());
        }
        throw DecodeError("metafiles can not be drawn here (the metafile player could not be loaded: " +
                          (reasons.empty() ? std::string("no place to look for it") : reasons) + ")");
    }

    std::vector<std::string> candidates_;
    std::mutex mutex_;
    GrabwellPlayMetafile* entry_ = nullptr;
};

}  // namespace

std::unique_ptr<MetafilePlayer> MakeModuleMetafilePlayer(std::vector<std::string> candidates) {
    return std::make_unique<ModuleMetafilePlayer>(std::move(candidates));
}

}  // namespace grabwell
