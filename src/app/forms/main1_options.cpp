// The picture options panel: its check boxes, scroll bars, labels, colour panels, buttons and
// list, and the clicks on the picture view. Each control changes a value the render reads, or
// renders the displayed picture again from the unchanged source picture, or both.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "app/base/busy_cursor.h"
#include "app/base/command_guard.h"
#include "app/base/interface_language.h"
#include "app/base/qt_conversions.h"
#include "app/controls/capitals_edit.h"
#include "app/controls/color_panel.h"
#include "app/controls/picture_view.h"
#include "app/forms/main1.h"
#include "app/forms/tray1.h"
#include "config/stored_controls.h"
#include "render/repeated_sharpen.h"
#include "render/rotation_snap.h"
#include "render/typed_size.h"
#include "shell/workbench_texts.h"
#include "ui_main1.h"

namespace grabwell {

namespace {

// The eight check boxes that each switch one effect.
constexpr const char* kEffectCheckBoxes[] = {"CheckBox1",  "CheckBox2",  "CheckBox3",  "CheckBox14",
                                             "CheckBox4",  "CheckBox15", "CheckBox10", "CheckBox11"};

// The nine scroll bars and the caption label whose click resets each.
struct BarAndLabel {
    const char* bar;
    const char* label;
};
constexpr BarAndLabel kScrollBars[] = {{"ScrollBar1", "Label1"},  {"ScrollBar2", "Label2"},  {"ScrollBar3", "Label9"},
                                       {"ScrollBar6", "Label10"}, {"ScrollBar7", "Label11"}, {"ScrollBar5", "Label12"},
                                       {"ScrollBar4", "Label4"},  {"ScrollBar9", "Label14"}, {"ScrollBar8", "Label6"}};

// The colour dialog's sixteen custom colours, 0x00BBGGRR like every colour of the panel.
constexpr TColor kCustomColours[16] = {0xEEEEEE, 0xDDDDEE, 0xDDEEDD, 0xEEDDDD, 0xDDDDDD, 0x99EEEE, 0xEEEEAA, 0xAAAAEE,
                                       0xE0E0E0, 0xD0D0D0, 0xC0C0C0, 0xB0B0B0, 0xA0A0A0, 0x909090, 0x808080, 0x707070};

// A wheel turn over a scroll bar has no end of its own: the render follows once it has stopped.
constexpr int kWheelSettleMs = 250;

// The scroll bar's position as designed (0, or 100 for the resize bar).
int designedPosition(const QScrollBar* bar) {
    for (const StoredControl& c : StoredControls())
        if (bar->objectName() == QLatin1String(c.control)) return c.designed;
    return 0;
}

bool endsScrollGesture(const QKeyEvent* key) {
    if (key->isAutoRepeat()) return false;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

bool isLeftClickRelease(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    return mouse->button() == Qt::LeftButton && widget && widget->rect().contains(mouse->position().toPoint());
}

}  // namespace

void TMain1::ConnectPictureOptions() {
    wheelRender_ = new QTimer(this);
    wheelRender_->setSingleShot(true);
    wheelRender_->setInterval(kWheelSettleMs);
    connect(wheelRender_, &QTimer::timeout, this, Guarded([this] { RenderTurnAware(); }));

    for (const char* name : kEffectCheckBoxes) findChild<QCheckBox*>(QLatin1String(name))->installEventFilter(this);
    for (const BarAndLabel& b : kScrollBars) {
        QScrollBar* bar = findChild<QScrollBar*>(QLatin1String(b.bar));
        bar->installEventFilter(this);
        findChild<QLabel*>(QLatin1String(b.label))->installEventFilter(this);
        // The value display follows the user's scrolling, not positions set by the program.
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, bar](int) { ui_->StaticText1->setText(QString::number(bar->sliderPosition())); });
        connect(bar, &QAbstractSlider::valueChanged, bar, [bar](int v) { bar->setToolTip(QString::number(v)); });
    }
    for (QWidget* panel : {ui_->Panel2, ui_->Panel3, ui_->Panel4}) panel->installEventFilter(this);

