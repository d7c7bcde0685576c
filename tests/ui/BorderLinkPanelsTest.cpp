/*
 * Drives the border and link panel controllers inside dialogs and checks what they store, show
 * again and draw. BorderPanel and LinkPanel each open a PanelDialog whose callback prepares the
 * controller; a test then sets a control by hand, calls the matching handler and reads both the
 * data and the control. The border controller works on its own mItemBorder, while the link
 * controller writes through a pointer into the fixture's style. Data changed directly reaches the
 * controls through ValidateHelperParent. Drawing goes to a PanelContext, whose recorded operations
 * are counted and measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PanelTestSupport.h"
#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/except/cZOVException.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "document/links/cLinkStyle.h"
#include "ui/control/cArrowPopUp.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/panel/cCommonBorder.h"
#include "ui/panel/cCommonLink.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;
using uitest::PanelContext;
using uitest::PanelDialog;
using uitest::Send;
using B = cCommonBorderHelper;
using L = cCommonLinkHelper;

namespace {

// The border panel of the shipped layout, loaded with the border by its owner.
struct BorderPanel {
    explicit BorderPanel(const rItemBorder& b)
        : border(b), dialog("commonborder", [this](cPaneHelper* h) {
              auto* helper = dynamic_cast<B*>(h);
              // ASSERT_NE leaves just this lambda, not the constructor or the test. The test would
              // run on with a failed panel, which is why some tests check helper() for null again.
              ASSERT_NE(helper, nullptr);
              helper->mItemBorder = border;
              // Assigning the record touches no control; this call brings the new values to them
              // and applies rules such as the one for shadow and transparency.
              helper->ValidateHelperParent();
          }) {}
    B* helper() const { return dialog.Helper<B>(); }
    template <class T>
    T* Find(ULong id) const {
        return dialog.Find<T>(id);
    }
    // Must stay declared before dialog: members are built in this order, and the callback handed
    // to dialog reads border through the captured this.
    rItemBorder border;
    PanelDialog dialog;
};

// Sizes are whole numbers, with the line in hundredths: 100 is drawn one unit wide, 33 as 0.33.
// The null mark on the colour means a transparent background.
rItemBorder Border(Int margin, Int line, Int radius, Int shadow) {
    rItemBorder b;
    b.backColor = rItemBorder::NullWhite();  // no background unless a test paints one
    b.backMargin = margin;
    b.lineSize = line;
    b.cornerRadius = radius;
    b.shadowSize = shadow;
    return b;
}

}  // namespace

// A shadow of 3 meets a background marked transparent. Showing the record clears the mark,
// switches the box off and disables it, but leaves yellow as the colour.
TEST(BorderPanel, AShadowRulesOutTransparencyAtEveryRedisplay) {
    rItemBorder b = Border(2, 100, 0, 3);
    b.backColor = cZOVColor::yellow;
    // The null mark lies beside the colour and does not replace it, so yellow can still be read
    // after the mark is taken away.
    b.backColor.SetNull(true);
    BorderPanel p(b);
    ASSERT_NE(p.helper(), nullptr);
    auto* box = p.Find<cCheckBox>(B::kTransparentCheckBox);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsEnabled());
    EXPECT_FALSE(p.helper()->mItemBorder.backColor.IsNull());
    EXPECT_EQ(box->GetControlValue(), cStandardControl::kValueOff);
    EXPECT_EQ(p.helper()->mItemBorder.backColor, cZOVColor::yellow) << "the colour itself stays";
    // Marks the record again without going through the box. The next ValidateHelperParent clears
    // it once more, so the rule does not depend on the first load.
    p.helper()->mItemBorder.backColor.SetNull(true);
    p.helper()->ValidateHelperParent();
    EXPECT_FALSE(p.helper()->mItemBorder.backColor.IsNull());
}

TEST(BorderPanel, TheTransparencyBoxMarksTheBackgroundAndGivesItsColourBack) {
    rItemBorder b = Border(2, 100, 0, 0);
    b.backColor = cZOVColor::green;
    BorderPanel p(b);
    auto* box = p.Find<cCheckBox>(B::kTransparentCheckBox);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsEnabled());
    EXPECT_EQ(box->GetControlValue(), cStandardControl::kValueOff);
    // Taken after loading, so that the difference at the end counts the two handled clicks and
    // nothing the dialog did while opening.
    const int before = p.dialog.owner->modified;
    // Setting the value does not run the controller; the handler is called by hand afterwards, as
    // it would be after a click that had turned the box on.
    box->SetControlValue(cStandardControl::kValueOn);
    EXPECT_TRUE(p.helper()->HandleCheckBoxClick(box, B::kTransparentCheckBox));
    EXPECT_TRUE(p.helper()->mItemBorder.backColor.IsNull());
    box->SetControlValue(cStandardControl::kValueOff);
    EXPECT_TRUE(p.helper()->HandleCheckBoxClick(box, B::kTransparentCheckBox));
    EXPECT_FALSE(p.helper()->mItemBorder.backColor.IsNull());
    // Green was hidden by the mark and not overwritten with white or an empty colour, so switching
    // the box off needs no second copy of it.
    EXPECT_EQ(p.helper()->mItemBorder.backColor, cZOVColor::green);
    EXPECT_EQ(p.dialog.owner->modified, before + 2);
}

TEST(BorderPanel, SpinBoxesStoreSizesWithinTheirRange) {
    BorderPanel p(Border(2, 100, 0, 0));
    struct Case {
        ULong id;
        Long typed;
        // A pointer to a member lets one loop check different fields of the record:
        // mItemBorder.*(c.field) reads cornerRadius, backMargin or shadowSize, as the row says.
        Int rItemBorder::*field;
        Int stored;
    } cases[] = {
        {B::kCornerRadiusSpin, 6, &rItemBorder::cornerRadius, 6},
        {B::kBackgroundSizeSpin, 4, &rItemBorder::backMargin, 4},
        {B::kShadowSizeSpin, 3, &rItemBorder::shadowSize, 3},
        {B::kCornerRadiusSpin, -5, &rItemBorder::cornerRadius, 0},
        // The layout's format holds the sizes within 0 to 99.
        {B::kBackgroundSizeSpin, 70000, &rItemBorder::backMargin, 99},
    };
    // One panel serves all rows, so each starts from what earlier rows stored. The radius goes
    // from 0 to 6 and, for the typed -5, back to 0; the margin goes from 2 to 4 and, for 70000, to
    // 99.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.typed);
        auto* spin = p.Find<cSpinBox>(c.id);
        ASSERT_NE(spin, nullptr);
        spin->SetInteger(c.typed);
        EXPECT_TRUE(p.helper()->HandleSpinBoxModified(spin, c.id));
        EXPECT_EQ(p.helper()->mItemBorder.*(c.field), c.stored);
        // The control must show the stored value and not the typed one: after 70000 it reads 99,
        // the same as the record.
        EXPECT_EQ(spin->GetInteger(), c.stored) << "re-displayed";
    }
}

// At 1:2 the 70 units would still take 35 of the 30 available; at 1:3 they take about 23, so a
// third is the first whole scale that fits.
TEST(BorderPanel, AnExampleTooHighIsDrawnAtAThirdWithItsScaleNote) {
    rItemBorder b = Border(5, 100, 6, 5);
    BorderPanel p(b);
    ASSERT_NE(p.helper(), nullptr);
    auto* example = p.Find<cCustomControl>(B::kExampleCustom);
    ASSERT_NE(example, nullptr);
    // ResizeFrameBy takes a difference, so subtracting the present height makes the frame 30 high
    // whatever height the layout gave it.
    example->ResizeFrameBy(0, 30 - example->GetFrameSize().height, false);
    PanelContext dc;
    // Text 49 high: box 49 + 1 + 2 * 5 = 60 and 10 of shadow, 70 in a frame of 30.
    dc.fixedMeasures = true;
    // With fixed measures the text stays 120 by 49 even when the font shrinks from 9 to 3. The
    // expected widths below therefore contain the full 120 and not a third of it.
    dc.width = 120;
    dc.height = 49;
    dc.ascent = 40;
    ASSERT_TRUE(p.dialog.Draw(example, dc));
    const auto texts = dc.Of("text");
    ASSERT_EQ(texts.size(), 2u);
    // The note is drawn before the sample, so the order of the recorded texts matters here as well
    // as their number.
    EXPECT_EQ(texts[0].text, "Scale 1:3");
    EXPECT_EQ(texts[1].text, "Sample");
    EXPECT_EQ(texts[1].font.size, 9 / 3);
    const auto fills = dc.Of("fill");
    // The frame, the shadow, the white box over it, and the background the shadow made opaque.
    ASSERT_EQ(fills.size(), 4u);
    // Index 2 is the white box, because the frame and the shadow are filled first. Its width is
    // checked with the margin already divided as a whole number, so 5 / 3 counts as 1 on each
    // side.
    const ZOV::Rectangle box = fills[2].rect;
    // Margin 5 / 3 = 1 around a 49 by 120 text: 1 + 120 + 1 + 1 wide.
    EXPECT_EQ(box.width(), 123.0f);
    // The shadow is shifted against the box by its scaled size, so the distance between the two
    // left edges gives the size that was really used.
    EXPECT_EQ(fills[1].rect.minX() - box.minX(), 1.0f) << "shadow 5 / 3 = 1";
    const auto strokes = dc.Of("stroke");
    ASSERT_EQ(strokes.size(), 1u);
    // The division is done on the stored hundredths and drops the rest: 100 / 3 is 33, which is
    // drawn as 0.33 and not as 0.3333.
    EXPECT_FLOAT_EQ(strokes[0].lineWidth, 0.33f) << "line 100 / 3 = 33 hundredths";
    // Scaling belongs to the drawing alone. Written back, it would leave a shadow of 1 in the
    // record after a mere redraw.
    EXPECT_EQ(p.helper()->mItemBorder.shadowSize, 5) << "the record keeps its sizes";
}

// A size of zero stays zero when scaled; it is not raised to a smallest visible size of one.
TEST(BorderPanel, WithoutShadowAndLineNeitherIsDrawnAtAnyScale) {
    BorderPanel p(Border(5, 0, 0, 0));
    auto* example = p.Find<cCustomControl>(B::kExampleCustom);
    example->ResizeFrameBy(0, 30 - example->GetFrameSize().height, false);
    PanelContext dc;
    dc.fixedMeasures = true;
    dc.width = 120;
    // The text and two margins of 5 make at least 69 + 10 = 79, too much for a frame of 30 at 1:2
    // but not at 1:3, so the scaled path is taken here too.
    dc.height = 69;
    dc.ascent = 50;
    ASSERT_TRUE(p.dialog.Draw(example, dc));
    EXPECT_EQ(dc.Of("text").at(0).text, "Scale 1:3");
    // The background from Border() is marked transparent, and with no shadow nothing makes it
    // opaque, so neither it nor a white box adds a fill.
    EXPECT_EQ(dc.Of("fill").size(), 1u) << "the frame only";
    EXPECT_TRUE(dc.Of("stroke").empty());
}

TEST(BorderPanel, AnEmptySampleTextBecomesDialogString12000AndStays) {
    BorderPanel p(Border(2, 100, 0, 0));
    // Loading leaves the text empty; the replacement is made during the first draw and is then
    // kept in mSampleText.
    EXPECT_EQ(p.helper()->mSampleText, L"");
    PanelContext dc;
    ASSERT_TRUE(p.dialog.Draw(p.Find<cCustomControl>(B::kExampleCustom), dc));
    EXPECT_EQ(p.helper()->mSampleText, L"Sample");
    EXPECT_EQ(dc.Of("text").at(0).text, "Sample");
    EXPECT_EQ(dc.Of("fill").size(), 1u) << "no shadow, no background";
    EXPECT_EQ(dc.Of("stroke").size(), 1u);
    p.helper()->mSampleText = L"Own";
    // A second context keeps the operations of the first draw out of the check, so index 0 is the
    // text of this draw. A text that is not empty is drawn as it stands.
    PanelContext again;
    p.dialog.Draw(p.Find<cCustomControl>(B::kExampleCustom), again);
    EXPECT_EQ(again.Of("text").at(0).text, "Own");
}

namespace {

// The application's resources replaced by a border layout without its example.
struct BorderWithoutExample {
    // Keeps the old application pointer before overwriting it, then builds a layout with the panes
    // the controller binds, apart from the example and the check box 100401023.
    BorderWithoutExample() {
        saved = wUApp;
        wUApp = &app;
        auto res = std::make_unique<cMemAppResources>();
        std::string layout = R"(<resource type="commonview" id="10040" version="1"><view>
            <paneinfo id="100401001"><framesize width="400" height="100"/></paneinfo>)";
        for (const char* popup : {"100401005", "100401014", "100401019"})
            layout += std::string("<colorpopup><paneinfo id=\"") + popup + "\"/></colorpopup>";
        layout += R"(<linesizepopup><paneinfo id="100401008"/></linesizepopup>)";
        for (const char* spin : {"100401011", "100401017", "100401022"})
            layout += std::string("<spinbox><paneinfo id=\"") + spin +
                      "\"><framesize width=\"60\"/></paneinfo></spinbox>";
        // The example's id is present but belongs to a push button. A lookup for a custom control
        // therefore finds nothing, just as if the id were absent.
        layout += R"(<pushbutton><paneinfo id="100401012"/></pushbutton></view></resource>)";
        res->AddResource(2003, 10040, layout.data(), Long(layout.size()));
        // The resources move into app, a member of this fixture, so they last as long as the
        // fixture does.
        app.UApp_Set_Resources(std::move(res));
    }
    // The destructor body runs before the members are destroyed, so wUApp points to the former
    // application again before app goes.
    ~BorderWithoutExample() { wUApp = saved; }
    cUApp* saved = nullptr;
    cUApp app;
};

}  // namespace

TEST(BorderPanel, ARequiredControlOfTheWrongClassEndsTheDialogsCreation) {
    // Must come before the dialog, which reads its layout from the application's resources while
    // it is being built.
    BorderWithoutExample resources;
    try {
        PanelDialog p("commonborder");
        // Reached just when the constructor returns normally. The controller's check has to throw
        // during creation, before a test could use a half-bound panel.
        FAIL() << "no exception";
    } catch (const cZOVException& e) {
        EXPECT_EQ(e.Message(), "cCommonBorderHelper::HandlePreSetup: mExampleCustom control is NULL");
        EXPECT_EQ(e.SourceName(), "UI/Framework/CommonBorder");
    }
}

namespace {

// The link panel of the shipped layout editing the style in place.
struct LinkPanel {
    // The callback hands over the style but does not call ValidateHelperParent; the tests still
    // find the style's values in the controls once the dialog has been built.
    explicit LinkPanel(Long arrowType = 0)
        : dialog("commonlink", [this, arrowType](cPaneHelper* h) {
              auto* helper = dynamic_cast<L*>(h);
              ASSERT_NE(helper, nullptr);
              // The controller edits this object directly, so a test sees each change in p.style
              // without copying anything back.
              helper->mLinkStyle = &style;
              helper->mArrowType = arrowType;
          }) {}
    L* helper() const { return dialog.Helper<L>(); }
    template <class T>
    T* Find(ULong id) const {
        return dialog.Find<T>(id);
    }
    // Declared before dialog, so it exists when the callback takes its address and is destroyed
    // after the dialog that holds a controller pointing to it.
    cLinkStyle style;
    PanelDialog dialog;
};

}  // namespace

TEST(LinkPanel, ALineSizeOfZeroIsStoredAsNilAndShownAsFour) {
    LinkPanel p;
    auto* size = p.Find<cLineSizePopUp>(L::kLineSizePopUp);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->GetLineSize(), p.style.mLineWidth);
    size->SetLineSize(0);
    p.helper()->HandleLineSizePopUpClick(size, L::kLineSizePopUp);
    // Zero is not kept as a width: the style gets the nil value, which the next display shows as
    // 4.
    EXPECT_EQ(p.style.mLineWidth, NilI);
    p.helper()->ValidateHelperParent();
    EXPECT_EQ(size->GetLineSize(), 4);
    // The border panel raises this count with each handled check box click; here the style has
    // changed and the count is still 0.
    EXPECT_EQ(p.dialog.owner->modified, 0) << "the link panel reports nothing";
}

TEST(LinkPanel, TheHeadlessItemDisablesTheLengthWhichShowsEightButKeepsTheStoredLength) {
    LinkPanel p;
    // Changed in the style directly, so ValidateHelperParent is needed before the spin box shows
    // 12.
    p.style.mArrowHead.length = 12;
    p.helper()->ValidateHelperParent();
    auto* arrow = p.Find<cArrowPopUp>(L::kArrowPopUp);
    auto* spin = p.Find<cSpinBox>(L::kArrowLengthSpin);
    ASSERT_TRUE(arrow && spin);
    EXPECT_TRUE(spin->IsEnabled());
    EXPECT_EQ(spin->GetInteger(), 12);
    // Item 1 is the choice without a head, and the handler stores the same number as the arrow
    // kind.
    arrow->SetControlValue(1);
    EXPECT_TRUE(p.helper()->HandleArrowPopUpClick(arrow, L::kArrowPopUp));
    EXPECT_EQ(p.style.mArrowKind, 1);
    // The handler disables the length at once; the 8 is checked after the next full display.
    EXPECT_FALSE(spin->IsEnabled());
    p.helper()->ValidateHelperParent();
    EXPECT_EQ(spin->GetInteger(), 8);
    EXPECT_FALSE(spin->IsEnabled());
    // The 8 is for display. Writing it to the style would lose the user's 12, which has to outlast
    // a spell without an arrow head.
    EXPECT_EQ(p.style.mArrowHead.length, 12);
}

TEST(LinkPanel, ALengthOfAHundredOrMoreBecomes99) {
    LinkPanel p;
    auto* spin = p.Find<cSpinBox>(L::kArrowLengthSpin);
    ASSERT_NE(spin, nullptr);
    // The rows stand on both sides of the upper limit: 100 is cut to 99, while 99 passes
    // unchanged. At the lower end -4 becomes 0, and 20 shows that a value in between is left as it
    // is.
    struct Case {
        Long typed, stored;
    } cases[] = {{150, 99}, {100, 99}, {99, 99}, {20, 20}, {-4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        spin->SetInteger(c.typed);
        EXPECT_TRUE(p.helper()->HandleSpinBoxModified(spin, L::kArrowLengthSpin));
        EXPECT_EQ(p.style.mArrowHead.length, c.stored);
        EXPECT_EQ(spin->GetInteger(), c.stored);
    }
}

TEST(LinkPanel, ShapeButtonsActAsOneChoice) {
    LinkPanel p;
    // A new style starts with the first shape, so that button is on before any click and has to be
    // turned off below.
    EXPECT_EQ(p.Find<cPushButton>(L::kShape1Button)->GetControlValue(), cStandardControl::kValueOn);
    auto* third = p.Find<cPushButton>(L::kShape3Button);
    ASSERT_NE(third, nullptr);
    // The click is sent as a message to the button and not passed straight to a handler, so the
    // way from the control to the controller is tested too.
    EXPECT_TRUE(Send(third, kMsgClick));
    EXPECT_EQ(p.style.mShape, 3);
    EXPECT_EQ(third->GetControlValue(), cStandardControl::kValueOn);
    EXPECT_EQ(p.Find<cPushButton>(L::kShape1Button)->GetControlValue(), cStandardControl::kValueOff);
    EXPECT_EQ(p.Find<cPushButton>(L::kShape2Button)->GetControlValue(), cStandardControl::kValueOff);
}

TEST(LinkPanel, PatternsOfZeroAndTheColoursReachTheStyleAndThePopUps) {
    LinkPanel p;
    auto* line = p.Find<cPatternPopUp>(L::kLinePatternPopUp);
    auto* fill = p.Find<cPatternPopUp>(L::kFillPatternPopUp);
    ASSERT_TRUE(line && fill);
    line->SetPatID(0);
    p.helper()->HandlePatternPopUpClick(line, L::kLinePatternPopUp);
    EXPECT_EQ(p.style.mLinePattern, NilI);
    fill->SetPatID(0);
    p.helper()->HandlePatternPopUpClick(fill, L::kFillPatternPopUp);
    // The two patterns treat zero differently: for the line it is stored as nil, for the fill it
    // stays 0.
    EXPECT_EQ(p.style.mFillPattern, 0);

    auto* colour = p.Find<cColorPopUp>(L::kLineColorPopUp);
    colour->SetColor(cZOVColor::blue);
    // The result false lets the click go further, but the style and the related controls have
    // already been updated by then.
    EXPECT_FALSE(p.helper()->HandleColorPopUpClick(colour, L::kLineColorPopUp)) << "travels on";
    EXPECT_EQ(p.style.mLineColor, cZOVColor::blue);
    // The line colour is also passed to the controls that preview a line: the size pop-up, the
    // arrow's border and the line pattern.
    EXPECT_EQ(p.Find<cLineSizePopUp>(L::kLineSizePopUp)->GetColor(), cZOVColor::blue);
    EXPECT_EQ(p.Find<cArrowPopUp>(L::kArrowPopUp)->GetBorderColor(), cZOVColor::blue);
    EXPECT_EQ(line->GetColor(), cZOVColor::blue);
    auto* fillColour = p.Find<cColorPopUp>(L::kFillColorPopUp);
    fillColour->SetColor(cZOVColor::red);
    EXPECT_FALSE(p.helper()->HandleColorPopUpClick(fillColour, L::kFillColorPopUp));
    EXPECT_EQ(p.style.mFillColor, cZOVColor::red);
    // The fill colour goes to the arrow's inside and the fill pattern, so the arrow pop-up takes
    // one colour from each of the two choices.
    EXPECT_EQ(p.Find<cArrowPopUp>(L::kArrowPopUp)->GetFillColor(), cZOVColor::red);
    EXPECT_EQ(fill->GetColor(), cZOVColor::red);
}

TEST(LinkPanel, WithoutAStyleTheControlsAreLeftAlone) {
    // No callback is given, so no style is set. The handlers and the drawing have to cope with
    // that instead of reading through the pointer.
    PanelDialog p("commonlink");
    auto* helper = p.Helper<L>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->GetHelpIndex(), 10045);
    auto* spin = p.Find<cSpinBox>(L::kArrowLengthSpin);
    // With a style, 150 would be stored as 99 and the handler would return true; here it returns
    // false.
    spin->SetInteger(150);
    EXPECT_FALSE(helper->HandleSpinBoxModified(spin, L::kArrowLengthSpin));
    PanelContext dc;
    // Draw still reports true, but the empty list of operations shows that nothing was painted.
    EXPECT_TRUE(p.Draw(p.Find<cCustomControl>(L::kExample), dc));
    EXPECT_TRUE(dc.ops.empty());
}

// Every pane a panel's controller binds is in the shipped layout with the class it expects, and
// the texts the panels read are there.
TEST(ShippedPanels, HoldEveryBoundPaneOfItsClassAndTheirTexts) {
    // Each row pairs a layout element with pane ids and their XML class names. Ids are reused
    // between panels (11006 is a static text in commonlink and a pop-up menu in textattributes),
    // so an id means something just together with its element.
    struct Case {
        const char* element;
        std::vector<std::pair<ULong, const char*>> panes;
    } cases[] = {
        {"commonborder",
         {{100401005, "colorpopup"},
          {100401008, "linesizepopup"},
          {100401011, "spinbox"},
          {100401012, "customcontrol"},
          {100401014, "colorpopup"},
          {100401017, "spinbox"},
          {100401019, "colorpopup"},
          {100401022, "spinbox"},
          {100401023, "checkbox"}}},
        {"commonlink",
         {{11002, "view"},          {11003, "groupbox"},     {11004, "groupbox"},   {11012, "groupbox"},
          {11005, "linesizepopup"}, {11006, "statictext"},   {11009, "statictext"}, {11010, "statictext"},
          {11013, "statictext"},    {11014, "statictext"},   {11018, "statictext"}, {11019, "statictext"},
          {11007, "checkbox"},      {11008, "patternpopup"}, {11011, "colorpopup"}, {11015, "arrowpopup"},
          {11016, "spinbox"},       {11020, "patternpopup"}, {11021, "colorpopup"}, {11022, "customcontrol"},
          {11101, "pushbutton"},    {11102, "pushbutton"},   {11103, "pushbutton"}}},
        {"textattributes",
         {{11006, "popupmenu"},   {11016, "combobox"},    {11014, "pushbutton"},    {11008, "pushbutton"},
          {11020, "pushbutton"},  {11004, "pushbutton"},  {11017, "pushbutton"},    {11012, "colorpopup"},
          {11037, "popupmenu"},   {11035, "spinbox"},     {11030, "controlgroup"},  {11031, "controlgroup"},
          {11007, "radiobutton"}, {11019, "radiobutton"}, {11021, "radiobutton"},   {11011, "radiobutton"},
          {11015, "radiobutton"}, {11022, "radiobutton"}, {11009, "customcontrol"}, {11005, "statictext"},
          {11010, "statictext"},  {11013, "statictext"},  {11018, "statictext"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        PanelDialog p(c.element);
        ASSERT_NE(p.root, nullptr);
        for (const auto& [id, element] : c.panes) {
            SCOPED_TRACE(id);
            // Looked up as the base class cView, so that a pane of another class is still found
            // and the check below can name the class it has.
            auto* view = p.Find<cView>(id);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->GetXMLClass(), element);
        }
        // Asserted because the lines after the loop call GetString through this pointer for two of
        // these panels.
        ASSERT_NE(p.panel->GetContainingStrings(), nullptr);
    }
    PanelDialog border("commonborder"), text("textattributes");
    EXPECT_FALSE(border.panel->GetContainingStrings()->GetString(12000).empty());
    EXPECT_FALSE(text.panel->GetContainingStrings()->GetString(12000).empty());
    EXPECT_FALSE(text.panel->GetContainingStrings()->GetString(100).empty());
    // This text is read by number through cStr and not from a panel's own strings; a length above
    // 0 means that it was found and is not empty.
    EXPECT_EQ(cStr(10035, 1, cStr::kXMLStrings).Str_Length() > 0, true);
}
