#include "app/forms/overlay_query.h"

#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace grabwell {

std::optional<QString> AskInsideOverlay(QWidget* overlay, const QString& caption, const QString& prompt,
                                        const QString& text) {
    QDialog query(overlay);
    query.setWindowFlags(Qt::Widget);  // a panel inside the overlay, not a window
    query.setObjectName(QStringLiteral("InputQuery"));
    query.setWindowTitle(caption);
    query.setAutoFillBackground(true);
    auto* frame = new QVBoxLayout(&query);
    frame->setContentsMargins(1, 1, 1, 8);

    auto* title = new QLabel(caption, &query);
    title->setObjectName(QStringLiteral("Caption"));
    title->setBackgroundRole(QPalette::Highlight);
    title->setForegroundRole(QPalette::HighlightedText);
    title->setAutoFillBackground(true);
    title->setContentsMargins(6, 3, 6, 3);
    frame->addWidget(title);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    auto* label = new QLabel(prompt, &query);
    label->setObjectName(QStringLiteral("Prompt"));
    auto* field = new QLineEdit(text, &query);
    field->setObjectName(QStringLiteral("Value"));
    field->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &query);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &query, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &query, &QDialog::reject);
    body->addWidget(label);
    body->addWidget(field);
    body->addWidget(buttons);
    frame->addLayout(body);

    query.adjustSize();
    query.resize(std::max(query.width(), 300), query.height());
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    const QPoint centre = overlay->mapFromGlobal(screen ? screen->geometry().center() : overlay->geometry().center());
    query.move(centre - query.rect().center());

    // The text field takes the keys; Return and Esc reach the query through it.
    QWidget* keys = QWidget::keyboardGrabber();
    field->setFocus();
    field->grabKeyboard();
    const int result = query.exec();
    field->releaseKeyboard();
    if (keys) keys->grabKeyboard();
    if (result != QDialog::Accepted) return std::nullopt;
    return field->text();
}

}  // namespace grabwell
