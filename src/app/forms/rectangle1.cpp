#include "app/forms/rectangle1.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include "app/base/qt_conversions.h"
#include "app/forms/overlay_query.h"
#include "capture/custom_size.h"
#include "config/settings_state.h"

namespace grabwell {

namespace {

// The four one-pixel edges of a band, which cover its dots.
std::vector<Rect> edgesOf(const Rect& r) {
    return {{r.left, r.top, r.right, r.top + 1},
            {r.left, r.bottom - 1, r.right, r.bottom},
            {r.left, r.top, r.left + 1, r.bottom},
            {r.right - 1, r.top, r.right, r.bottom}};
}

}  // namespace

TRectangle1::TRectangle1(ScreenSource& screen, RectangleMemory& memory, SettingsState& settings,
                         const Rect& captureBounds, QWidget* parent)
    : FrozenDesktop(screen, parent),
      memory_(memory),
      settings_(settings),
      captureBounds_(captureBounds),
      selection_(memory) {
    setObjectName(QStringLiteral("Rectangle1"));
    setCursor(Qt::CrossCursor);
    setToolTip(QCoreApplication::translate("TRectangle1", "右击定义矩形"));
    setAttribute(Qt::WA_AlwaysShowToolTips);

    StaticText1 = MakeLabel("StaticText1");
    StaticText1->hide();

    // Every overlay starts with R2 ticked, whatever fixed size the run has; the size carries over.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto* group = new QActionGroup(PopupMenu1);
    auto item = [&](const char* name, const QString& caption, bool radio) {
        QAction* a = PopupMenu1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (radio) {
            a->setCheckable(true);
            group->addAction(a);
        }
        return a;
    };
    R1 = item("R1", QCoreApplication::translate("TRectangle1", "矩形 16 x 16 ( 小图标 )"), true);
    R2 = item("R2", QCoreApplication::translate("TRectangle1", "矩形 32 x 32 ( 普通图标 )"), true);
    R3 = item("R3", QCoreApplication::translate("TRectangle1", "自定义矩形"), true);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    R4 = item("R4", ToQString(LastDefinedCaption(settings_.CustomW, settings_.CustomH)), false);
    R2->setChecked(true);
    ticked_ = R2;
    connect(R1, &QAction::triggered, this, [this] { R1Click(); });
    connect(R2, &QAction::triggered, this, [this] { R2Click(); });
    connect(R3, &QAction::triggered, this, [this] { R3Click(); });
    connect(R4, &QAction::triggered, this, [this] { R4Click(); });
}

TRectangle1::~TRectangle1() = default;

void TRectangle1::mousePressEvent(QMouseEvent* event) {
    if (asking_) return;
    FormMouseDown(event->button(), PixelAt(event->position()), event->globalPosition().toPoint());
}

void TRectangle1::mouseMoveEvent(QMouseEvent* event) {
    if (asking_) return;
    FormMouseMove(event->buttons(), event->modifiers(), PixelAt(event->position()));
}

void TRectangle1::mouseReleaseEvent(QMouseEvent*) {
    if (!asking_) FormMouseUp();
}

void TRectangle1::FormMouseDown(Qt::MouseButton button, Point at, const QPoint& onScreen) {
    setToolTip(QString());
    QToolTip::hideText();
    if (button == Qt::LeftButton) {
        selection_.PressLeft(at);
        ShowSelection();
        return;
    }
    selection_.PressOther(at);
    ShowSelection();
    if (button != Qt::RightButton) return;
    // The menu takes this button's release and, while open, the keyboard; the overlay stays open
    // after it, in the fixed size.
    ReleaseKeys();
    PopupMenu1->exec(onScreen);
    selection_.EnterFixedSizeMode();
    TakeKeys();
}

void TRectangle1::FormMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, Point at) {
    if (buttons != Qt::LeftButton || (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) return;
    selection_.DragTo(at);
    ShowSelection();
}

void TRectangle1::FormMouseUp() {
    selection_.Release();
    ShowSelection();  // the band goes before anything is grabbed
    accept();
}

void TRectangle1::ShowSelection() {
    const std::optional<Rect> band = selection_.Band();
    if (band != drawnBand_) {
        // Inverting is its own undoing: the old band goes by drawing it again.
        if (drawnBand_) InvertPixels(BandDots(*drawnBand_), edgesOf(*drawnBand_));
        if (band) InvertPixels(BandDots(*band), edgesOf(*band));
        drawnBand_ = band;
    }
    if (const auto label = selection_.Label()) {
        StaticText1->setText(ToQString(label->text));
        StaticText1->move(PlaceOf(label->position));
        StaticText1->show();
    }
}

void TRectangle1::R1Click() {
    memory_.FixedWidth = memory_.FixedHeight = 16;
    ticked_ = R1;
}

void TRectangle1::R2Click() {
    memory_.FixedWidth = memory_.FixedHeight = 32;
    ticked_ = R2;
}

void TRectangle1::R3Click() {
    auto ask = [this](const SizeQuestion& q, const std::string& text) -> std::optional<std::string> {
        const auto answer = AskInsideOverlay(this, ToQString(q.caption), ToQString(q.prompt), ToQString(text));
        if (!answer) return std::nullopt;
        return ToStdString(*answer);
    };
    // The overlay takes no mouse input while a query is open.
    asking_ = true;
    // R3 is ticked only once a width and a height were both accepted.
    if (AskCustomSize(ask, captureBounds_, memory_, settings_.CustomW, settings_.CustomH)) ticked_ = R3;
    asking_ = false;
    ticked_->setChecked(true);
}

void TRectangle1::R4Click() {
    memory_.FixedWidth = settings_.CustomW;
    memory_.FixedHeight = settings_.CustomH;
}

}  // namespace grabwell
