/*
 * Builds and tears down the schedule document and keeps quick handles to its files, fields and
 * view models. A new document is constructed, given its tables by initializeDBAfterConstruction,
 * registered with the database manager when there is one, and then filled by VPlnDB_Build_DB. The
 * cached handles are plain pointers into the database, so they have to be looked up again when the
 * schema behind them changes. The document counter, the bar-id scratch table and the view-model
 * host are shared by the whole process.
 */
#include "document/cVPlnDB.h"

#include <string>

#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/report/cRpt.h"
#include "document/IBuiltInContentHost.h"
#include "document/IDocFilePkgHost.h"
#include "document/IDocumentViewModel.h"
#include "document/IViewModelHost.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cSumBarFldTbl.h"
#include "document/consolidation/ConsolidationManager.h"
#include "document/data/cActData.h"
#include "document/publish/cPublishLog.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "document/schema/DocumentSchemaBuilder.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "document/settings/cDocProperties.h"
#include "document/undo/cVPlnOldValMgr.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/schedule/ScheduleEngine.h"
#include "engine/summary/SummaryBarEngine.h"
#include "storage/pkg/cOFilePkg.h"

using ZOV::RetainPointer;

const std::wstring kThisFileGUID;

namespace {

// Item 1 of collection 677 names a new document; item 7 of collection 817 is the document
// extension.
constexpr Long kDocumentNameStrings = 677;
constexpr Long kNewDocumentNameIndex = 1;
constexpr Long kProductStrings = 817;
constexpr Long kDocumentExtensionIndex = 7;

// Bar fields whose handles the document keeps.
constexpr UInt kCachedBarFlds[] = {1, 2, 3, 4, 6, 7, 8, 9, 17, 24, 57, 58};

// The bar-id scratch table of the schedule view: 18-byte lines.
constexpr Int kABarIDLineSize = 18;
// Null until INIT_DBAccess has run, so wABarIDTbl gives null before that.
RetainPointer<cVLT> sABarIDTbl;

// Raised before use: the first new document has no number.
Long sNextDBNumber = 0;

// A plain pointer that owns nothing: the host must outlive its use here or be replaced through
// ViewModelHost_Set.
IViewModelHost* gViewModelHost = nullptr;

}  // namespace

// The engines receive this document before its units and calendars are constructed, since members
// are initialized in the order of their declaration. Their constructors therefore must not use
// those members.
cVPlnDB::cVPlnDB()
    : mScheduleEngine(std::make_unique<ScheduleEngine>(this)),
      mSummaryBarEngine(std::make_unique<SummaryBarEngine>(this)),
      mConsolidation(RetainPointer<ConsolidationManager>::Adopt(new ConsolidationManager)),
      mPublishLog(RetainPointer<cPublishLog>::Adopt(new cPublishLog)),
      mAutoArchive(RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings)), mUnits(this),
      mDocProperties(RetainPointer<cDocProperties>::Adopt(new cDocProperties)), mCalendars(this) {}

cVPlnDB::~cVPlnDB() {
    // Leader lines hold tables of their own: they go before the indexes.
    if (mTxtBlkLeaders) mTxtBlkLeaders->Disp_Lines();
    if (mPictBlkLeaders) mPictBlkLeaders->Disp_Lines();
    mTxtBlkLeaders.reset();
    mPictBlkLeaders.reset();
    // The engines are declared before the calendars, units and assignments, so left to the
    // compiler they would be destroyed after them. Resetting them here lets them go while those
    // members still exist.
    mScheduleEngine.reset();
    mSummaryBarEngine.reset();
}

Int cVPlnDB::ObjectType() const { return kObjectType; }
cObj* cVPlnDB::NewSameClassObject() const { return new cVPlnDB; }

void cVPlnDB::initializeDBAfterConstruction() {
    cDB::initializeDBAfterConstruction();
    mDurationUnits = UnitsManager::kWorkDays;
    // The calendars come first because the default resource calendar asks them for its base
    // calendar id.
    mCalendars.init();
    VPlnDB_Make_Default_RsrcWrkCal();
    mSetting = 1;
    mTxtBlkLeaders = RetainPointer<cIOT>::Adopt(new cIOT);
    mPictBlkLeaders = RetainPointer<cIOT>::Adopt(new cIOT);
    mBarStyleOrdTbl = RetainPointer<cVLT>::Adopt(new cVLT(2));
    mBarPointDisTbl = RetainPointer<cVLT>::Adopt(new cVLT(2));
    mDfltActData = RetainPointer<cActData>::Adopt(new cActData(20));
    // A default resource row that is already set is kept, while the tables around it are made
    // anew.
    if (!mDfltRsrcData) mDfltRsrcData = RetainPointer<cRecData>::Adopt(VPlnDB_New_RsrcData());
    mSumBarFldTbl = RetainPointer<cSumBarFldTbl>::Adopt(new cSumBarFldTbl);
    mRangeMgr = RetainPointer<cZOVRangeMgr>::Adopt(new cZOVRangeMgr);
    mAssignDB = RetainPointer<cAssignDB>::Adopt(new cAssignDB(this));
    mCritPathTbl.reset();
    mViewType = 3;
    VPlnDB_Build_OldValMgr();
}

