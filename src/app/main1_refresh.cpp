// Refresh: every window on the desktop repaints, and the workbench at once.
#include "app/main1.h"
#include "app/program.h"

namespace grabwell {

void TMain1::Refresh1Click() {
    program_.Platform->RefreshDesktop();
    repaint();
}

}  // namespace grabwell
