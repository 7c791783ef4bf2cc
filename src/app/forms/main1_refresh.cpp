// Refresh: every window on the desktop repaints, and the workbench at once.
#include "app/forms/main1.h"
#include "app/forms/program.h"

namespace grabwell {

void TMain1::Refresh1Click() {
    program_.Platform->RefreshDesktop();
    repaint();
}

}  // namespace grabwell
