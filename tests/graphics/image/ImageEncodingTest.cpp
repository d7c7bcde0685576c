/*
 * Checks where an image lands in a target rectangle, in which format it is exported and that
 * cloning shares the object. Each test starts from an image drawn on a temporary canvas and held
 * by a RetainPointer, while exported blocks belong to the test and go back through DISP_HDL.
 */
#include <gtest/gtest.h>

#include "core/clip/IPasteboard.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/UZOVUtils.h"
#include "graphics/GraphicsTestSupport.h"
#include "graphics/color/cColor.h"

using namespace ZOV;
using namespace ZOV::test;

namespace {

RetainPointer<cQuartzImage> DrawnImage(float w, float h) {
    Canvas canvas{w, h};
    canvas.ctx().setColor(cColor::green);
    canvas.ctx().fillRectangle(Rectangle(0, 0, w, h));
    return RetainPointer<cQuartzImage>::Adopt(static_cast<cQuartzImage*>(canvas.ctx().copyDrawnImage()));
}

TEST(ImageDestination, PlacesBySizeAndOptions) {
    struct Case {
        float w, h;
        unsigned options;
        Rectangle expected;
    } cases[] = {
        {200, 100, 5, Rectangle(0, 25, 100, 75)}, {200, 100, 1, Rectangle(0, 25, 100, 75)},
        {50, 25, 1, Rectangle(-50, 0, 150, 100)}, {50, 25, 5, Rectangle(25, 37.5f, 75, 62.5f)},
        {50, 25, 0, Rectangle(0, 0, 100, 100)},   {50, 25, 6, Rectangle(25, 37.5f, 75, 62.5f)},
    };
    // Option 1 shrinks 200 x 100 by 0.5 to a centred 100 x 50, but enlarges 50 x 25 by 4 to 200 x
    // 100, which overhangs the target by 50 on the left and right. Option 5 shrinks alike yet
    // leaves the small image at its own size, and option 0 stretches it to the target.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " options " << c.options);
        auto image = DrawnImage(c.w, c.h);
        EXPECT_EQ(image->destinationForRectangleAndOptions(Rectangle(0, 0, 100, 100), c.options), c.expected);
    }
}

TEST(ImageEncoding, PNGUnlessJPEGAsked) {
    auto image = DrawnImage(16, 8);
    char* png = image->writeToDataObject();
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(std::string(png, 4), "\x89PNG");
    DISP_HDL(png);
    // The properties stay with the image, so they also decide the pasteboard flavour below.
    image->setExportProperties({UZOVUtils::kTypeJPEG, 0.8});
    char* jpeg = image->writeToDataObject();
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ((unsigned char)jpeg[0], 0xFF);
    EXPECT_EQ((unsigned char)jpeg[1], 0xD8);
    DISP_HDL(jpeg);

    cMemPasteboard pb;
    image->sendToPasteboard(&pb);
    ASSERT_EQ(pb.itemCount(), 1);
    EXPECT_EQ(pb.itemFlavours(1), std::vector<std::string>{"image/jpeg"});
}

TEST(ImageEncoding, CloneIsTheSameObject) {
    auto image = DrawnImage(4, 4);
    const Long count = image->retainCount();
    // Clone adds a reference to the same object, and DISP_Obj gives that one back.
    cObj* clone = image->Clone();
    EXPECT_EQ(clone, image.get());
    EXPECT_EQ(image->retainCount(), count + 1);
    DISP_Obj(clone);
}

}  // namespace
