/*
 * Checks the Read methods of cResourceManager against resources held in memory. The Readers
 * fixture puts its own cUApp in the global wUApp, and tests add XML under a type number and an id
 * before they read it back. A layout and its texts are two resources with the same id, the texts
 * under type 2002, and the tests follow who owns those texts after the read. Several also check
 * that no resource handle stays open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/text/cDialogStrings.h"
#include "support/FakeViewObjectFactory.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/tips/cUIQwikTip.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cPopupWindow.h"

using namespace VADIZ;

namespace {

std::string ResourceReadersDocument(const char* kind, int id, const std::string& object) {
    return std::string("<resource type=\"") + kind + "\" id=\"" + std::to_string(id) + "\" version=\"1\">" +
           object + "</resource>";
}

// Id 3 is in both collections with different texts, so a mix-up of strings and tooltips would
// show.
const char* const kResourceReadersStrings = R"(<dialogstrings><stringcollection type="strings">
    <string id="3">From the strings</string><string id="12">Store</string></stringcollection>
    <stringcollection type="tooltips"><string id="3">Tip</string></stringcollection></dialogstrings>)";

// Pane 3 carries its own descriptor and also has an entry in the strings, so a test can tell which
// one won. The apply button has just the text id 12 and nothing to fall back on.
std::string Panes(const char* element) {
    return std::string("<") + element + R"(><paneinfo id="1"/><buttons apply="true" applytextid="12"/>
        <view><paneinfo id="3" descriptor="From the layout"/></view></)" +
           element + ">";
}

// The application's resources replaced by a few in memory for the length of a test.
class Readers : public testing::Test {
protected:
    void SetUp() override {
        mSaved = wUApp;
        wUApp = &mApp;
        auto res = std::make_unique<cMemAppResources>();
        // The plain pointer is taken before the move, because the application owns the resources
        // afterwards. It stays good as long as mApp keeps them.
        mRes = res.get();
        mApp.UApp_Set_Resources(std::move(res));
    }
    // mApp is a member and is destroyed after TearDown, so wUApp does not point at a dead object
    // in between.
    void TearDown() override { wUApp = mSaved; }

    void Add(Int type, Int id, const std::string& text) {
        // The length leaves out the closing null, so the reader has to respect the size it is
        // given.
        mRes->AddResource(type, id, text.data(), Long(text.size()));
    }

    cUApp* mSaved = nullptr;
    cUApp mApp;
    cMemAppResources* mRes = nullptr;
    FakeViewObjectFactory mFactory;
};

}  // namespace

TEST_F(Readers, ADialogTakesItsTextsFromItsStringsAndOwnsThem) {
    Add(2002, 1234, ResourceReadersDocument("dialogstrings", 1234, kResourceReadersStrings));
    Add(2000, 1234, ResourceReadersDocument("dialog", 1234, Panes("dialog")));
    std::unique_ptr<cDialogWindow> dialog(cResourceManager::ReadDialog(1234, false));
    ASSERT_NE(dialog, nullptr);
    std::wstring text;
    dialog->FindPaneByID(3)->GetDescriptor(text);
    // The strings win over the descriptor "From the layout" that pane 3 has in the XML.
    EXPECT_EQ(text, L"From the strings");
    EXPECT_EQ(dialog->GetApplyText(), L"Store");
    ASSERT_NE(dialog->GetContainingStrings(), nullptr);
    EXPECT_EQ(dialog->GetContainingStrings()->GetTooltip(3), L"Tip");
    // The key under which the dialog's position is kept is its resource id.
    EXPECT_EQ(dialog->GetPositionKey(), 1234u);
    // Each handle taken for the layout and the strings must have been released by now.
    EXPECT_EQ(mRes->OutstandingHandles(), 0);
    EXPECT_FALSE(cResourceManager::mReadFromFile);
}

TEST_F(Readers, WithoutStringsADialogKeepsTheLayoutsTexts) {
    Add(2000, 1234, ResourceReadersDocument("dialog", 1234, Panes("dialog")));
    std::unique_ptr<cDialogWindow> dialog(cResourceManager::ReadDialog(1234, false));
    ASSERT_NE(dialog, nullptr);
    std::wstring text;
    dialog->FindPaneByID(3)->GetDescriptor(text);
    EXPECT_EQ(text, L"From the layout");
    EXPECT_EQ(dialog->GetContainingStrings(), nullptr);
    // Text id 12 cannot be resolved without strings, and the result is an empty text, not a
    // failure.
    EXPECT_EQ(dialog->GetApplyText(), L"");
}

TEST_F(Readers, WrongKindsAndMissingIdsGiveNull) {
    Add(2002, 50, ResourceReadersDocument("dialogstrings", 50, kResourceReadersStrings));
    // A common view stored where a dialog is asked for, and a dialog where a tip is.
    Add(2000, 50, ResourceReadersDocument("commonview", 50, Panes("view")));
    // Here the kind word matches the type number, but the object inside is a dialog, so
    // ReadQwikTip must check the object it gets as well.
    Add(2005, 50, ResourceReadersDocument("qwiktip", 50, Panes("dialog")));
    Add(2003, 51, ResourceReadersDocument("commonview", 51, Panes("dialog")));
    EXPECT_EQ(cResourceManager::ReadDialog(50, false), nullptr);
    EXPECT_EQ(cResourceManager::ReadDialog(777, false), nullptr);
    EXPECT_EQ(cResourceManager::ReadQwikTip(50), nullptr);
    EXPECT_EQ(cResourceManager::ReadPopup(50), nullptr);
    // A pointer that is not null, and is never followed, proves that ReadCommonView itself writes
    // null when there are no strings.
    cDialogStrings* strings = reinterpret_cast<cDialogStrings*>(1);
    std::unique_ptr<cView> notAView(cResourceManager::ReadCommonView(51, nullptr, false, &strings));
    EXPECT_NE(notAView, nullptr) << "a dialog is a view too";
    EXPECT_EQ(strings, nullptr) << "no strings of 51";

    cBugCapture log;
    EXPECT_EQ(cResourceManager::ReadDialog(0, false), nullptr);
    // Id 0 is refused with a single log entry, unlike the missing id 777, which simply gives null.
    EXPECT_EQ(log.count("no resource id given"), 1u);
    EXPECT_EQ(mRes->OutstandingHandles(), 0);
}

TEST_F(Readers, ACommonViewHandsItsStringsToTheCaller) {
    Add(2002, 60, ResourceReadersDocument("dialogstrings", 60, kResourceReadersStrings));
    Add(2003, 60, ResourceReadersDocument("commonview", 60, Panes("view")));
    cDialogStrings* strings = nullptr;
    std::unique_ptr<cView> view(cResourceManager::ReadCommonView(60, nullptr, false, &strings));
    // The caller owns the strings, so they are taken over before an assertion can leave the test.
    std::unique_ptr<cDialogStrings> owned(strings);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(strings, nullptr);
    EXPECT_EQ(strings->GetString(3), L"From the strings");
    std::wstring text;
    view->FindPaneByID(3)->GetDescriptor(text);
    EXPECT_EQ(text, L"From the strings");
    // Strings whose view is missing are not handed out.
    Add(2002, 61, ResourceReadersDocument("dialogstrings", 61, kResourceReadersStrings));
    // The strings of 61 exist but the view does not. The out parameter must then be reset, or the
    // caller would free a pointer it was never given.
    strings = reinterpret_cast<cDialogStrings*>(1);
    EXPECT_EQ(cResourceManager::ReadCommonView(61, nullptr, false, &strings), nullptr);
    EXPECT_EQ(strings, nullptr);
    // Without a place for them the strings serve the parse only.
    std::unique_ptr<cView> again(cResourceManager::ReadCommonView(60, nullptr, false, nullptr));
    EXPECT_NE(again, nullptr);
}

TEST_F(Readers, APopupUsesItsStringsWithoutKeepingThem) {
    Add(2002, 70, ResourceReadersDocument("dialogstrings", 70, kResourceReadersStrings));
    Add(2007, 70, ResourceReadersDocument("popup", 70, Panes("popup")));
    std::unique_ptr<cPopupWindow> popup(cResourceManager::ReadPopup(70));
    ASSERT_NE(popup, nullptr);
    std::wstring text;
    popup->FindPaneByID(3)->GetDescriptor(text);
    EXPECT_EQ(text, L"From the strings");
    // The pane's text above is still right although the strings are not kept, so the popup does
    // not need them after the parse.
    EXPECT_EQ(popup->GetContainingStrings(), nullptr);
}

TEST_F(Readers, TipsAndStrings) {
    Add(2005, 152, ResourceReadersDocument("qwiktip", 152, "<qwiktip><title>Exporting</title></qwiktip>"));
    std::unique_ptr<cUIQwikTip> tip(cResourceManager::ReadQwikTip(152));
    ASSERT_NE(tip, nullptr);
    // The qwiktip element has no id of its own; 152 comes from the resource.
    EXPECT_EQ(tip->mID, 152);
    EXPECT_EQ(tip->mTitle, L"Exporting");

    Add(2002, 80, ResourceReadersDocument("dialogstrings", 80, kResourceReadersStrings));
    std::unique_ptr<cDialogStrings> strings(cResourceManager::ReadDialogStrings(80));
    ASSERT_NE(strings, nullptr);
    EXPECT_EQ(strings->GetString(12), L"Store");
    // The program's string collections stand behind the layout resources.
    cMemDialogStrings collections;
    cDialogStrings collection;
    collection.SetString(1, L"From the collection");
    // No resource of type 2002 has the id 4321, so the read has to fall through to the host's
    // collections.
    collections.Add(4321, collection);
    IDialogStringsHost* saved = DialogStringsHost_Get();
    DialogStringsHost_Set(&collections);
    std::unique_ptr<cDialogStrings> fallback(cResourceManager::ReadDialogStrings(4321));
    // The old host goes back before the assertion, since a failed ASSERT_NE returns at once and
    // would leave the host pointing at a local object.
    DialogStringsHost_Set(saved);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->GetString(1), L"From the collection");
}
