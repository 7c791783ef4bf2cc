#pragma once
// Base of the parts of a GIF: each knows the image it belongs to.
namespace grabwell {

class TGIFImage;

class TGIFItem {
public:
    explicit TGIFItem(TGIFImage* image) : image_(image) {}
    TGIFImage* Image() const { return image_; }

private:
    TGIFImage* image_;
};

}  // namespace grabwell