void cVPlnDB::VPlnDB_Make_Default_RsrcWrkCal() {
    auto calendar = RetainPointer<cWrkCal>::Adopt(new cWrkCal(this));
    calendar->initResource(mCalendars.getDefaultResourceBaseCalendarId());
    mDfltRsrcWrkCal = calendar;
}

// The two cached view models are not cleared here; DB_Rpts_Changed keeps them.
void cVPlnDB::VPlnDB_Clear_Handles() {
    for (auto& f : mFileHdl) f = nullptr;
    for (auto& f : mBarFlds) f = nullptr;
    for (auto& f : mTxtBlkFlds) f = nullptr;
    for (auto& f : mPictFlds) f = nullptr;
    for (auto& f : mActFlds) f = nullptr;
    for (auto& f : mRsrcFlds) f = nullptr;
    mBarStyleHdrFld = nullptr;
    mBarStyleDataDispFld = nullptr;
    mSchedRpt = nullptr;
    mRsrcRpt = nullptr;
    for (auto& p : mCompPartFlds) p = rComponentPartFlds();
}

void cVPlnDB::VPlnDB_Set_Key_Files_Flds_Rpts() {
    // Only some slots are filled below, so clearing first keeps a stale pointer from surviving in
    // the others.
    VPlnDB_Clear_Handles();
    for (UInt f = kBarsFile; f <= kResourcesFile; ++f) mFileHdl[f] = DB_File(f);
    // The array has 59 slots, so 58 is the highest field id that may be added to the list without
    // enlarging it.
    for (UInt id : kCachedBarFlds) mBarFlds[id] = DB_Fld(kBarsFile, id);
    for (UInt id = 1; id <= 3; ++id) {
        mTxtBlkFlds[id] = DB_Fld(kTextBlocksFile, id);
        mPictFlds[id] = DB_Fld(kPicturesFile, id);
    }
    for (UInt id : {1u, 3u, 4u, 5u}) mActFlds[id] = DB_Fld(kActivitiesFile, id);
    mRsrcFlds[9] = DB_Fld(kResourcesFile, 9);
    mRsrcFlds[11] = DB_Fld(kResourcesFile, 11);
    mBarStyleHdrFld = DB_Fld(kBarStylesFile, 16);
    mBarStyleDataDispFld = DB_Fld(kBarStylesFile, 17);
    mSchedRpt = DB_Rpt(1);
    mRsrcRpt = DB_Rpt(2);
    for (Int part = 0; part < 3; ++part) {
        // Each part owns five consecutive bar-style fields: part 0 has 1 to 5, part 1 has 6 to 10
        // and part 2 has 11 to 15. The point shape and data fields are the same for all three.
        const UInt first = UInt(part * 5 + 1);
        rComponentPartFlds& p = mCompPartFlds[part];
        p.startPointId = DB_Fld(kBarStylesFile, first);
        p.startAppearance = DB_Fld(kBarStylesFile, first + 1);
        p.bodyAppearance = DB_Fld(kBarStylesFile, first + 2);
        p.endAppearance = DB_Fld(kBarStylesFile, first + 3);
        p.endPointId = DB_Fld(kBarStylesFile, first + 4);
        p.pointShape = DB_Fld(kBarPointsFile, 1);
        p.pointData = DB_Fld(kBarPointsFile, 2);
    }
}

cFld* cVPlnDB::VPlnDB_BarFld(UInt field) const {
    // Field 5 fits the array but is not cached, and field 60 lies past its end; both fall through
    // to the database lookup.
    if (field < sizeof mBarFlds / sizeof mBarFlds[0] && mBarFlds[field]) return mBarFlds[field];
    return DB_Fld(kBarsFile, field);
}

void cVPlnDB::setCritPathTbl(cCritPathTbl* table) { mCritPathTbl = RetainPointer<cCritPathTbl>(table); }

UInt cVPlnDB::DB_Row_Parent_File(UInt file) const { return file >= 1 && file <= 3 ? kActivitiesFile : 0; }

void cVPlnDB::DB_Clear_All_Values(bool flag) {
    cDB::DB_Clear_All_Values(flag);
    // The sub-project files name records that are gone now.
    if (mConsolidation) mConsolidation->clear();
}

IDocumentViewModel* cVPlnDB::VPlnDB_ViewModel(Long report) const {
    // Reports 1 and 2 come from the cache, while another report number costs a lookup and a cast
    // on every call.
    if (report == 1 || report == 2) return mViewModels[report - 1];
    return dynamic_cast<IDocumentViewModel*>(DB_Rpt(report));
}

void cVPlnDB::DB_Rpts_Changed() {
    for (Long report : {1, 2}) mViewModels[report - 1] = dynamic_cast<IDocumentViewModel*>(DB_Rpt(report));
}

