#pragma once
// The small coloured boxes of the picture options: the colour is the panel's value.
#include "platform/color.h"

class QWidget;

namespace grabwell {

TColor PanelColor(const QWidget* panel);
void SetPanelColor(QWidget* panel, TColor colour);

}  // namespace grabwell
