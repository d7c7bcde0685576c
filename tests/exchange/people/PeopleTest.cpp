/*
 * Checks how address book people become resources, from single attributes up to the dialogs that
 * pick and edit them. Person records come from a scripted desktop, a vCard file or a real address
 * book, pass through PersonImporter, and are read back as field text from a new document. Dialog
 * tests queue their clicks on the headless backend before the call that shows the dialog, since
 * that call doesn't return until the dialog closes. The picture host, desktop services and backend
 * are shared by the whole process, so whoever sets them must also clear them.
 */
#include <gtest/gtest.h>

#ifdef VANTREL_HAVE_EBOOK
#include <libebook/libebook.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../ExchangeTestSupport.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/objfield/IPictureHost.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "exchange/people/PersonImporter.h"
#include "exchange/people/cPersonPicker.h"
#include "exchange/people/cResourceFullName.h"
#include "graphics/legacy/PictureHosts.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Backend.h"
#include "platform/core/DesktopServices.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "storage/pkg/cFilePkg.h"
#include "support/TempDir.h"
#include "ui/control/cControl.h"
#include "ui/list/cListView.h"
#include "ui/pane/MessageID.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

using exchangetest::NewDocument;

namespace {

// Reads a resource field through the field's own text conversion, so numbers and texts compare
// alike. A missing field gives a marker text rather than an empty string, so it can't pass for a
// field that is merely empty.
std::string PeopleTestText(cVPlnDB* doc, UInt field, Long record) {
    cFld* f = doc->DB_Fld(kResourcesFile, field);
    if (!f) return "<no field>";
    cStr s;
    f->Fld_Cpy_Value_To_Str(f->Fld_Get_Value(UInt(record), true), nullptr, &s);
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// Picture fields take only what the picture host recognises.
struct PeopleTestPictures {
    ZOV::cLegacyPictureHost host;
    // The host is registered for as long as this object lives, so it has to be declared before the
    // import that needs it. The destructor clears the registration even when an ASSERT leaves the
    // test early.
    PeopleTestPictures() { ZOV::PictureHost_Set(&host); }
    ~PeopleTestPictures() { ZOV::PictureHost_Set(nullptr); }
};

// Field 70 holds the picture as an object reference. A missing field and an empty reference both
// count as no picture.
bool PeopleTestHasPicture(cVPlnDB* doc, Long record) {
    cFld* f = doc->DB_Fld(kResourcesFile, 70);
    return f && ObjRef_Obj(f->Fld_Get_Value(UInt(record), true)) != nullptr;
}

// Leaves the attribute's data empty. A test with an inline picture fills it in afterwards.
plat::PersonAttribute PeopleTestAttr(const char* name, std::vector<std::string> values,
                                     std::vector<std::string> types = {}, bool preferred = false) {
    plat::PersonAttribute a;
    a.name = name;
    a.values = std::move(values);
    a.types = std::move(types);
    a.preferred = preferred;
    return a;
}

// The desktop's services as the picker and the importer see them, with the people given.
class PeopleTestDesktop : public plat::IDesktopServices {
public:
    // Copied out on each read, so the same people can be offered to several dialogs in one test.
    std::vector<plat::PersonRecord> people;
    std::string photos;
    // When false, ReadAddressBook reports failure although it has still filled the list, so the
    // caller must go by the result and not by the people it gets.
    bool readable = true;
    OpenResult OpenWithDefaultApplication(const std::string&, const std::string&) override {
        return kNoApplication;
    }
    bool ReadAddressBook(std::vector<plat::PersonRecord>& out, std::string&) override {
        out = people;
        return readable;
    }
    bool ReadVCardFile(const std::string&, std::vector<plat::PersonRecord>&) override { return false; }
    std::string PhotoFolder() override { return photos; }
};

}  // namespace

TEST(PeopleImport, AddressBookValuesFillTheResourceFields) {
    NewDocument d;
    ZOV::PersonImporter importer(*d.doc());
    plat::PersonRecord company;
    // The N values come last name first, so Lee goes to field 82 and Ann to 80. With KIND org the
    // first ORG value replaces the person's name in field 2, and the second one goes to field 92.
    company.attributes = {PeopleTestAttr("KIND", {"org"}), PeopleTestAttr("ORG", {"Acme Works", "Planning"}),
                          PeopleTestAttr("N", {"Lee", "Ann"})};
    plat::PersonRecord lastOnly;
    // The full name is expected as a blank followed by Lee, because the blank between first and
    // last name stays when the first name is empty.
    lastOnly.attributes = {PeopleTestAttr("N", {"Lee"})};
    plat::PersonRecord numbers;
    // The preferred number goes first among the work numbers: w2 takes 101 and also the main field
    // 100, and w1 follows in 102. The fax is typed WORK as well but belongs in 103, not among the
    // work numbers.
    numbers.attributes = {
        PeopleTestAttr("N", {"Lee", "Ann"}),           PeopleTestAttr("TEL", {"w1"}, {"WORK", "VOICE"}),
        PeopleTestAttr("TEL", {"w2"}, {"WORK"}, true), PeopleTestAttr("TEL", {"w3"}, {"WORK"}),
        PeopleTestAttr("TEL", {"m1"}, {"CELL"}),       PeopleTestAttr("TEL", {"f1"}, {"WORK", "FAX"})};
    // Seven addresses with the fourth preferred. It moves to the front and the others keep their
    // order, e4, e1, e2, e3, e5, e6, which puts e6 in field 125.
    for (int i = 1; i <= 7; ++i)
        numbers.attributes.push_back(
            PeopleTestAttr("EMAIL", {"e" + std::to_string(i) + "@x.org"}, {"WORK"}, i == 4));
    plat::PersonRecord mobile;
    // A preferred mobile number fills the main field 100 as well as 107. In the case above m1
    // isn't preferred and reaches 107 while the main field holds w2.
    mobile.attributes = {PeopleTestAttr("TEL", {"m9"}, {"CELL"}, true)};
    plat::PersonRecord messaging;
    // The services are mixed on purpose. Fields 140 to 145 are filled by service, AIM, then Yahoo,
    // then Jabber, and within one service in the order given, so y1 comes before j1 although j1 is
    // first in the list. The IMPP address is a seventh one, and no field is expected for it.
    messaging.attributes = {
        PeopleTestAttr("X-JABBER", {"j1"}, {"WORK"}),  PeopleTestAttr("X-AIM", {"a1"}, {"WORK"}),
        PeopleTestAttr("X-YAHOO", {"y1"}, {"HOME"}),   PeopleTestAttr("X-JABBER", {"j2"}, {"WORK"}),
        PeopleTestAttr("X-AIM", {"a2"}, {"WORK"}),     PeopleTestAttr("X-JABBER", {"j3"}, {"WORK"}),
        PeopleTestAttr("IMPP", {"xmpp:j4"}, {"WORK"}), PeopleTestAttr("URL", {"https://h/"})};
    struct Expect {
        UInt field;
        const char* text;
    };
    const struct {
        const char* name;
        const plat::PersonRecord* person;
        std::vector<Expect> fields;
    } cases[] = {
        {"a company is named by its organisation",
         &company,
         {{2, "Acme Works"}, {90, "Acme Works"}, {92, "Planning"}, {80, "Ann"}, {82, "Lee"}}},
        {"a last name alone", &lastOnly, {{2, " Lee"}, {80, ""}}},
        {"numbers and e-mail",
         &numbers,
         {{101, "w2"},
          {102, "w1"},
          {103, "f1"},
          {107, "m1"},
          {100, "w2"},
          {120, "e4@x.org"},
          {121, "e1@x.org"},
          {125, "e6@x.org"}}},
        {"a primary mobile number is the main one too", &mobile, {{100, "m9"}, {107, "m9"}}},
        {"messaging addresses in service order",
         &messaging,
         {{140, "a1"}, {141, "a2"}, {142, "y1"}, {143, "j1"}, {144, "j2"}, {145, "j3"}, {161, "https://h/"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one importer and one document, and each import returns the id of its own
        // record. An id of 0 or less means failure, and no field could be read then.
        const Long id = importer.ImportPerson(*c.person);
        ASSERT_GT(id, 0);
        for (const Expect& e : c.fields) EXPECT_EQ(PeopleTestText(d.doc(), e.field, id), e.text) << e.field;
    }
}

TEST(PeopleImport, APictureIsTakenInlineOrFromThePhotoFolderOnly) {
    PeopleTestPictures pictures;
    testsupport::TempDir dir;
    PeopleTestDesktop desktop;
    // The photo folder lies one level below the temporary folder, so that a second picture can sit
    // just outside it and be reached with a .. step.
    desktop.photos = dir / "photos";
    std::filesystem::create_directories(desktop.photos);
    // These few bytes are enough for the picture host to recognise a picture, as the inline case
    // shows. No complete image is needed.
    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
    // Both files exist and hold the same bytes, so a refused picture is refused for its place and
    // not because it is missing or unreadable.
    for (const std::string& p : {desktop.photos + "/ann.png", dir / "elsewhere.png"}) {
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(kPng), sizeof kPng);
    }
    // The importer must see this desktop's photo folder, so it is registered before any person is
    // imported.
    plat::DesktopServices_Set(&desktop);
    NewDocument d;
    ZOV::PersonImporter importer(*d.doc());
    plat::PersonAttribute inlinePhoto = PeopleTestAttr("PHOTO", {});
    // An inline picture travels in data and has no values. The other cases carry an address in
    // values and no data.
    inlinePhoto.data.assign(kPng, kPng + sizeof kPng);
    const struct {
        const char* name;
        plat::PersonAttribute photo;
        bool taken;
    } cases[] = {
        {"inline", inlinePhoto, true},
        {"in the photo folder", PeopleTestAttr("PHOTO", {"file://" + desktop.photos + "/ann.png"}), true},
        {"elsewhere on the disk", PeopleTestAttr("PHOTO", {"file://" + (dir / "elsewhere.png")}), false},
        {"out of the folder by ..",
         PeopleTestAttr("PHOTO", {"file://" + desktop.photos + "/../elsewhere.png"}), false},
        {"on the network", PeopleTestAttr("PHOTO", {"https://example.org/ann.png"}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::PersonRecord person;
        person.attributes = {PeopleTestAttr("N", {"Lee", "Ann"}), c.photo};
        const Long id = importer.ImportPerson(person);
        ASSERT_GT(id, 0);
        EXPECT_EQ(PeopleTestHasPicture(d.doc(), id), c.taken);
    }
    // The desktop is a local object, so its registration has to end before the test returns.
    plat::DesktopServices_Set(nullptr);
}

// The vCard reader of the desktop: a person, a company, a contact list (left out) and a person
// whose picture names a file elsewhere.
TEST(PeopleImport, AVCardFileGivesItsPeople) {
    PeopleTestPictures pictures;
    InstallPlatformHosts();
    plat::IDesktopServices* desktop = plat::DesktopServices_Get();
    // The hosts are taken down before the skip, because GTEST_SKIP returns from the test at once.
    if (!desktop) {
        UninstallPlatformHosts();
        GTEST_SKIP() << "no desktop services without the GTK backend";
    }
    std::vector<plat::PersonRecord> people;
    ASSERT_TRUE(desktop->ReadVCardFile(std::string(VANTREL_TEST_DATA) + "/people/people.vcf", people));
    // An ASSERT, since the people are taken by index 0 to 2 below.
    ASSERT_EQ(people.size(), 3u);
    EXPECT_EQ(people[0].displayName, "Ann Lee");
    NewDocument d;
    ZOV::PersonImporter importer(*d.doc());
    const Long ann = importer.ImportPerson(people[0]);
    // Fields 100 and 101 expect the same number, just as the preferred work number above is also
    // the main one.
    const struct {
        UInt field;
        const char* text;
    } fields[] = {
        {2, "Ann Lee"},
        {12, "ann-lee-1"},
        {84, "Marie"},
        {86, "Dr."},
        {87, "PhD"},
        {89, "Annie"},
        {91, "Planner"},
        {92, "Planning"},
        {94, "Bob Boss"},
        {50, "1 Main St"},
        {51, "Springfield"},
        {54, "USA"},
        {100, "+1 555 0102"},
        {101, "+1 555 0102"},
        {102, "+1 555 0101"},
        {103, "+1 555 0199"},
        {107, "+1 555 0107"},
        {120, "ann@home.example"},
        {121, "ann@acme.example"},
        {140, "annaim"},
        {141, "ann@jabber.example"},
        {161, "https://ann.example/"},
    };
    for (const auto& f : fields) EXPECT_EQ(PeopleTestText(d.doc(), f.field, ann), f.text) << f.field;
    // The notes field may hold more than this text, so the check looks for one word instead of
    // comparing the whole.
    EXPECT_NE(PeopleTestText(d.doc(), 170, ann).find("mornings"), std::string::npos);
    EXPECT_TRUE(PeopleTestHasPicture(d.doc(), ann));
    EXPECT_EQ(PeopleTestText(d.doc(), 2, importer.ImportPerson(people[1])), "Acme Works");
    const Long lee = importer.ImportPerson(people[2]);
    EXPECT_EQ(PeopleTestText(d.doc(), 2, lee), " Lee");
    EXPECT_FALSE(PeopleTestHasPicture(d.doc(), lee));
    UninstallPlatformHosts();
}

// Gives a test a headless backend and the scripted desktop, so the real dialogs run without a
// display and without the user's address book.
class PeoplePickerTest : public testing::Test {
protected:
    void SetUp() override {
        plat::ResetEventLoop();
        plat::SetBackend(&mBackend);
        // If a dialog waits and no queued step is left to answer it, the backend reports this here
        // and the test fails with the reason.
        mBackend.SetStarvedHandler([](const std::string& what) { ADD_FAILURE() << what; });
        VADIZ::RegisterUIElements();
        InstallPlatformHosts();
        // Must come after InstallPlatformHosts, which can register desktop services of its own. In
        // the other order those would replace the scripted ones.
        plat::DesktopServices_Set(&mDesktop);
    }
    void TearDown() override {
        plat::DesktopServices_Set(nullptr);
        UninstallPlatformHosts();
        // A step that stops early can leave its dialog open. Such windows are disposed of while
        // the backend is still set, and the backend goes last because it is a member of this
        // fixture.
        for (plat::Window* w : plat::WindowList()) plat::DisposeWindow(w);
        plat::ResetEventLoop();
        plat::SetBackend(nullptr);
    }
    plat::HeadlessBackend mBackend;
    PeopleTestDesktop mDesktop;
};

TEST_F(PeoplePickerTest, PickingTwoPeopleMakesTwoResources) {
    for (const char* name : {"Ann Lee", "Bob Stone", "Carol Diaz"}) {
        plat::PersonRecord p;
        const std::string full = name;
        // Splits at the first blank and puts the last name first, as N expects. In Ann Lee the
        // blank is at 3, which gives Lee and Ann.
        const size_t blank = full.find(' ');
        p.attributes = {PeopleTestAttr("N", {full.substr(blank + 1), full.substr(0, blank)})};
        p.displayName = full;
        mDesktop.people.push_back(p);
    }
    NewDocument d;
    size_t shownAfterSearch = 0;
    Long sourceShown = 0;
    // The step is only queued here and runs inside CreateResourcesFromAddressBook below, once the
    // picker is shown. The locals it captures by reference live until the end of the test, so that
    // is fine.
    mBackend.Then([&] {
        cPersonPicker* picker = cPersonPicker::Shown();
        ASSERT_NE(picker, nullptr);
        VADIZ::cDialogWindow* w = picker->Window();
        sourceShown =
            dynamic_cast<VADIZ::cControl*>(w->FindPaneByID(cPersonPicker::kSource))->GetControlValue();
        auto* search = w->FindPaneByID(cPersonPicker::kSearch);
        search->SetDescriptor(std::wstring(L"o"));
        // The test sends the modified message itself after setting the text, so that the picker
        // filters its list as it would after typing.
        w->HandleEvent(search, VADIZ::kMsgEditTextModified, cPersonPicker::kSearch, nullptr);
        // "Bob Stone" and "Carol Diaz" hold an o.
        shownAfterSearch = picker->Shown_People().size();
        auto* list = dynamic_cast<VADIZ::cListView*>(w->FindPaneByID(cPersonPicker::kList));
        ASSERT_NE(list, nullptr);
        // Rows count from 1 in the filtered list, so these are Bob Stone and Carol Diaz. The
        // second call adds to the selection, whereas another SetItemSelection could replace it.
        list->SetItemSelection(1, 1, true, false);
        list->AddItemSelection(2, 1, false);
        // Clicking OK ends the dialog and lets the waiting call go on to the import.
        w->HandleEvent(w->FindPaneByID(VADIZ::cDialogWindow::kOkButton), VADIZ::kMsgPushButtonClick,
                       VADIZ::cDialogWindow::kOkButton, nullptr);
    });
    std::vector<Long> ids;
    // The returned count and the ids must agree, and the ids follow the order of the list, as the
    // two names below show.
    EXPECT_EQ(ZOV::CreateResourcesFromAddressBook(*d.doc(), &ids), 2);
    EXPECT_EQ(shownAfterSearch, 2u);
    EXPECT_EQ(sourceShown, cPersonPicker::kAddressBook);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(PeopleTestText(d.doc(), 2, ids[0]), "Bob Stone");
    EXPECT_EQ(PeopleTestText(d.doc(), 2, ids[1]), "Carol Diaz");

    // Cancel makes nothing.
    mBackend.Then([] {
        VADIZ::cDialogWindow* w = cPersonPicker::Shown()->Window();
        w->HandleEvent(w->FindPaneByID(VADIZ::cDialogWindow::kCancelButton), VADIZ::kMsgPushButtonClick,
                       VADIZ::cDialogWindow::kCancelButton, nullptr);
    });
    // The ids still hold the two records from the first run, so an empty list afterwards shows
    // that the call clears it even on a cancel.
    EXPECT_EQ(ZOV::CreateResourcesFromAddressBook(*d.doc(), &ids), 0);
    EXPECT_TRUE(ids.empty());

    // An address book that cannot be read says so on the status line.
    mDesktop.readable = false;
    std::wstring status;
    mBackend.Then([&] {
        VADIZ::cDialogWindow* w = cPersonPicker::Shown()->Window();
        // The status has to be read before the click on Cancel, which closes the window and its
        // panes.
        w->FindPaneByID(cPersonPicker::kStatus)->GetDescriptor(status);
        w->HandleEvent(w->FindPaneByID(VADIZ::cDialogWindow::kCancelButton), VADIZ::kMsgPushButtonClick,
                       VADIZ::cDialogWindow::kCancelButton, nullptr);
    });
    EXPECT_EQ(ZOV::CreateResourcesFromAddressBook(*d.doc(), &ids), 0);
    std::wstring unreadable;
    // The expected text comes from the same string resources, so the test doesn't depend on the
    // wording. It must not be empty, or an empty status line would pass the comparison.
    cStr(801, 258, cStr::kXMLStrings).Str_Get(unreadable);
    EXPECT_FALSE(unreadable.empty());
    EXPECT_EQ(status, unreadable);
}

// The desktop's own address book under a session bus of the test's own (see
// tests/exchange/people/eds-test.sh): the address book factory starts by bus activation, three
// people are added through the library, and picking two of them makes two resources.
TEST(PeopleAddressBook, TheDesktopAddressBookGivesItsPeople) {
    // Without this variable the test would reach for the address book of whoever runs it, and the
    // code below adds contacts.
    if (!std::getenv("VANTREL_EDS_SESSION")) GTEST_SKIP() << "runs under its own session bus (eds-test.sh)";
#ifdef VANTREL_HAVE_EBOOK
    {
        GError* error = nullptr;
        ESourceRegistry* registry = e_source_registry_new_sync(nullptr, &error);
        ASSERT_NE(registry, nullptr) << (error ? error->message : "");
        ESource* source = e_source_registry_ref_builtin_address_book(registry);
        ASSERT_NE(source, nullptr);
        // The 1 is the number of seconds to wait for the book to be connected.
        EClient* client = e_book_client_connect_sync(source, 1, nullptr, &error);
        ASSERT_NE(client, nullptr) << (error ? error->message : "");
        GSList* contacts = nullptr;
        for (const char* card :
             {"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nN:Lee;Ann;;;\r\nEND:VCARD",
              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob Stone\r\nN:Stone;Bob;;;\r\nEND:VCARD",
              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Carol Diaz\r\nN:Diaz;Carol;;;\r\nEND:VCARD"})
            contacts = g_slist_append(contacts, e_contact_new_from_vcard(card));
        EXPECT_TRUE(e_book_client_add_contacts_sync(E_BOOK_CLIENT(client), contacts,
                                                    E_BOOK_OPERATION_FLAG_NONE, nullptr, nullptr, &error))
            << (error ? error->message : "");
        // Frees the list together with the reference it holds on each contact. The client, the
        // source and the registry are then released one by one before the desktop services open
        // the book themselves.
        g_slist_free_full(contacts, g_object_unref);
        g_object_unref(client);
        g_object_unref(source);
        g_object_unref(registry);
    }
#endif
    InstallPlatformHosts();
    plat::IDesktopServices* desktop = plat::DesktopServices_Get();
    ASSERT_NE(desktop, nullptr);
    std::vector<plat::PersonRecord> people;
    std::string reason;
    ASSERT_TRUE(desktop->ReadAddressBook(people, reason)) << reason;
    std::vector<std::string> names;
    for (const auto& p : people) names.push_back(p.displayName);
    // The address book promises no order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Ann Lee", "Bob Stone", "Carol Diaz"}));
    NewDocument d;
    ZOV::PersonImporter importer(*d.doc());
    std::vector<Long> ids;
    // The bound on people.size() matters because the EXPECT on the names doesn't stop the test
    // when fewer people arrive.
    for (size_t i = 0; i < 2 && i < people.size(); ++i) ids.push_back(importer.ImportPerson(people[i]));
    ASSERT_EQ(ids.size(), 2u);
    for (Long id : ids) EXPECT_GT(id, 0);
    // Which two people come first isn't known, so the test asks just that their names differ.
    EXPECT_NE(PeopleTestText(d.doc(), 2, ids[0]), PeopleTestText(d.doc(), 2, ids[1]));
    UninstallPlatformHosts();
}

// The name and address dialogs show the resource's parts; OK writes the edited ones back,
// Cancel leaves them as they were.
TEST_F(PeoplePickerTest, TheNameAndAddressDialogsWriteBackOnOKOnly) {
    std::wstring title = L"Dr", first = L"Ann", middle, last = L"Lee", suffix, nickname = L"Annie";
    std::wstring street = L"1 Main St", city = L"Springfield", state = L"IL", zip = L"62701", country;
    struct Edit {
        // The index counts the dialog's parts in the order of its Show arguments. In the name
        // dialog 1 is the first name and 4 the suffix, in the address dialog 1 is the city.
        size_t part;
        std::wstring text;
    };
    const auto answer = [this](ULong button, std::vector<Edit> edits, std::vector<std::wstring>* shown) {
        // The step runs after this lambda has returned, so the button and the edits are captured
        // by copy. The shown list is a pointer to the test's own vector, which is how the texts
        // get back out.
        mBackend.Then([=] {
            VADIZ::cDialogWindow* w = cResourcePartsDialog::ShownWindow();
            ASSERT_NE(w, nullptr);
            // Six is the number of name parts. The address dialog has five, so its missing sixth
            // pane is skipped and adds nothing to the list.
            for (size_t i = 0; i < 6; ++i)
                if (VADIZ::cPane* field = w->FindPaneByID(cResourcePartsDialog::PartPane(i))) {
                    std::wstring text;
                    field->GetDescriptor(text);
                    shown->push_back(text);
                }
            // The edits come after the texts were recorded, so the list holds what the dialog
            // showed at first and not what was typed.
            for (const Edit& e : edits) {
                VADIZ::cPane* field = w->FindPaneByID(cResourcePartsDialog::PartPane(e.part));
                ASSERT_NE(field, nullptr);
                field->SetDescriptor(e.text);
                w->HandleEvent(field, VADIZ::kMsgEditTextModified, cResourcePartsDialog::PartPane(e.part),
                               nullptr);
            }
            w->HandleEvent(w->FindPaneByID(button), VADIZ::kMsgPushButtonClick, button, nullptr);
        });
    };
    std::vector<std::wstring> shown;
    answer(VADIZ::cDialogWindow::kOkButton, {{1, L"Anne"}, {4, L"PhD"}}, &shown);
    // Show blocks until the queued step clicks a button, so the step has to be queued before it.
    // On OK the edited parts are written to the variables passed in, and the unedited last name
    // stays as it was.
    cResourceFullName::Show(title, first, middle, last, suffix, nickname);
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"Dr", L"Ann", L"", L"Lee", L"", L"Annie"}));
    EXPECT_EQ(first, L"Anne");
    EXPECT_EQ(suffix, L"PhD");
    EXPECT_EQ(last, L"Lee");

    // The step appends to this list, so the six name parts must go before the address parts are
    // recorded.
    shown.clear();
    // The city field is changed to Shelbyville before the cancel, so finding Springfield
    // afterwards shows that the edit was dropped and not that none was made.
    answer(VADIZ::cDialogWindow::kCancelButton, {{1, L"Shelbyville"}}, &shown);
    cResourceAddress::Show(street, city, state, zip, country);
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"1 Main St", L"Springfield", L"IL", L"62701", L""}));
    EXPECT_EQ(city, L"Springfield");
}

// The open dialog of the picker's vCard choice shows vCard files only.
TEST(PeopleVCardFiles, TheOpenDialogShowsVCardFiles) {
    const struct {
        const char* name;
        bool shown;
    } cases[] = {
        {"people.vcf", true}, {"Team.VCF", true}, {"all.vcard", true}, {"notes.txt", false}, {"vcf", false}};
    cFilePkg package;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Letter case doesn't matter, so Team.VCF is shown. The bare name vcf has no dot and
        // therefore no extension, so it is left out.
        EXPECT_EQ(package.FilePkg_File_Meets_Filter(31, nullptr, cStr(c.name)), c.shown);
    }
}
