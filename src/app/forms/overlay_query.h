#pragma once
// An input query drawn inside an overlay: caption, prompt, a text field, OK and Cancel. A window of
// its own would open under the overlay, which lies above every window the window manager places;
// drawn inside, it is on top and takes the keyboard from the overlay while it is open.
#include <optional>

#include <QString>

class QWidget;

namespace grabwell {

// Shows the query in the middle of the overlay's monitor under the pointer and waits for an
// answer: the text, or nullopt for Cancel and Esc.
std::optional<QString> AskInsideOverlay(QWidget* overlay, const QString& caption, const QString& prompt,
                                        const QString& text);

}  // namespace grabwell
