#include "ScheduleGenerator.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "document/schema/DocumentSchemaBuilder.h"
#include "engine/assign/cAssignDB.h"
#include "engine/links/rLink.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"

namespace {

constexpr UInt kActName = 2;
constexpr UInt kBarSchedDuration = 5;
constexpr Long kMinutesPerWorkDay = 480;
// Predecessors of a network bar are drawn from this many bars before it, which keeps the
// longest path (and so the schedule's span) to a few decades at 65,535 bars.
constexpr Long kNetworkWindow = 100;

// A small generator of our own: the standard library's distributions differ between library
// versions, and a generated document must be the same everywhere.
class SplitMix {
public:
    explicit SplitMix(uint64_t seed) : mState(seed) {}
    uint64_t next() {
        uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // lo..hi inclusive.
    Long between(Long lo, Long hi) { return lo + Long(next() % uint64_t(hi - lo + 1)); }
    // True with the given chance in a thousand.
    bool permille(Long chance) { return Long(next() % 1000) < chance; }

private:
    uint64_t mState;
};

struct PlannedLink {
    UInt predecessor;
    UInt successor;
    rLink link;
};

rLink FinishToStart() {
    rLink l;
    l.type = kLink_FinishToStart;
    l.lagCalendar = kLagCal_Default;
    return l;
}

void PlanChains(Long bars, Long length, std::vector<PlannedLink>& links) {
    for (Long b = 2; b <= bars; ++b)
        if ((b - 1) % length != 0) links.push_back({UInt(b - 1), UInt(b), FinishToStart()});
}

void PlanNetwork(Long bars, SplitMix& random, std::vector<PlannedLink>& links) {
    std::vector<UInt> chosen;
    for (Long b = 2; b <= bars; ++b) {
        // 0 to 3 predecessors in the proportions 1:4:4:1, 1.5 on average.
        const Long roll = random.between(0, 9);
        Long want = roll == 0 ? 0 : roll <= 4 ? 1 : roll <= 8 ? 2 : 3;
        const Long lowest = std::max<Long>(1, b - kNetworkWindow);
        want = std::min(want, b - lowest);
        chosen.clear();
        while (Long(chosen.size()) < want) {
            const UInt p = UInt(random.between(lowest, b - 1));
            if (std::find(chosen.begin(), chosen.end(), p) == chosen.end()) chosen.push_back(p);
        }
        // Only earlier bars precede a bar: the network has no cycle.
        for (UInt p : chosen) {
            rLink l;
            const Long type = random.between(0, 19);
            l.type = type < 11   ? kLink_FinishToStart
                     : type < 14 ? kLink_StartToStart
                     : type < 17 ? kLink_FinishToFinish
                                 : kLink_StartToFinish;
            l.lag = random.between(-2, 5) * kMinutesPerWorkDay;
            l.lagCalendar = kLagCal_Default;
            links.push_back({p, UInt(b), l});
        }
    }
}

}  // namespace

const char* ScheduleGenerator::ShapeName(ScheduleShape shape) {
    switch (shape) {
    case ScheduleShape::kChainsOfTen:
        return "chains of ten";
    case ScheduleShape::kSingleChain:
        return "single chain";
    case ScheduleShape::kNetwork:
        return "network";
    case ScheduleShape::kNetworkWithResources:
        return "network with resources";
    }
    return "";
}

GeneratedScheduleInfo ScheduleGenerator::fill(cVPlnDB* doc) const {
    const Long n = mOptions.bars;
    if (!doc || n < 1 || n > 65535) throw std::invalid_argument("bar count out of range");
    GeneratedScheduleInfo info;
    SplitMix random(mOptions.seed);
    const bool network =
        mOptions.shape == ScheduleShape::kNetwork || mOptions.shape == ScheduleShape::kNetworkWithResources;
    const rMoment projectStart(kProjectStartDay, kProjectStartMinute);
    doc->setProjectStartMoment(kThisFileGUID, projectStart);

    // What each bar gets is drawn in bar order, so that the seed alone decides it.
    struct PlannedBar {
        Double days = 0;
        UInt constraint = 0;
        rMoment at;
    };
    std::vector<PlannedBar> planned(size_t(n) + 1);
    for (Long i = 1; i <= n; ++i) {
        PlannedBar& p = planned[size_t(i)];
        // A single chain runs through every bar: hours, not days, keep its span near a century.
        const Long hours =
            mOptions.shape == ScheduleShape::kSingleChain ? random.between(1, 8) : random.between(8, 40);
        p.days = Double(hours) / 8.0;
        if (!network) continue;
        if (random.permille(50)) {
            // Within the first weeks of a bar's likely place, so some of them bind.
            p.at = rMoment(kProjectStartDay + random.between(0, i / 8 + 10), kProjectStartMinute);
            p.constraint = random.permille(500) ? 3 : 6;
            ++info.constrained;
        } else if (random.permille(21)) {
            p.constraint = 2;
            ++info.alap;
        }
    }

    cFileObj* bars = doc->DB_File(kBarsFile);
    cFileObj* activities = doc->DB_File(kActivitiesFile);
    for (Long i = 1; i <= n; ++i)
        if (bars->File_New_RecID() != UInt(i) || activities->File_New_RecID() != UInt(i))
            throw std::invalid_argument("the document already holds bars or activities");
    // Written from the highest id down: a field's column then grows once, where writing upwards
    // would copy it again for every record.
    cStr name;
    for (Long i = n; i >= 1; --i) {
        const UInt bar = UInt(i), activity = UInt(i);
        const PlannedBar& p = planned[size_t(i)];
        doc->DB_Set_Double(kBarsFile, kBarSchedDuration, bar, p.days);
        doc->setRevisedDuration(bar, p.days);
        if (p.constraint) doc->setConstraintType(bar, p.constraint);
        if (!p.at.isEmpty()) doc->setConstraintMoment(bar, p.at);
        name.Str_Cpy("Task " + std::to_string(i));
        doc->DB_Put_ValueStr(kActivitiesFile, kActName, activity, nullptr, &name);
        doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
    }
    info.bars = n;

    std::vector<PlannedLink> links;
    links.reserve(size_t(n) * 2);
    switch (mOptions.shape) {
    case ScheduleShape::kChainsOfTen:
        PlanChains(n, 10, links);
        break;
    case ScheduleShape::kSingleChain:
        PlanChains(n, n, links);
        break;
    case ScheduleShape::kNetwork:
    case ScheduleShape::kNetworkWithResources:
        PlanNetwork(n, random, links);
        break;
    }
    // Each bar's two tables are written once: writing line by line would copy them again and
    // again.
    std::vector<std::vector<rSuccLinkTL>> successors(size_t(n) + 1);
    std::vector<std::vector<rPredLinkTL>> predecessors(size_t(n) + 1);
    for (const PlannedLink& l : links) {
        successors[l.predecessor].push_back(rSuccLinkTL{l.successor, l.link});
        predecessors[l.successor].push_back(rPredLinkTL{UInt(kBarsFile), l.predecessor, l.link});
    }
    for (Long b = n; b >= 1; --b) {
        if (!successors[size_t(b)].empty()) {
            SuccessorsTable t;
            t.Set_LinesHdl_Data(reinterpret_cast<const char*>(successors[size_t(b)].data()), 0,
                                Long(successors[size_t(b)].size() * sizeof(rSuccLinkTL)));
            doc->setSuccessorsTable(UInt(b), t);
        }
        if (!predecessors[size_t(b)].empty()) {
            PredecessorsTable t;
            t.Set_LinesHdl_Data(reinterpret_cast<const char*>(predecessors[size_t(b)].data()), 0,
                                Long(predecessors[size_t(b)].size() * sizeof(rPredLinkTL)));
            doc->setPredecessorsTable(UInt(b), t);
        }
    }
    info.links = Long(links.size());

    if (mOptions.shape == ScheduleShape::kNetworkWithResources) {
        cFileObj* resources = doc->DB_File(kResourcesFile);
        const Long pool = std::max<Long>(1, n / 10);
        for (Long r = 1; r <= pool; ++r) resources->File_New_RecID();
        for (Long r = pool; r >= 1; --r) doc->setResourceName(UInt(r), L"Resource " + std::to_wstring(r));
        info.resources = pool;
        cAssignDB* store = doc->getAssignDB();
        for (Long b = 1; b <= n; ++b) {
            Double days = NilD;
            doc->getRevisedDuration(UInt(b), days);
            if (store->addAssignment(random.between(1, pool), b, days * Double(kMinutesPerWorkDay), 1.0))
                ++info.assignments;
        }
    }
    return info;
}

ZOV::RetainPointer<cVPlnDB> ScheduleGenerator::build(GeneratedScheduleInfo* info) const {
    auto doc = ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
    cDB::initializeNewDB(*doc, nullptr, nullptr);
    if (DocumentSchema_Build(doc.get()) != 0) throw std::runtime_error("the built-in schema was refused");
    doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    const GeneratedScheduleInfo made = fill(doc.get());
    if (info) *info = made;
    return doc;
}

bool ScheduleGenerator_SetUpProcess(const std::string& resourcesDir) {
    static std::unique_ptr<cUApp> app;
    static cResDialogStrings strings;
    if (app) return true;
    RegisterDocumentObjTypes();
    auto res = std::make_unique<cFileAppResources>();
    if (!res->Load(resourcesDir)) return false;
    app = std::make_unique<cUApp>();
    app->UApp_Set_Resources(std::move(res));
    DialogStringsHost_Set(&strings);
    cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
    cNumLib::mNegativeSign.Str_Cpy("-");
    cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
    INIT_DBMgr();
    INIT_DBAccess();
    return true;
}
