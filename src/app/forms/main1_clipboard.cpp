// The workbench's clipboard: a copy serves the displayed picture to every program as PNG and as a
// bitmap file in the picture's own depth; a paste takes a picture of any of five types as the new
// source picture and renders it.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

#include "app/base/bitmap_image.h"
#include "app/base/command_guard.h"
#include "app/forms/main1.h"
#include "app/forms/tray1.h"
#include "files/clipboard_picture.h"
#include "ui_main1.h"

namespace grabwell {

namespace {

QString noPictureText() { return QCoreApplication::translate("TMain1", "      剪贴板中没有图片！            "); }

// The copied picture, encoded only when a program asks for a type (once per type): after every
// rendering with auto-copy on, nothing is encoded until someone pastes.
class PictureMimeData : public QMimeData {
public:
    explicit PictureMimeData(Bitmap picture) : picture_(std::move(picture)) {}

    QStringList formats() const override {
        QStringList out;
        for (std::string_view type : CopiedPictureTypes())
            out << QString::fromLatin1(type.data(), qsizetype(type.size()));
        return out;
    }
    bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override {
        // Qt's own image for readers in this program (QClipboard::image()); it is not offered
        // to other programs, which read one of the picture files.
        if (mimeType == QLatin1String("application/x-qt-image")) return BitmapToImage(picture_);
        if (!hasFormat(mimeType)) return {};
        auto cached = encoded_.find(mimeType);
        if (cached == encoded_.end()) {
            // Called from the window system's request: an error must not leave here.
            QByteArray bytes;
            try {
                const std::vector<std::uint8_t> data = EncodeClipboardPicture(mimeType.toStdString(), picture_);
                bytes = QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
            } catch (const std::exception& e) {
                qWarning("the copied picture can not be served as %s: %s", qPrintable(mimeType), e.what());
            }
            cached = encoded_.emplace(mimeType, bytes).first;
        }
        return cached->second;
    }

private:
    Bitmap picture_;
    mutable std::map<QString, QByteArray> encoded_;
};

}  // namespace

void TMain1::CopyToClipboard(bool onlyIfAutoCopy) {
    if (onlyIfAutoCopy && !ui_->AutocopytoClipboard1->isChecked()) return;
    // Nothing is shown yet: an empty picture would be offered and never delivered.
    if (DisplayedPicture().empty()) return;
    QApplication::clipboard()->setMimeData(new PictureMimeData(DisplayedPicture()));
}

void TMain1::PasteFromClipboard() {
    QWidget* parent = isVisible() ? this : nullptr;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    std::vector<std::string> offered;
    if (data)
        for (const QString& f : data->formats()) offered.push_back(f.toStdString());
    const std::optional<std::string_view> type = ChoosePastedType(offered);
    if (!type) {
        QApplication::beep();
        ShowBox(BoxKind::Information, parent, noPictureText());
        return;
    }
    const QByteArray bytes = data->data(QString::fromLatin1(type->data(), qsizetype(type->size())));
    Bitmap picture;
    try {
        picture = DecodeClipboardPicture(
            *type, {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    } catch (const ClipboardPictureError& e) {
        // The source picture stays as it was.
        ShowBox(BoxKind::Error, parent, QString::fromUtf8(e.what()));
        return;
    }
    const int width = picture.width(), height = picture.height();
    controller_.SetSourcePicture(std::move(picture));
    RenderPicture(false, width, height);
}

}  // namespace grabwell
