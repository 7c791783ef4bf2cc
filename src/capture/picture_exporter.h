#pragma once
// The displayed picture, made from the source picture with the picture options, and where it
// goes: a numbered file, the clipboard, the printer. The workbench implements it; it owns the
// displayed picture and the picture options.
namespace grabwell {

class PictureExporter {
public:
    virtual int RotationPosition() const = 0;  // the rotation option, -180..180
    // Renders the source picture into the displayed picture (at the given size when explicit).
    virtual void RenderPicture(bool explicitSize, int width, int height) = 0;
    // Finds the first free numbered name and writes the displayed picture there. The writer
    // reports its own failures; anything else it throws is reported by the dispatcher.
    virtual void SaveNextNumberedFile() = 0;
    virtual void CopyToClipboard(bool onlyIfAutoCopy) = 0;
    virtual void Print() = 0;  // the print button's command; it never shows the workbench

protected:
    ~PictureExporter() = default;
};

}  // namespace grabwell
