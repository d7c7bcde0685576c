#include "shell/update/UpdateChecker.h"

#include <ctime>
#include <cwchar>

#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cAppDRWBf.h"
#include "core/text/cStr.h"
#include "core/thread/Mutex.h"
#include "core/thread/cThread.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "shell/update/IURLFetcher.h"
#include "shell/update/Network.h"

// Record 2758, kind 1, in the per-user folder (8), read from the application's folder (0) when
// the user has none:
//   0  Char  machine type of the writer (2)
//   1  Long  interval mode
//   5  Long  last check time, seconds since 1970 (0: never)
namespace {

constexpr Int kUpdateCheckerUserFolder = 8;
constexpr Int kUpdateCheckerAppFolder = 0;
constexpr Int kUpdateCheckerKind = 1;
constexpr int64_t kDay = 86400;
constexpr Long kDutch = 23;

using Stream = ZOV::RetainPointer<cAppDRWBf>;

std::wstring Widen(const std::string& utf8) {
    cStr s;
    s.Str_Cpy(utf8);
    std::wstring out;
    s.Str_Get(out);
    return out;
}

// Days until a check made at t falls due in the monthly mode: the length of its month
// (February always 28), less what its day exceeds the following month's length by.
int64_t MonthDays(int64_t t) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const time_t tt = time_t(t);
    tm local{};
    localtime_r(&tt, &local);
    const int month = local.tm_mon, next = (month + 1) % 12;
    int days = kDays[month];
    if (local.tm_mday > kDays[next]) days -= local.tm_mday - kDays[next];
    return days;
}

}  // namespace

UpdateChecker::UpdateChecker(std::string url, Clock clock)
    : mWorker(std::make_unique<Fire>(this)), mURL(std::move(url)), mClock(std::move(clock)) {
    mCheckCompleteEvent.reset(ThreadFactory::createEvent());
    if (!mCheckCompleteEvent) throw Exception("m_isCheckCompleteEvent event is NULL");
    mCheckingEvent.reset(ThreadFactory::createEvent());
    if (!mCheckingEvent) throw Exception("m_isCheckingEvent event is NULL");
    mCheckingEvent->reset();
    mIntervalMode = cUApp::getCountryCode() == kDutch ? kNever : kDaily;
    loadData();
}

UpdateChecker::~UpdateChecker() { stop(); }

int64_t UpdateChecker::now() const { return mClock ? mClock() : int64_t(std::time(nullptr)); }

void UpdateChecker::loadData() {
    for (Int folder : {kUpdateCheckerUserFolder, kUpdateCheckerAppFolder}) {
        Stream s = Stream::Adopt(AppDRWBf_Init_New(new cAppDRWBf, folder, kUpdateCheckerKind, Int(kRecord)));
        if (!s) throw Exception("UpdateChecker::UpdateChecker: rwbf = NULL");
        if (s->RWBf_Load_Blk() != 0) continue;
        Char machine = 0;
        if (s->RWBf_Get_Char(machine) != 0) return;
        s->SetMachineType(MachineType(machine));
        Long mode = 0, last = 0;
        if (s->RWBf_Get_Long(mode) == 0) mIntervalMode = IntervalMode(mode);
        if (s->RWBf_Get_Long(last) == 0) mLastCheck = last;
        return;
    }
    saveData();
}

void UpdateChecker::saveData() {
    // The mode (main thread) and the check time (worker) both write the record.
    FunctionLock lock("UpdateChecker::saveData");
    Stream s = Stream::Adopt(
        AppDRWBf_Init_New(new cAppDRWBf, kUpdateCheckerUserFolder, kUpdateCheckerKind, Int(kRecord)));
    if (!s) throw Exception("UpdateChecker::saveData: rwbf = NULL");
    s->RWBf_Build_BfBlkHdl();
    if (s->RWBf_Apnd_Char(Char(MachineType_Native)) == 0 && s->RWBf_Apnd_Long(Long(mIntervalMode)) == 0 &&
        s->RWBf_Apnd_Long(Long(mLastCheck)) == 0)
        s->AppDRWBf_Build_Data();
}

void UpdateChecker::addField(std::string key, std::string value) {
    FunctionLock lock("fieldsList");
    mFields[std::move(key)] = std::move(value);
}

UpdateChecker::IntervalMode UpdateChecker::getIntervalMode() const {
    FunctionLock lock("intervalMode");
    return mIntervalMode;
}

void UpdateChecker::setIntervalMode(IntervalMode mode) {
    FunctionLock lock("intervalMode");
    mIntervalMode = mode;
    saveData();
}

int64_t UpdateChecker::nextDueTime() const {
    const int64_t last = mLastCheck;
    switch (getIntervalMode()) {
    case kDaily:
        return last + kDay;
    case kWeekly:
        return last + 7 * kDay;
    case kMonthly:
        return last + MonthDays(last) * kDay;
    default:
        return 0;
    }
}

bool UpdateChecker::isCheckRequired() const {
    if (mURL.empty() || mStopping) return false;
    const IntervalMode mode = getIntervalMode();
    if (mode != kDaily && mode != kWeekly && mode != kMonthly) return false;
    return mLastCheck == 0 || now() > nextDueTime();
}

void UpdateChecker::performCheck() {
    if (mURL.empty() || mStopping || mCheckingEvent->wait()) return;
    mCheckingEvent->signal();
    mWorker->create();
}

bool UpdateChecker::isCheckComplete() const {
    if (!mCheckCompleteEvent->wait()) return false;
    mCheckCompleteEvent->reset();
    return true;
}

bool UpdateChecker::isCheckRunning() const { return mCheckingEvent->wait(); }

