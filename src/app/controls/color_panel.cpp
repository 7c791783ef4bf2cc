#include "app/controls/color_panel.h"

#include <QVariant>
#include <QWidget>

#include "app/base/qt_conversions.h"

namespace grabwell {

TColor PanelColor(const QWidget* panel) {
    const QVariant v = panel->property("panelColor");
    return v.isValid() ? TColor(v.toUInt()) : clBlack;
}

void SetPanelColor(QWidget* panel, TColor colour) {
    colour &= 0xFFFFFF;
    panel->setProperty("panelColor", QVariant::fromValue(uint(colour)));
    panel->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid gray; }")
                             .arg(panel->objectName(), ToQColor(colour).name()));
}

}  // namespace grabwell
