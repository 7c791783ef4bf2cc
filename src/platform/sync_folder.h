#pragma once
// After a file is renamed into place, its folder is synced too: without it a crash soon after
// can bring back the old file, or none, under the name.
#include <string>

namespace grabwell {

// Syncs the folder ("" is the working folder). A folder that cannot be opened or synced is left
// as it is: the file itself is already written.
void SyncFolder(const std::string& folder);

}  // namespace grabwell