IURLFetcher* UpdateChecker::initURLFetcher(const std::function<bool()>& cancelled) const {
    IURLFetcher* fetcher = SocketFactory::createURLFetcher();
    if (!fetcher) throw Exception("UpdateChecker::initURLFetcher: urlFetcher = NULL");
    fetcher->setURL(mURL);
    fetcher->setMethod(IURLFetcher::GET);
    fetcher->setCancelTest([this, cancelled] { return mStopping.load() || (cancelled && cancelled()); });
    {
        FunctionLock lock("fieldsList");
        for (const auto& [key, value] : mFields) fetcher->addField(key, value);
    }
    if (mSendsLocalAddress) {
        IPAddress ip;
        Network::getLocalAddress(ip);
        fetcher->addField("ip", ip.c_str());
    }
    return fetcher;
}

bool UpdateChecker::performBlockCheck(const std::function<bool()>& cancelled) {
    std::unique_ptr<IURLFetcher> fetcher(initURLFetcher(cancelled));
    if (mURL.empty() || !fetcher->fetch()) throw Exception("UpdateChecker::performBlockCheck: fetch failed");
    setUpdateData(fetcher->getData(), long(fetcher->getDataLen()));
    setChecked();
    return true;
}

void UpdateChecker::Fire::run() {
    UpdateChecker& c = *mChecker;
    try {
        std::unique_ptr<IURLFetcher> fetcher(c.initURLFetcher());
        if (fetcher->fetch()) {
            c.setUpdateData(fetcher->getData(), long(fetcher->getDataLen()));
            c.setChecked();
            c.mCheckCompleteEvent->signal();
            c.mCheckingEvent->reset();
            return;
        }
    } catch (const ThreadException&) {
        c.mCheckingEvent->reset();
        return;
    } catch (...) {
        // A reply that does not parse ends like a failed fetch.
    }
    c.waitAfterFailure();
    c.mCheckingEvent->reset();
}

void UpdateChecker::waitAfterFailure() {
    const int64_t start = now();
    mWaiting = true;
    std::unique_lock<std::mutex> lock(mWaitMutex);
    while (!mStopping && !mWorker->stopRequested() && now() - start < kRetryWaitSeconds)
        mWaitCv.wait_for(lock, std::chrono::milliseconds(50));
    mWaiting = false;
}

void UpdateChecker::stop() {
    mStopping = true;
    mWaitCv.notify_all();
    if (mWorker) mWorker->stop();
}

void UpdateChecker::setUpdateData(const char* data, long length) {
    FunctionLock lock("UpdateChecker::setUpdateData");
    mRawReply.assign(data ? data : "", data && length > 0 ? size_t(length) : 0);
    // Once the program quits, the main thread no longer answers: fail rather than wait.
    if (mStopping) throw Exception("UpdateChecker::setUpdateData: parse failed");
    if (RemoteCall(&XMLParseRemoteProc, this) != nullptr)
        throw Exception("UpdateChecker::setUpdateData: parse failed");
}

void* UpdateChecker::XMLParseRemoteProc(void* checker) {
    auto* c = static_cast<UpdateChecker*>(checker);
    return c && c->XMLParse() == 0 ? nullptr : reinterpret_cast<void*>(intptr_t(-1));
}

int UpdateChecker::XMLParse() {
    W_Bug(("UpdateChecker reply: " + mRawReply).c_str());
    try {
        XML::CXMLDocument doc;
        XML::CXMLObject* root = doc.ReadXMLStream(mRawReply.data(), (unsigned long)mRawReply.size());
        if (!root) throw Exception("UpdateChecker::setUpdateData: rootObject = NULL");
        XML::CXMLObject* available = root->FindEmbeddedChild(std::string("available"), false);
        if (!available) throw Exception("UpdateChecker::setUpdateData: childObject = NULL");
        std::string flag = available->GetText();
        for (char& ch : flag) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        std::wstring texts[3];
        const char* names[] = {"message", "version", "url"};
        for (int i = 0; i < 3; ++i) {
            XML::CXMLObject* e = root->FindEmbeddedChild(std::string(names[i]), true);
            if (!e) throw Exception("UpdateChecker::setUpdateData: childObject = NULL");
            texts[i] = Widen(e->GetText());
        }
        mAvailable = flag == "true";
        mMessage = texts[0];
        mVersion = texts[1];
        mDownloadURL = texts[2];
        return 0;
    } catch (...) {
        mAvailable = false;
        mMessage.clear();
        mVersion.clear();
        mDownloadURL.clear();
        return -1;
    }
}

void UpdateChecker::setChecked() {
    FunctionLock lock("UpdateChecker::setChecked");
    mLastCheck = int32_t(now());
    saveData();
}

std::wstring UpdateChecker::getDateTime_wString_from_time(int64_t t, DateTimeFormatSpecifier format) const {
    const time_t tt = time_t(t);
    tm local{};
    localtime_r(&tt, &local);
    const char* pattern = format == kDate   ? "%m/%d/%Y"
                          : format == kTime ? "%H:%M:%S"
                                            : "%m/%d/%Y %% %H:%M:%S";
    char buffer[128] = {};
    std::strftime(buffer, sizeof buffer, pattern, &local);
    return Widen(buffer);
}

std::wstring UpdateChecker::getUpdateDateTime(DateTimeFormatSpecifier format) const {
    if (mLastCheck == 0) return std::wstring();
    return getDateTime_wString_from_time(mLastCheck, format);
}

std::wstring UpdateChecker::getNextUpdateDateTime(DateTimeFormatSpecifier format) const {
    const int64_t due = nextDueTime();
    if (due == 0 || now() > due) return std::wstring();
    return getDateTime_wString_from_time(due, format);
}
