#pragma once
// TInfo1: the message popup for results that need no answer. It stays on top, pushes itself to
// the front every 300 ms while shown and closes after its seconds or on Esc. A message that comes
// while one of our menus is open waits until the menu closes: showing a window closes Qt's open
// menus, and the tray's menu would vanish under the user's pointer when an auto-save tick ends.
#include <memory>

#include <QTimer>
#include <QWidget>

namespace Ui { class TInfo1; }

namespace grabwell {

class TInfo1 : public QWidget {
    Q_OBJECT
public:
    explicit TInfo1(QWidget* parent = nullptr);
    ~TInfo1() override;

    // Shows the text (carriage returns break lines) for the given whole seconds; returns at once.
    void ShowMessagePopup(const QString& text, int seconds);
    QString Text() const;

public slots:
    void Timer1Timer();
    void Timer2Timer();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate();
    void BringToFront();
    void ShowOnceNoMenuIsOpen(int seconds);
    void Show(int seconds);

    QWidget* waitingFor_ = nullptr;  // the open menu a message waits for
    int waitingSeconds_ = 0;
    std::unique_ptr<Ui::TInfo1> ui_;
    QTimer* Timer1 = nullptr;  // closes the popup
    QTimer* Timer2 = nullptr;  // keeps it in front
};

}  // namespace grabwell
