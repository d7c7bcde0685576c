/*
 * Runs a panel embedded in a dialog against resources held in memory and checks what the panel
 * takes from them, what it reports to the dialog and what it writes back. The fixture swaps in its
 * own application object, AddPanel stores the panel's layout and strings, and Open then parses and
 * creates the dialog, so a test calls them in that order. Two controllers listen: the panel's own
 * records pre-setups, the dialog's records the panel messages that reach it. Tests compare these
 * records or send messages to the panel by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/text/cDialogStrings.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "support/FakeViewObjectFactory.h"
#include "ui/panel/cCommonView.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;
using uitest::Layout;
using uitest::ParseAs;

namespace {

constexpr Long kPanelResource = 4321;
constexpr ULong kPanelID = 50, kInnerViewID = 4322, kButtonID = 4323;

// The object is pasted in as it stands, without escaping, so it must already be well-formed XML.
std::string Document(const char* kind, Long id, const std::string& object) {
    return std::string("<resource type=\"") + kind + "\" id=\"" + std::to_string(id) + "\" version=\"1\">" +
           object + "</resource>";
}

const char* const kContents = R"(<view><paneinfo id="4322"><framesize width="200" height="100"/></paneinfo>
    <pushbutton><paneinfo id="4323" descriptor="Go"><framesize width="60" height="20"/>
    <framelocation x="10" y="12"/></paneinfo></pushbutton></view>)";

const char* const kStrings = R"(<dialogstrings>
    <stringcollection type="strings"><string id="4323">Press</string></stringcollection>
    <stringcollection type="tooltips"><string id="4323">Presses the button</string></stringcollection>
    <stringcollection type="balloons"><string id="4323">A longer help text</string></stringcollection>
    </dialogstrings>)";

// The panel's own controller: it records what it is offered and can report a change.
class PanelHelper : public cCommonViewHelper {
public:
    std::vector<ULong> preSetups;
    // Returns false so that recording an id does not claim the message as handled.
    bool HandlePreSetup(cPane*, ULong id) override {
        preSetups.push_back(id);
        return false;
    }
};

class TestPanel : public cCommonView {
public:
    static IXMLResource* CreateInstance() { return new TestPanel; }
    cPaneHelper* CreateHelper() override { return new PanelHelper; }
    Long ResourceID() const override { return kPanelResource; }
    std::string GetXMLClass() const override { return "testpanel"; }
};

// The embedding dialog's controller: which panel messages reached it.
class OwnerHelper : public cPaneHelper {
public:
    // Panel messages are kept in order of arrival, first the panel's pane id, then the id sent
    // along, so panel 50 announcing itself gives "setup 50 50".
    std::vector<std::string> got;
    bool HandleCommonViewSetup(cCommonView* view, ULong id) override {
        got.push_back("setup " + std::to_string(view->GetPaneID()) + " " + std::to_string(id));
        return true;
    }
    bool HandleCommonViewModified(cCommonView* view, ULong id) override {
        got.push_back("modified " + std::to_string(view->GetPaneID()) + " " + std::to_string(id));
        return true;
    }
    // Would answer any tooltip request with its own text, which makes it visible if the panel ever
    // let one through.
    bool HandleTooltip(cPane*, ULong, std::wstring* text) override {
        got.push_back("tooltip");
        *text = L"from the owner";
        return true;
    }
};

const char* const kDialog =
    R"(<dialog><paneinfo id="1"><framesize width="400" height="300"/></paneinfo>
    <testpanel><paneinfo id="50"><framesize width="200" height="100"/><framelocation x="20" y="30"/></paneinfo>
    <pushbutton><paneinfo id="99"/></pushbutton></testpanel></dialog>)";

// A dialog embedding the test panel, whose layout and strings are the only resources there are.
class CommonView : public testing::Test {
protected:
    void SetUp() override {
        cResourceParser::RegisterObject("testpanel", &TestPanel::CreateInstance);
        mSaved = wUApp;
        wUApp = &mApp;
        auto res = std::make_unique<cMemAppResources>();
        mRes = res.get();
        mApp.UApp_Set_Resources(std::move(res));
    }
    void TearDown() override {
        // The dialog goes first, while the application object and the registered tag it was built
        // with are still in place. wUApp must be put back before the fixture is destroyed, or it
        // would point to the dead mApp.
        dialog.reset();
        wUApp = mSaved;
        cResourceParser::UnregisterObject("testpanel");
    }
    void Add(Int type, Long id, const std::string& text) {
        mRes->AddResource(type, Int(id), text.data(), Long(text.size()));
    }
    void AddPanel(bool withStrings = true) {
        // Layout and strings share one id and differ in the resource type, 2003 for the layout and
        // 2002 for the strings.
        Add(2003, kPanelResource, Document("commonview", kPanelResource, kContents));
        if (withStrings) Add(2002, kPanelResource, Document("dialogstrings", kPanelResource, kStrings));
    }
    // Reads and creates the dialog with the owner's controller attached.
    void Open() {
        dialog = ParseAs<cDialogWindow>(Layout(kDialog));
        ASSERT_NE(dialog, nullptr);
        owner = new OwnerHelper;
        // Attached before Create, since the panel's setup message already arrives during Open and
        // has to be recorded.
        dialog->AttachPaneHelper(owner);
        dialog->Create();
        panel = dynamic_cast<TestPanel*>(dialog->FindPaneByID(kPanelID));
        ASSERT_NE(panel, nullptr);
    }
    ULong Count(const std::string& what) const {
        ULong n = 0;
        for (const std::string& s : owner->got) n += s == what;
        return n;
    }

    cUApp* mSaved = nullptr;
    cUApp mApp;
    cMemAppResources* mRes = nullptr;
    FakeViewObjectFactory mFactory;
    std::unique_ptr<cDialogWindow> dialog;
    OwnerHelper* owner = nullptr;
    TestPanel* panel = nullptr;
};

}  // namespace

TEST_F(CommonView, ReadsItsContentsAndStringsFromItsOwnResourceAndMakesItsController) {
    AddPanel();
    Open();
    // The element's own child (pane 99) is ignored; the one sub-pane is the resource's root.
    ASSERT_EQ(panel->GetSubPanes().Count(), 1);
    cPane* inner = panel->GetSubPanes().GetItem(1);
    EXPECT_EQ(inner->GetPaneID(), kInnerViewID);
    EXPECT_EQ(inner->GetFrameLocation(), cPoint(20, 30));
    cView* root = dynamic_cast<cView*>(inner);
    ASSERT_NE(root, nullptr);
    cPane* button = root->FindPaneByID(kButtonID);
    ASSERT_NE(button, nullptr);
    // Locations are those in the dialog, not in the parent: the inner view sits at the panel's
    // (20, 30), which gives 20 + 10 = 30 and 30 + 12 = 42.
    EXPECT_EQ(button->GetFrameLocation(), cPoint(30, 42));
    std::wstring text;
    button->GetDescriptor(text);
    // The entry for 4323 in the panel's strings replaces the descriptor Go from the layout.
    EXPECT_EQ(text, L"Press");

    auto* helper = dynamic_cast<PanelHelper*>(panel->GetPaneHelper());
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->mHelperParent, panel);
    ASSERT_NE(panel->GetContainingStrings(), nullptr);
    EXPECT_EQ(helper->GetDialogStrings(), panel->GetContainingStrings());
    EXPECT_EQ(helper->GetDialogStrings()->GetTooltip(Long(kButtonID)), L"Presses the button");
    // The panel's controller binds the inner controls in their pre-setup.
    EXPECT_NE(std::find(helper->preSetups.begin(), helper->preSetups.end(), kButtonID),
              helper->preSetups.end());
    EXPECT_EQ(mRes->OutstandingHandles(), 0);
}

TEST_F(CommonView, FindsOnlyItselfByID) {
    AddPanel();
    Open();
    EXPECT_EQ(panel->FindPaneByID(kPanelID), panel);
    // The search ends at the panel, so ids inside it cannot be mistaken for ids of the dialog. To
    // reach the button a test has to start at the inner view.
    EXPECT_EQ(panel->FindPaneByID(kButtonID), nullptr);
    EXPECT_EQ(panel->FindPaneByID(kInnerViewID), nullptr);
    EXPECT_EQ(dialog->FindPaneByID(kButtonID), nullptr) << "the dialog cannot reach the inner controls";
}

TEST_F(CommonView, TheSetupOfThePanelReachesTheOwnerAsMessage174Once) {
    AddPanel();
    Open();
    EXPECT_EQ(Count("setup 50 50"), 1u);
    // The setup of an inner control is no setup of the panel.
    cPane* button = dynamic_cast<cView*>(panel->GetSubPanes().GetItem(1))->FindPaneByID(kButtonID);
    owner->got.clear();
    // A setup from the button is left unhandled and nothing is passed on, neither under the
    // button's id nor under the panel's.
    EXPECT_FALSE(panel->HandleEvent(button, kMsgSetup, kButtonID, nullptr));
    EXPECT_EQ(Count("setup 50 4323"), 0u);
    EXPECT_EQ(Count("setup 50 50"), 0u);
    EXPECT_TRUE(panel->HandleEvent(panel, kMsgSetup, kPanelID, nullptr));
    EXPECT_EQ(owner->got, std::vector<std::string>{"setup 50 50"});
}

TEST_F(CommonView, ReportsAChangeToTheOwnerAsMessage173) {
    AddPanel();
    Open();
    owner->got.clear();
    auto* helper = dynamic_cast<cCommonViewHelper*>(panel->GetPaneHelper());
    ASSERT_NE(helper, nullptr);
    helper->SendModifiedMessage();
    EXPECT_EQ(owner->got, std::vector<std::string>{"modified 50 50"});
    // A controller on a pane that is no panel reports nothing.
    cCommonViewHelper loose;
    // The parent is set by hand to a dialog, which is not a cCommonView, and the next controller
    // has no parent at all. Neither may send anything, so the record stays at one entry.
    loose.mHelperParent = dialog.get();
    loose.SendModifiedMessage();
    PanelHelper unattached;
    unattached.SendModifiedMessage();
    EXPECT_EQ(owner->got.size(), 1u);
}

TEST_F(CommonView, AnswersTooltipsAndBalloonsOfItsPanesFromItsOwnStrings) {
    AddPanel();
    Open();
    // The first two ids have an entry in the strings. The inner view and the panel have none, and
    // for them the text is emptied, not left as it was.
    struct Case {
        MessageID msg;
        ULong id;
        const wchar_t* text;
    } cases[] = {
        {kMsgTooltip, kButtonID, L"Presses the button"},
        {kMsgBalloon, kButtonID, L"A longer help text"},
        {kMsgTooltip, kInnerViewID, L""},
        {kMsgBalloon, kPanelID, L""},
    };
    cPane* button = dynamic_cast<cView*>(panel->GetSubPanes().GetItem(1))->FindPaneByID(kButtonID);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.msg) << " " << c.id);
        std::wstring text = L"unchanged";
        EXPECT_TRUE(button->HandleEvent(button, c.msg, c.id, &text));
        EXPECT_EQ(text, c.text);
    }
    EXPECT_TRUE(panel->HandleEvent(button, kMsgTooltip, kButtonID, nullptr)) << "no text to fill";
    EXPECT_EQ(Count("tooltip"), 0u) << "the owner never fills a panel's texts";
}

TEST_F(CommonView, WithoutStringsATooltipRequestIsHandledWithoutText) {
    AddPanel(false);
    Open();
    EXPECT_EQ(panel->GetContainingStrings(), nullptr);
    std::wstring text = L"unchanged";
    // Without strings the text stays untouched, unlike the empty text given when the strings exist
    // but lack the id.
    EXPECT_TRUE(panel->HandleEvent(panel, kMsgTooltip, kButtonID, &text));
    EXPECT_EQ(text, L"unchanged");
    EXPECT_EQ(Count("tooltip"), 0u);
}

TEST_F(CommonView, WithoutItsResourceThePanelIsEmptyButTheOwnerStillLoadsIt) {
    Open();
    EXPECT_EQ(panel->GetSubPanes().Count(), 0);
    EXPECT_EQ(panel->GetPaneHelper(), nullptr);
    EXPECT_EQ(Count("setup 50 50"), 1u);
}

TEST_F(CommonView, IsWrittenWithItsPaneInfoAndNoChildrenAndReadsBackTheSame) {
    AddPanel();
    Open();
    cResourceParser parser;
    XML::CXMLGenericObject root("resource");
    panel->Write(parser, root);
    const XML::CXMLObject* element = root.GetFirstEmbeddedChild();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetXMLTag(), "testpanel");
    // One embedded object, the pane info, proves that the sub-panes read from the resource are not
    // written.
    ASSERT_EQ(element->GetObjects().size(), 1u);
    EXPECT_EQ(element->GetFirstEmbeddedChild()->GetXMLTag(), "paneinfo");
    EXPECT_EQ(element->FindEmbeddedChild(std::string("pushbutton"), true), nullptr);
    EXPECT_EQ(element->FindEmbeddedChild(std::string("view"), true), nullptr);

    std::ostringstream os;
    XML::CXMLDocument document(element->MakeNewClone());
    document.WriteXMLStream(os);
    std::string xml = os.str();
    // Drops whatever the stream puts before the element, so that Layout can wrap it in a new
    // resource. Were the tag absent, find would give npos and substr would throw.
    xml = xml.substr(xml.find("<testpanel"));
    auto again = ParseAs<TestPanel>(Layout(xml, "commonview"), L"commonview");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetPaneID(), kPanelID);
    EXPECT_EQ(again->GetFrameLocation(), panel->GetFrameLocation());
    EXPECT_EQ(again->GetFrameSize(), panel->GetFrameSize());
    // The written text held no contents. They come from resource 4321 again, so the resources must
    // still be in place here.
    ASSERT_EQ(again->GetSubPanes().Count(), 1);
    EXPECT_EQ(again->GetSubPanes().GetItem(1)->GetPaneID(), kInnerViewID);
    EXPECT_NE(dynamic_cast<PanelHelper*>(again->GetPaneHelper()), nullptr);
    ASSERT_NE(again->GetContainingStrings(), nullptr);
    EXPECT_EQ(again->GetContainingStrings()->GetString(Long(kButtonID)), L"Press");
}
