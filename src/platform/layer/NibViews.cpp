/*
 * Builds drawn controls from the text attributes of interface descriptions. RegisterNibViewKinds
 * ties each kind name to a maker function, which receives the description and returns a newly
 * allocated view. Titles pass through NibText, and the item lists of pop-ups and segmented
 * controls are cut up by Split, with their codes read by CodeOf.
 */
#include "platform/layer/NibViews.h"

#include <sstream>

#include "core/text/cStr.h"
#include "platform/controls/ColorWell.h"
#include "platform/controls/DatePickerView.h"
#include "platform/controls/EditTextView.h"
#include "platform/controls/FormatBarBackgroundView.h"
#include "platform/controls/PopupButtonView.h"
#include "platform/controls/PushButtonView.h"
#include "platform/controls/SegmentedControl.h"
#include "platform/controls/StaticTextView.h"
#include "platform/core/InterfaceReader.h"

using namespace plat;

namespace {

// Empty parts in the middle are kept, but a trailing separator adds none: "a||b" gives "a", "" and
// "b", while "a|" gives only "a". An empty string gives no parts.
std::vector<std::string> Split(const std::string& s, char by) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, by)) out.push_back(part);
    return out;
}

// Four characters that do not start with a digit are packed with the first in the highest byte, so
// "help" becomes 0x68656C70. Anything else is read as a decimal number: "1234" gives 1234, and
// text without leading digits, such as "abc", gives 0.
ULong CodeOf(const std::string& t) {
    if (t.size() == 4 && !(t[0] >= '0' && t[0] <= '9'))
        return (ULong(uint8_t(t[0])) << 24) | (ULong(uint8_t(t[1])) << 16) | (ULong(uint8_t(t[2])) << 8) |
               uint8_t(t[3]);
    return ULong(std::strtoul(t.c_str(), nullptr, 10));
}

View* MakePlain(const ViewDescription&) { return new View; }
View* MakeBackground(const ViewDescription&) { return new FormatBarBackgroundView; }

View* MakeLabel(const ViewDescription& s) {
    auto* v = new StaticTextView;
    v->SetTitle(NibText(s.Text("title")));
    const std::string align = s.Text("align");
    // A missing or unknown alignment falls back to the default one.
    v->SetJustification(align == "center"  ? StaticTextView::kCenter
                        : align == "right" ? StaticTextView::kFlushRight
                                           : StaticTextView::kFlushDefault);
    return v;
}

View* MakeButton(const ViewDescription& s) {
    // Only "bevel" selects the bevel form; any other value gives a push button.
    auto* v = new PushButtonView(s.Text("form") == "bevel" ? PushButtonView::kBevel : PushButtonView::kPush);
    v->SetTitle(NibText(s.Text("title")));
    return v;
}

// Items are separated by "|"; an item "-" is a separator, "Title=CODE" carries a command.
View* MakePopup(const ViewDescription& s) {
    MenuRef menu = nullptr;
    CreateNewMenu(0, 0, &menu);
    for (const std::string& item : Split(s.Text("items"), '|')) {
        if (item.empty()) continue;
        // Inserting after the current count appends, so the items keep the order of the
        // description.
        const UInt index = CountMenuItems(menu);
        if (item == "-") {
            InsertMenuItemText(menu, u"", index, kMenuItemAttrSeparator, 0);
            continue;
        }
        // Only the first "=" divides the item: "Size=12" gives the title "Size" and command 12.
        // Without one, substr takes the whole item and the command is 0.
        const size_t eq = item.find('=');
        InsertMenuItemText(menu, NibText(item.substr(0, eq)), index, 0,
                           eq == std::string::npos ? 0 : CodeOf(item.substr(eq + 1)));
    }
    auto* v = new PopupButtonView(menu);
    v->SetTitle(NibText(s.Text("title")));
    // Item numbers start at 1, so a filled menu opens with its first item as the value.
    if (CountMenuItems(menu) > 0) v->SetValue(1);
    return v;
}

View* MakeTextField(const ViewDescription& s) {
    auto* v = new EditTextView;
    v->SetText(NibText(s.Text("text")));
    v->SetFocusable(true);
    return v;
}

// Segments are separated by "|", each "label=CODE"; a label starting with "@" names an image.
View* MakeSegmented(const ViewDescription& s) {
    auto* v = new SegmentedControl;
    const std::string mode = s.Text("mode");
    v->SetMode(mode == "any"         ? SegmentedControl::kSelectAny
               : mode == "momentary" ? SegmentedControl::kMomentary
                                     : SegmentedControl::kSelectOne);
    // Unlike in MakePopup, empty parts are not skipped, so "a||b" gives three segments, the middle
    // one without a title.
    for (const std::string& item : Split(s.Text("segments"), '|')) {
        const size_t eq = item.find('=');
        SegmentedControl::Segment segment;
        const std::string label = item.substr(0, eq);
        // "@bold=5" gives the image name "bold" and tag 5, with no title set.
        if (!label.empty() && label[0] == '@')
            segment.imageName = label.substr(1);
        else
            segment.title = NibText(label);
        // Without a code the segment keeps its default tag.
        if (eq != std::string::npos) segment.tag = CodeOf(item.substr(eq + 1));
        v->AddSegment(segment);
    }
    return v;
}

View* MakeColorWell(const ViewDescription&) { return new ColorWell; }
View* MakeDatePicker(const ViewDescription&) { return new DatePickerView; }

}  // namespace

std::u16string NibText(const std::string& utf8) {
    cStr s;
    s.Str_Cpy(utf8);
    // Sized from the converted string rather than from the UTF-8 bytes, whose number can differ.
    // No terminator is stored.
    std::u16string out(size_t(std::max<Long>(0, s.Str_Length())), u'\0');
    if (!out.empty()) s.Str_Get(out.data(), Long(out.size()), false);
    return out;
}

void RegisterNibViewKinds() {
    RegisterViewKind("view", MakePlain);
    RegisterViewKind("formatbar", MakeBackground);
    RegisterViewKind("label", MakeLabel);
    RegisterViewKind("button", MakeButton);
    RegisterViewKind("popup", MakePopup);
    RegisterViewKind("textfield", MakeTextField);
    // A combo is made as a plain text field, so it gets a focusable EditTextView and no list.
    RegisterViewKind("combo", MakeTextField);
    RegisterViewKind("segmented", MakeSegmented);
    RegisterViewKind("colorwell", MakeColorWell);
    RegisterViewKind("datepicker", MakeDatePicker);
}
