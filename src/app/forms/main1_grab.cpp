// The workbench's rectangle and object commands: the workbench goes, the chosen delay passes (a
// menu can be opened meanwhile), the overlay takes its picture, the capture is rendered and the
// workbench comes back. No sound, no pointer, and the capture flags stay as they are.
#include "app/forms/main1.h"
#include "app/forms/program.h"

namespace grabwell {

void TMain1::ToolButton6Click() {
    program_.Core->Dispatcher.OverlayCommand(OverlayKind::Rectangle, program_.Settings.CaptureDelay);
}

void TMain1::GetRectangularArea1Click() { ToolButton6Click(); }

void TMain1::ToolButton9Click() {
    program_.Core->Dispatcher.OverlayCommand(OverlayKind::Object, program_.Settings.CaptureDelay);
}

void TMain1::GetObject1Click() { ToolButton9Click(); }

}  // namespace grabwell