    connect(ui_->Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(ui_->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(ui_->Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(ui_->ComboBox1, &QComboBox::activated, this, Guarded([this] { RenderPlain(); }));
    // The resize boxes take their text in capitals.
    for (QLineEdit* edit : {ui_->Edit1, ui_->Edit2}) TypeInCapitals(edit);
    for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, ToQColor(kCustomColours[i]));
}

// The mouse and key events of the panel's controls, seen before the controls handle them.
void TMain1::PictureOptionsEvent(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (qobject_cast<QCheckBox*>(watched)) {
        if (type == QEvent::MouseButtonRelease) RenderTurnAwareLater();
    } else if (qobject_cast<QScrollBar*>(watched)) {
        // The end of a scroll gesture: the button or the key let go.
        if (type == QEvent::MouseButtonRelease ||
            (type == QEvent::KeyRelease && endsScrollGesture(static_cast<QKeyEvent*>(event))))
            RenderTurnAwareLater();
        if (type == QEvent::Wheel) wheelRender_->start();
    } else if (isLeftClickRelease(watched, event)) {
        for (const BarAndLabel& b : kScrollBars)
            if (watched->objectName() == QLatin1String(b.label)) return RunGuarded([&] { LabelClick(b.bar); });
        for (QWidget* panel : {ui_->Panel2, ui_->Panel3, ui_->Panel4})
            if (watched == panel) return RunGuarded([&] { PanelClick(panel); });
    }
}

// After the control has handled the event itself: a check box has toggled, a scroll bar has
// taken its last position.
void TMain1::RenderTurnAwareLater() {
    QTimer::singleShot(0, this, Guarded([this] { RenderTurnAware(); }));
}

// ---- the render sizes ----------------------------------------------------------------------------

void TMain1::RenderTurnAware() {
    const Size s = TurnAwareSize(ui_->ScrollBar9->value(), controller_.SourcePictureSize());
    RenderPicture(false, s.width, s.height);
}

void TMain1::RenderPlain() {
    const Size s = controller_.SourcePictureSize();
    RenderPicture(false, s.width, s.height);
}

// ---- the controls' events --------------------------------------------------------------------------

void TMain1::LabelClick(const char* barName) {
    QScrollBar* bar = findChild<QScrollBar*>(QLatin1String(barName));
    bar->setValue(designedPosition(bar));
    RenderPlain();
}

void TMain1::Button2Click() {
    for (const BarAndLabel& b : kScrollBars) {
        QScrollBar* bar = findChild<QScrollBar*>(QLatin1String(b.bar));
        bar->setValue(designedPosition(bar));
    }
    ui_->StaticText1->setText(QStringLiteral("0"));
    RenderPlain();
}

void TMain1::Button1Click() {
    const auto side = [](QLineEdit* edit, ValueRange range, int displayed) {
        const auto typed = ParseTypedSide(edit->text().toStdString(), range);
        if (!typed) edit->setText(QString::number(displayed));
        return typed.value_or(displayed);
    };
    const int width = side(ui_->Edit1, kTypedWidthRange, DisplayedPicture().width());
    const int height = side(ui_->Edit2, kTypedHeightRange, DisplayedPicture().height());
    RenderPicture(true, width, height);
    update();
    repaint();
}

void TMain1::Button3Click() {
    {
        BusyCursor busy;
        SharpenDisplayedPicture(ui_->Image1->Picture());
    }
    ui_->Image1->PictureChanged();
    ui_->Image1->repaint();
}

void TMain1::PanelClick(QWidget* panel) {
    QColorDialog ColorDialog1(ToQColor(PanelColor(panel)), this);
    ColorDialog1.setObjectName(QStringLiteral("ColorDialog1"));
    ColorDialog1.setOption(QColorDialog::DontUseNativeDialog);
    if (ColorDialog1.exec() != QDialog::Accepted) return;
    SetPanelColor(panel, ToTColor(ColorDialog1.selectedColor()));
    // The frame colour shows at once; the swap colours at the next render.
    if (panel == ui_->Panel4) RenderPlain();
}

void TMain1::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers modifiers, QPoint pos) {
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const TColor under = DisplayedPicture().pixel(pos.x(), pos.y());
    if (held == Qt::ControlModifier) {
        // Ctrl-clicks fill the first and the second swap colour in turn.
        pickFirstSwapColour_ = !pickFirstSwapColour_;
        SetPanelColor(pickFirstSwapColour_ ? ui_->Panel2 : ui_->Panel3, under);
        return;
    }
    if (held == Qt::ShiftModifier) {
        SetPanelColor(ui_->Panel4, under);
        return;
    }
    const bool hide = ui_->PageControl1->isVisible();
    ui_->PageControl1->setVisible(!hide);
    PlaceAnchored();
    ui_->Image1->setToolTip(Translated(PictureViewHint(!hide)));
}

}  // namespace grabwell
