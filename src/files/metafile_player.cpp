#include "files/metafile_player.h"

#include <atomic>

namespace grabwell {

namespace {
std::atomic<MetafilePlayer*> g_player{nullptr};
}

void SetMetafilePlayer(MetafilePlayer* player) { g_player.store(player); }
MetafilePlayer* CurrentMetafilePlayer() { return g_player.load(); }

}  // namespace grabwell
