#pragma once
// TInfo1: the message popup for results that need no answer. It stays on top, pushes itself to
// the front every 300 ms while shown and closes after its seconds or on Esc.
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
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate();
    void BringToFront();

    std::unique_ptr<Ui::TInfo1> ui_;
    QTimer* Timer1 = nullptr;  // closes the popup
    QTimer* Timer2 = nullptr;  // keeps it in front
};

}  // namespace grabwell
