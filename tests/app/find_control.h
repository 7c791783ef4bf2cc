#pragma once
// Tests reach a window's controls the way the windows name them: by objectName.
#include <stdexcept>
#include <string>

#include <QObject>

namespace grabwell::testing {

// A window's control (or any other child object) by its name; a missing one fails the test.
template <class T>
T* Find(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        throw std::runtime_error(std::string("no ") + name + " in " + window.objectName().toStdString());
    return found;
}

}  // namespace grabwell::testing
