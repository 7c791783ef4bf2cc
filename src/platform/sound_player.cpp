#include "platform/sound_player.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdarg>
#include <memory>

#include "platform/sound_wave.h"

namespace grabwell {
namespace {

// ALSA reports every failure on stderr as well; a missing sound card is normal here, and we
// answer it with the bell.
void quietAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};

}  // namespace

SoundPlayer::SoundPlayer(std::vector<std::uint8_t> wave, std::function<void()> fallback, std::string device)
    : wave_(std::move(wave)), fallback_(std::move(fallback)), device_(std::move(device)) {
    snd_lib_error_set_handler(&quietAlsaErrors);
    worker_ = std::thread([this] { run(); });
}

SoundPlayer::~SoundPlayer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void SoundPlayer::play() {
    {
        std::lock_guard lock(mutex_);
        pending_ = true;
    }
    wake_.notify_one();
}

bool SoundPlayer::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] { return !pending_ && !busy_; });
}

void SoundPlayer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (stopping_) return;
        pending_ = false;
        busy_ = true;
        lock.unlock();
        if (playOnce()) {
            ++played_;
        } else {
            ++fellBack_;
            if (fallback_) fallback_();
        }
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

bool SoundPlayer::playOnce() {
    const auto pcm = parseWave(wave_.data(), wave_.size());
    if (!pcm) return false;
    snd_pcm_t* raw = nullptr;
    // Opened without waiting: a device another program holds counts as unable to play.
    if (snd_pcm_open(&raw, device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return false;
    std::unique_ptr<snd_pcm_t, PcmCloser> handle(raw);
    snd_pcm_nonblock(raw, 0);
    const snd_pcm_format_t format = pcm->bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    if (snd_pcm_set_params(raw, format, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(pcm->channels),
                           unsigned(pcm->sampleRate), 1, 100000) < 0)
        return false;
    const std::size_t frameBytes = std::size_t(pcm->channels) * std::size_t(pcm->bitsPerSample / 8);
    const std::uint8_t* next = pcm->samples;
    snd_pcm_uframes_t left = pcm->size / frameBytes;
    while (left > 0) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                snd_pcm_drop(raw);
                return true;
            }
        }
        snd_pcm_sframes_t written = snd_pcm_writei(raw, next, std::min<snd_pcm_uframes_t>(left, 1024));
        if (written < 0) written = snd_pcm_recover(raw, int(written), 1);
        if (written < 0) return false;
        next += std::size_t(written) * frameBytes;
        left -= snd_pcm_uframes_t(written);
    }
    snd_pcm_drain(raw);
    return true;
}

}  // namespace grabwell
