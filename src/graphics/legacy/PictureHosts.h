// What lower layers need of the drawing layer's pictures: picture fields make, scale and draw
// stored pictures (cLegacyImage), and wrapping image data into a picture turns any format the
// decoder reads into PNG. InstallGraphicsHosts installs both.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/platform/UZOVUtils.h"
#include "database/objfield/IPictureHost.h"

namespace ZOV {

// Image data of any format the decoder reads, as PNG bytes; false when it reads none.
bool ImageDataToPNG(const char* data, ULong size, std::vector<char>& png);

class cLegacyPictureHost : public IPictureHost {
public:
    cObj* NewPicture() override;
    bool IsPicture(const cObj* object) override;
    cObj* CopyScaledToFit(const cObj* picture, Long maxWidth, Long maxHeight, bool keepProportions) override;
    Rect Destination(const cObj* picture, const Rect& r, ULong options) override;
    void SaveTextState(DrawingContext& context) override;
    void RestoreTextState(DrawingContext& context) override;
    void ClipToRect(DrawingContext& context, const Rect& r) override;
    void DrawPicture(DrawingContext& context, const cObj* picture, const Rect& r, ULong options) override;
};

class cImageToPNGHost : public IImageToPNGHost {
public:
    bool ImageToPNG(const char* data, Long size, std::vector<char>& png) override;
};

}  // namespace ZOV
