#pragma once
// TAboutBox1: product name, version, notices and two links (e-mail and home page), opened
// through the desktop's handler for them.
#include <functional>
#include <memory>

#include <QDialog>
#include <QUrl>

namespace Ui { class TAboutBox1; }

namespace grabwell {

class TAboutBox1 : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox1(QWidget* parent = nullptr);
    ~TAboutBox1() override;

    // How a link is opened; false when the desktop could not open it. Tests replace it.
    std::function<bool(const QUrl&)> OpenUrl;
    // The failure message shown last (for tests; the user sees it in a message box).
    std::function<void(const QString&)> ShowFailure;

public slots:
    void Label7Click();
    void Label12Click();
    void OKButtonClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenLink(const QUrl& url, const QString& failure);

    std::unique_ptr<Ui::TAboutBox1> ui_;
};

}  // namespace grabwell
