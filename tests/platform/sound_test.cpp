#include "platform/sound_player.h"
#include "base/at_exit.h"
#include "platform/sound_wave.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <utility>

using namespace grabwell;
namespace fs = std::filesystem;

namespace {

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

// ALSA reads the user's configuration once per process: point $HOME at one whose default
// device throws the sound away, before any test runs.
struct NullSoundHome : testing::Environment {
    fs::path home;
    void SetUp() override {
        home = fs::temp_directory_path() / ("grabwell-sound-home-" + std::to_string(getpid()));
        fs::create_directories(home);
        std::ofstream(home / ".asoundrc") << "pcm.!default { type null }\n";
        setenv("HOME", home.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(home); }
};
const auto* const kNullSoundHome = testing::AddGlobalTestEnvironment(new NullSoundHome);

}  // namespace

TEST(CaptureSound, IsAShortMonoEightBitWaveOf4636Bytes) {
    const auto& wave = captureSoundWave();
    ASSERT_EQ(wave.size(), 4636u);
    EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
    EXPECT_EQ(le32(wave, 4), 4636u - 8);
    EXPECT_EQ(std::string(wave.begin() + 8, wave.begin() + 16), "WAVEfmt ");
    auto pcm = parseWave(wave.data(), wave.size());
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_EQ(pcm->sampleRate, 22050);
    EXPECT_EQ(pcm->bitsPerSample, 8);
    EXPECT_EQ(pcm->size, 4636u - 44);
    EXPECT_EQ(le32(wave, 28), 22050u);  // bytes per second
    // Audible at the start, silent (the 8-bit centre) at the end.
    int loudest = 0;
    for (std::size_t i = 0; i < 400; ++i) loudest = std::max(loudest, std::abs(int(pcm->samples[i]) - 128));
    EXPECT_GT(loudest, 40);
    EXPECT_NEAR(int(pcm->samples[pcm->size - 1]), 128, 1);
    EXPECT_EQ(&captureSoundWave(), &wave);  // made once
}

TEST(CaptureSound, DamagedWavesAreRefused) {
    const auto good = captureSoundWave();
    auto damaged = [&](std::size_t at, std::uint8_t value) {
        auto copy = good;
        copy[at] = value;
        return copy;
    };
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        std::vector<std::uint8_t>(good.begin(), good.begin() + 30),  // cut inside the format
        std::vector<std::uint8_t>(good.begin(), good.begin() + 40),  // cut before the data
        damaged(0, 'X'),                                             // not RIFF
        damaged(20, 3),                                              // not PCM
        damaged(34, 12),                                             // 12 bits per sample
        damaged(22, 0),                                              // no channels
        damaged(43, 0x7F),                                           // data longer than the file
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_FALSE(parseWave(cases[i].data(), cases[i].size())) << i;
}

TEST(SoundPlayer, PlaysOnTheDefaultDeviceWithoutTheBell) {
    int bells = 0;
    SoundPlayer player(captureSoundWave(), [&] { ++bells; });
    player.play();
    ASSERT_TRUE(player.waitUntilIdle(std::chrono::seconds(5)));
    EXPECT_EQ(player.playedCount(), 1);
    EXPECT_EQ(bells, 0);
}

TEST(SoundPlayer, RingsTheBellWhenTheDeviceIsMissingOrTheSoundDamaged) {
    std::atomic<int> bells = 0;
    {
        SoundPlayer player(captureSoundWave(), [&] { ++bells; }, "hw:CARD=GrabwellNoSuchCard");
        player.play();
        ASSERT_TRUE(player.waitUntilIdle(std::chrono::seconds(5)));
        EXPECT_EQ(player.playedCount(), 0);
        EXPECT_EQ(player.fallbackCount(), 1);
    }
    {
        SoundPlayer player({1, 2, 3}, [&] { ++bells; });
        player.play();
        ASSERT_TRUE(player.waitUntilIdle(std::chrono::seconds(5)));
        EXPECT_EQ(player.fallbackCount(), 1);
    }
    EXPECT_EQ(bells, 2);
}

TEST(SoundPlayer, PlayReturnsAtOnceAndRequestsDoNotPileUp) {
    // The device here plays at once, so the first sound is held instead: a damaged sound goes
    // to the bell, and the bell waits until the test has asked for 19 more.
    std::promise<void> ringing, askedAgain;
    std::future<void> heldUntil = askedAgain.get_future();
    std::atomic<int> bells = 0;
    SoundPlayer player({1, 2, 3}, [&] {
        if (++bells == 1) {
            ringing.set_value();
            heldUntil.wait();
        }
    });
    bool released = false;
    const auto release = [&] {
        if (!std::exchange(released, true)) askedAgain.set_value();
    };
    const AtExit releaseAlways{release};  // a failed assertion must not leave the bell waiting
    player.play();
    ASSERT_EQ(ringing.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    for (int i = 0; i < 19; ++i) player.play();  // returns while the first one still sounds
    release();
    ASSERT_TRUE(player.waitUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(player.fallbackCount(), 2);  // the one sounding and the merged rest
    EXPECT_EQ(bells, 2);
}
