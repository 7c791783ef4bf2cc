// Fuzz target: any bytes as the settings file. A clear error or settings, never a crash; what is
// read is written again and read back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/settings_state.h"
#include "config/settings_store.h"
#include "platform/registry.h"
#include "platform/registry_text.h"

using namespace grabwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RegistryData parsed;
    try {
        parsed = parseRegistryText(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const RegistryFormatError&) {
        return 0;
    }
    // What is written is what was read.
    if (!(parseRegistryText(formatRegistryText(parsed)) == parsed)) std::abort();

    // Every value the program takes from it. A damaged value stops the load and the settings are
    // written back whole, so the next load reads every value; a whole load reads back the same.
    MemoryRegistryStore store(parsed);
    SettingsState loaded;
    const bool whole = LoadSettings(store, loaded, "/tmp/", 2).outcome == LoadSettingsReport::Outcome::Loaded;
    MemoryRegistryStore written;
    SaveSettings(written, loaded);
    SettingsState again;
    if (LoadSettings(written, again, "/tmp/", 2).outcome != LoadSettingsReport::Outcome::Loaded) std::abort();
    if (whole && !(again == loaded)) std::abort();
    return 0;
}
