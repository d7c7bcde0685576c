// The background question to the update service: whether a newer release exists. One checker
// for the whole application; a check runs on a worker, its XML reply is parsed on the main
// thread, and the interval mode and the time of the last successful check persist in
// application-data record 2758. With no service address set nothing is ever sent.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "core/thread/Runnable.h"

class IEvent;
class IURLFetcher;

class UpdateChecker : public PreventCopy {
public:
    enum IntervalMode : int32_t { kNever = 0, kDaily = 1, kWeekly = 2, kMonthly = 3 };
    enum DateTimeFormatSpecifier { kDate = 0, kTime = 1, kDateTime = 2 };

    static constexpr Long kRetryWaitSeconds = 120;
    static constexpr int32_t kRecord = 2758;

    class Exception : public std::exception {
    public:
        explicit Exception(std::string message) : mMessage(std::move(message)) {}
        const char* what() const noexcept override { return mMessage.c_str(); }

    private:
        std::string mMessage;
    };

    // The background check.
    class Fire : public Runnable {
    public:
        explicit Fire(UpdateChecker* checker) : mChecker(checker) {}
        void run() override;

    private:
        UpdateChecker* mChecker;
    };

    // Seconds since 1970; tests give their own.
    using Clock = std::function<int64_t()>;

    // Loads record 2758, or writes it with the initial values when it is nowhere. No network work.
    explicit UpdateChecker(std::string url, Clock clock = Clock());
    ~UpdateChecker() override;

    void addField(std::string key, std::string value);
    // The local address is added as "ip" when the request is made.
    void setSendsLocalAddress(bool sends) { mSendsLocalAddress = sends; }
    // Whether a background check is due now; never without a service address.
    bool isCheckRequired() const;
    // Starts a background check unless one runs or there is no service address.
    void performCheck();
    // True once after each successful background check.
    bool isCheckComplete() const;
    bool isCheckRunning() const;
    // Whether the worker waits out the retry time of a failed check.
    bool isWaitingAfterFailure() const { return mWaiting; }
    bool isUpdateAvailable() const { return mAvailable; }
    std::wstring getUpdateMessage() const { return mMessage; }
    std::wstring getUpdateURL() const { return mDownloadURL; }
    std::wstring getUpdateVersion() const { return mVersion; }
    // One check on the calling thread; throws "UpdateChecker::performBlockCheck: fetch failed".
    // The fetch ends early, as a failure, once cancelled answers true.
    bool performBlockCheck(const std::function<bool()>& cancelled = {});
    IntervalMode getIntervalMode() const;
    // Saves record 2758.
    void setIntervalMode(IntervalMode mode);
    int32_t getLastCheck() const { return mLastCheck; }
    std::wstring getUpdateDateTime(DateTimeFormatSpecifier format) const;
    std::wstring getNextUpdateDateTime(DateTimeFormatSpecifier format) const;
    // Seconds since 1970 when the next check falls due (0 for mode 0).
    int64_t nextDueTime() const;
    IURLFetcher* initURLFetcher(const std::function<bool()>& cancelled = {}) const;
    // Stores and parses a reply (on the main thread); throws "... parse failed".
    void setUpdateData(const char* data, long length);
    void setChecked();
    void saveData();
    static void* XMLParseRemoteProc(void* checker);
    std::wstring getDateTime_wString_from_time(int64_t time, DateTimeFormatSpecifier format) const;
    const std::string& url() const { return mURL; }

    // The program quits: a wait after a failure and a fetch under way end at once, a reply is
    // no longer handed to the main thread, and no new check starts.
    void stop();

private:
    int64_t now() const;
    // Waits the retry time of a failure; returns early when stopped.
    void waitAfterFailure();
    void loadData();
    int XMLParse();

    std::unique_ptr<Fire> mWorker;
    std::map<std::string, std::string> mFields;
    std::string mURL;
    IntervalMode mIntervalMode = kDaily;
    std::unique_ptr<IEvent> mCheckCompleteEvent;
    std::unique_ptr<IEvent> mCheckingEvent;
    // Written by the worker, read by the main thread.
    std::atomic<int32_t> mLastCheck{0};
    bool mAvailable = false;
    std::wstring mMessage, mVersion, mDownloadURL;
    std::string mRawReply;
    bool mSendsLocalAddress = false;
    Clock mClock;
    std::atomic<bool> mStopping{false};
    std::atomic<bool> mWaiting{false};
    std::mutex mWaitMutex;
    std::condition_variable mWaitCv;
};
