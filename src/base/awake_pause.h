#pragma once
// A pause before work the user waits for. A thread that wakes from a sleep runs its next
// milliseconds markedly slower than one that kept running: on these machines a GIF encode of a
// 1920×1080 picture took about 40 % longer after a sleep than after 30 ms of the busy end below.
// So the pause ends busy: its last part polls the clock and yields the core to any thread that
// wants it, the windows repainting in the pause among them.
#include <chrono>

namespace grabwell {

// How much of a pause is spent busy.
constexpr std::chrono::milliseconds kAwakeEnd{30};

void AwakePause(std::chrono::milliseconds pause);

}  // namespace grabwell
