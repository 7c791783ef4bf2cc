#include "app/color_panel.h"

#include <QColor>
#include <QVariant>
#include <QWidget>

namespace grabwell {

TColor PanelColor(const QWidget* panel) {
    const QVariant v = panel->property("panelColor");
    return v.isValid() ? TColor(v.toUInt()) : clBlack;
}

void SetPanelColor(QWidget* panel, TColor colour) {
    colour &= 0xFFFFFF;
    panel->setProperty("panelColor", QVariant::fromValue(uint(colour)));
    const QColor c(redOf(colour), greenOf(colour), blueOf(colour));
    panel->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid gray; }")
                             .arg(panel->objectName(), c.name()));
}

}  // namespace grabwell
