#pragma once
// Reading and writing every setting under the program's registry key, in the fixed order that
// decides which values survive a damaged key, and the clean-up command that deletes the key.
#include <optional>
#include <string>

#include "config/settings_state.h"
#include "platform/registry.h"

namespace grabwell {

// What the load did, including the steps that the window carries out on its controls.
struct LoadSettingsReport {
    enum class Outcome {
        FirstRun,   // no key: the current state was written
        Loaded,     // every value read
        Rewritten,  // a value could not be read: the values read so far and the current state
                    // for the rest were written back
    };
    Outcome outcome = Outcome::Loaded;
    std::string stoppedAt;  // the value whose read failed (Rewritten)
    std::string failure;    // why

    // SelectMonitor with this index (-1 all monitors, 0..3 one of them), when a monitor item is
    // checked after the reads.
    std::optional<int> selectMonitor;
    // A monitor choice for a monitor that is not present was replaced by all monitors.
    bool monitorFellBack = false;
    // The notification-area icon is to be switched off (the "Tray" setting says hidden).
    bool trayIconOff = false;
};

// Reads every setting into `s`. Values are read one after the other into their holders; the first
// one that cannot be read stops the load, and the whole set is written back from `s` as it then
// stands. `tempFolder` (with its trailing "/") becomes AutoFolder and both dialog folders before
// the reads; `monitorCount` is the number of monitors present.
LoadSettingsReport LoadSettings(RegistryStore& store, SettingsState& s, const std::string& tempFolder,
                                int monitorCount);

// Writes every setting, changed or not, then closes the key (which writes the store at once).
// A failure to write reaches the caller as RegistryError.
void SaveSettings(RegistryStore& store, const SettingsState& s);

// The clean-up command: confirm, delete the settings key, tell, and end the program without
// saving, so that the next start writes the defaults.
extern const char* const CleanupQuestionText;
extern const char* const CleanupDoneText;

class CleanupHost {
public:
    virtual ~CleanupHost() = default;
    virtual void questionBeep() = 0;
    virtual bool confirm(const std::string& text) = 0;  // Yes/No box; true for Yes
    virtual void inform(const std::string& text) = 0;   // information box with OK
    virtual void closeController() = 0;                 // ends the program
};

// Returns whether the key was deleted (the user answered Yes).
bool CleanupRegistryfromoldVersions1Click(RegistryStore& store, CleanupHost& host);

}  // namespace grabwell