void INIT_DBAccess() {
    // A second call keeps the existing table, so pointers handed out by wABarIDTbl stay valid.
    if (!sABarIDTbl) sABarIDTbl = RetainPointer<cVLT>::Adopt(new cVLT(kABarIDLineSize));
}

cVLT* wABarIDTbl() { return sABarIDTbl.get(); }

void CLEAR_wABarIDTbl() {
    if (sABarIDTbl) sABarIDTbl->Set_NumLines(0);
}

// The first call raises the counter from 0 to 1 and gives the bare name; the next gives the name
// with " 2". A peek puts the counter back, so the following call gives the same number. A null
// name uses up no number.
void GET_NEXT_DBName(cStr* name, bool peek) {
    if (!name) return;
    ++sNextDBNumber;
    name->Str_Get_From_XML_StringCollection(kDocumentNameStrings, kNewDocumentNameIndex, cStr::kXMLStrings);
    if (sNextDBNumber > 1) {
        name->Str_Cat(" ");
        name->Str_Cat_Long(sNextDBNumber);
    }
    if (peek) --sNextDBNumber;
}

void ViewModelHost_Set(IViewModelHost* host) { gViewModelHost = host; }
IViewModelHost* ViewModelHost_Get() { return gViewModelHost; }

void cVPlnDB::VPlnDB_Recalculate_New() {
    IDocumentViewModel* sched = VPlnDB_SchedViewModel();
    if (!sched) return;
    // As a document that was read: rows numbered and the outline texts made before the engines.
    sched->renumberRowIDField();
    sched->renumberLineNumField();
    sched->updateParentTreeAndWBS();
    sched->updateLinkColumnCalculations();
    sched->calculateSchedule();
    sched->calculateSummaryBars(true);
    sched->calculateCriticalPath();
    sched->calculateColumnSummaries();
    sched->calculateGraphSummaries();
}

IFilePkg* BUILD_VPlnDBFilePkg(bool lock) {
    // An installed host replaces the package built below entirely, including its type codes and
    // lock flags.
    if (IDocFilePkgHost* host = DocFilePkgHost_Get()) return host->BuildDocFilePkg(lock);
    auto* pkg = new cDBFilePkg(1024, nullptr);
    pkg->FilePkg_Set_FileInfo_Type(10, FOUR_CC("VRLA"), FOUR_CC("VRlA"));
    pkg->FilePkg_Set_Lock_Flags(lock, false);
    return pkg;
}

cVPlnDB* BUILD_VPlnDB(bool peek) {
    cStr name;
    // The number is taken before anything can fail, so without peek a refused or failed document
    // still uses it up.
    GET_NEXT_DBName(&name, peek);
    cStr extension(kProductStrings, kDocumentExtensionIndex, cStr::kXMLStrings);
    // The extension is added only when the name does not contain it yet, in whatever place.
    if (!extension.Str_Empty() && name.Str_iStr(&extension) < 0) name.Str_Cat(&extension);

    auto doc = RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
    // Like an opened document, a new one holds its file's deny-write lock once it is saved.
    cDB::initializeNewDB(*doc, &name, BUILD_VPlnDBFilePkg(true));
    bool managed = false;
    cDB* previous = wDBMgr ? wDBMgr->DBMgr_CurDB() : nullptr;
    // The id is remembered rather than relying on the pointer, because the earlier document may be
    // gone by the time a failure is handled.
    const Long previousId = previous ? previous->DB_ID() : 0;
    try {
        if (wDBMgr) {
            // This second reference is meant for the manager; the local pointer keeps its own
            // until the function ends.
            doc->retain();
            wDBMgr->DBMgr_Add_DB(doc.get(), 0);
            // An id of 0 means that the manager did not take the document. Its reference is given
            // back here, and the local pointer drops the other on return.
            if (doc->DB_ID() == 0) {
                doc->release();
                return nullptr;
            }
            managed = true;
            wDBMgr->DBMgr_Set_CurDB(doc.get());
        }
        doc->VPlnDB_Build_DB();
    } catch (...) {
        std::string why = "unknown failure";
        try {
            // Throwing again inside the handler is how the text of the unknown exception is
            // reached. One not derived from std::exception keeps the general wording.
            throw;
        } catch (const std::exception& failure) {
            why = failure.what();
        } catch (...) {}
        W_Bug(("BUILD_VPlnDB: the new document was not built: " + why).c_str());
        // The half-built document goes; the one that was current before is current again.
        if (managed && wDBMgr) {
            wDBMgr->DBMgr_Close_DB(doc.get());
            // The earlier document becomes current again only if the manager still finds it by its
            // id.
            if (previousId && wDBMgr->DBMgr_DB(previousId)) wDBMgr->DBMgr_Set_CurDBID(previousId);
        }
        // The inner handlers have ended, so this passes on the original exception. Without a
        // manager, the local pointer releases the document as the exception leaves.
        throw;
    }
    // With a manager, the manager holds the document's one reference.
    return managed ? doc.get() : doc.release();
}
