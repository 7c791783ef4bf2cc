#include "app/forms/control_values.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

#include "app/controls/color_panel.h"

namespace grabwell {

namespace {

template <class Control>
Control* find(const QObject& form, const StoredControl& c) {
    return form.findChild<Control*>(QLatin1String(c.control));
}

}  // namespace

std::optional<std::int32_t> ReadControlValue(const QObject& form, const StoredControl& c) {
    switch (c.kind) {
    case ControlKind::ScrollBar:
        if (auto* bar = find<QScrollBar>(form, c)) return bar->value();
        break;
    case ControlKind::UpDown:
        if (auto* upDown = find<QSpinBox>(form, c)) return upDown->value();
        break;
    case ControlKind::ComboBox:
        if (auto* list = find<QComboBox>(form, c)) return list->currentIndex();
        break;
    case ControlKind::ColourPanel:
        if (auto* panel = find<QWidget>(form, c)) return std::int32_t(PanelColor(panel));
        break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        if (auto* button = find<QAbstractButton>(form, c)) return button->isChecked();
        break;
    case ControlKind::MenuItem:
        if (auto* item = find<QAction>(form, c)) return item->isChecked();
        break;
    }
    return std::nullopt;
}

bool WriteControlValue(QObject& form, const StoredControl& c, std::int32_t value) {
    switch (c.kind) {
    case ControlKind::ScrollBar:
        if (auto* bar = find<QScrollBar>(form, c)) {
            const QSignalBlocker quiet(bar);
            bar->setValue(value);
            bar->setToolTip(QString::number(bar->value()));
            return true;
        }
        break;
    case ControlKind::UpDown:
        if (auto* upDown = find<QSpinBox>(form, c)) {
            const QSignalBlocker quiet(upDown);
            upDown->setValue(value);
            return true;
        }
        break;
    case ControlKind::ComboBox:
        if (auto* list = find<QComboBox>(form, c)) {
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
            return true;
        }
        break;
    case ControlKind::ColourPanel:
        if (auto* panel = find<QWidget>(form, c)) {
            SetPanelColor(panel, TColor(value));
            return true;
        }
        break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        if (auto* button = find<QAbstractButton>(form, c)) {
            const QSignalBlocker quiet(button);
            button->setChecked(value != 0);
            return true;
        }
        break;
    case ControlKind::MenuItem:
        if (auto* item = find<QAction>(form, c)) {
            item->setChecked(value != 0);
            return true;
        }
        break;
    }
    return false;
}

}  // namespace grabwell
