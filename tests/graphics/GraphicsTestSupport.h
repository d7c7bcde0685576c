// Shared by the drawing tests: a bitmap to draw into and read back, and a host whose bundle
// holds the resources a test puts in it.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mem/cHdl.h"
#include "graphics/cairo/detail/CairoBridge.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"

namespace ZOV::test {

struct Pixel {
    int b, g, r, a;
};

// A bitmap context over (0, 0, width, height), begun.
class Canvas {
public:
    Canvas(float width, float height) : mContext(Rectangle(0, 0, width, height), nullptr) {
        mContext.beginDrawing();
    }
    explicit Canvas(const Rectangle& bounds) : mContext(bounds, nullptr) { mContext.beginDrawing(); }

    BitmapQuartzDrawingContext& ctx() { return mContext; }
    cairo_t* cairo() { return CairoOf(mContext.osContext()); }

    Pixel at(int x, int y) {
        cImage* image = mContext.copyDrawnImage();
        unsigned char p[4];
        static_cast<cQuartzImage*>(image)->pixelAt(x, y, p);
        DISP_Obj(image);
        return {p[0], p[1], p[2], p[3]};
    }
    bool painted(int x, int y) { return at(x, y).a > 0; }
    // The columns of a row (or rows of a column) with any alpha.
    std::vector<int> paintedInRow(int y, int width) {
        std::vector<int> xs;
        for (int x = 0; x < width; ++x)
            if (painted(x, y)) xs.push_back(x);
        return xs;
    }

private:
    BitmapQuartzDrawingContext mContext;
};

// Saves what the context drew as graphics-drawings/<name>.png in the folder the tests run in
// (under the build tree), for a person to look at.
inline void SaveDrawing(BitmapQuartzDrawingContext& ctx, const std::string& name) {
    std::filesystem::create_directories("graphics-drawings");
    cImage* image = ctx.copyDrawnImage();
    char* png = image ? image->writeToDataObject() : nullptr;
    if (png) {
        std::ofstream out("graphics-drawings/" + name + ".png", std::ios::binary);
        out.write(png, HDL_SIZE(png));
    }
    DISP_HDL(png);
    DISP_Obj(image);
}

inline bool Near(int value, int expected, int tolerance = 3) {
    return value >= expected - tolerance && value <= expected + tolerance;
}

// Bundle resources by name; installed while it exists.
class TestHost : public cDefaultGraphicsHost {
public:
    TestHost() { GraphicsHost_Set(this); }
    ~TestHost() override { GraphicsHost_Set(nullptr); }

    void add(const std::string& name, const std::vector<unsigned char>& bytes) { mResources[name] = bytes; }
    char* bundleResource(const std::string& name) override {
        ++mRequests[name];
        auto it = mResources.find(name);
        if (it == mResources.end()) return nullptr;
        return DATA_TO_HDL(reinterpret_cast<const char*>(it->second.data()), 0, Long(it->second.size()));
    }
    int requests(const std::string& name) { return mRequests[name]; }
    std::string applicationName() override { return "DrawTests"; }
    void systemColor(SystemColor which, float rgba[4]) override {
        cDefaultGraphicsHost::systemColor(which, rgba);
        if (which == SystemColor::highlight) rgba[0] = highlightRed;
    }

    float highlightRed = 0.25f;

private:
    std::map<std::string, std::vector<unsigned char>> mResources;
    std::map<std::string, int> mRequests;
};

// An 8 x 8 PNG whose cells are black where rows[y] has bit (7 - x) set, white elsewhere.
inline std::vector<unsigned char> PatternPNG(const unsigned char rows[8]) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            reinterpret_cast<uint32_t*>(data + y * stride)[x] =
                (rows[y] >> (7 - x)) & 1 ? 0x000000 : 0xFFFFFF;
    cairo_surface_mark_dirty(s);
    std::vector<unsigned char> png;
    EncodePNG(s, &png);
    cairo_surface_destroy(s);
    return png;
}

}  // namespace ZOV::test
