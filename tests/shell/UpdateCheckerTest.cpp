#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

#include "core/app/cUApp.h"
#include "core/appdata/IAppDataStore.h"
#include "core/thread/cThread.h"
#include "shell/app/cVPlnApp.h"
#include "shell/update/CurlURLFetcher.h"
#include "shell/update/Network.h"
#include "shell/update/UpdateChecker.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

using testsupport::LocalHttpServer;

namespace {

constexpr const char* kReply = "<reply><available>TRUE</available><message>A new release</message>"
                               "<version>0.2</version><url>https://example.invalid/get</url></reply>";

// Each test has its own application-data records and a clock it moves itself.
class UpdateCheckerTest : public testing::Test {
protected:
    void SetUp() override {
        AppDataStoreHost_Set(&mStore);
        cThread::SetMainThread();
    }
    void TearDown() override { AppDataStoreHost_Set(nullptr); }

    std::unique_ptr<UpdateChecker> Checker(const std::string& url) {
        return std::make_unique<UpdateChecker>(url, [this] { return mNow.load(); });
    }
    // Runs the main thread's calls until the condition holds; the bound only stops a hang.
    template <class F>
    bool Until(F done) {
        for (int i = 0; i < 2000 && !done(); ++i) cThread::WaitAndRunMainThreadCalls(10);
        return done();
    }

    cMemAppDataStore mStore;
    std::atomic<int64_t> mNow{1700000000};
};

// The target of a request line "GET <target> HTTP/1.1".
std::string Target(const std::string& line) {
    const size_t a = line.find(' '), b = line.rfind(' ');
    return line.substr(a + 1, b - a - 1);
}

}  // namespace

TEST_F(UpdateCheckerTest, OneGetWithTheFieldsInKeyOrderAndEveryValueEscaped) {
    LocalHttpServer server;
    server.Answer(200, kReply);
    auto checker = Checker(server.URL("/check"));
    checker->addField("ver", "0.1 & more");
    checker->addField("os", "Linux - 12");
    checker->addField("major", "1");
    checker->addField("lang", "us?x=1&y=2");
    EXPECT_TRUE(checker->performBlockCheck());
    const auto lines = server.RequestLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 4), "GET ");
    const std::string target = Target(lines[0]);
    EXPECT_EQ(target, "/check?lang=us%3Fx%3D1%26y%3D2&major=1&os=Linux%20-%2012&ver=0.1%20%26%20more");
    // Split at the separators that were sent, then decode: each value arrives whole.
    std::string query = target.substr(target.find('?') + 1);
    std::vector<std::pair<std::string, std::string>> fields;
    for (size_t at = 0; at <= query.size();) {
        size_t end = query.find('&', at);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(at, end - at);
        const size_t eq = pair.find('=');
        fields.emplace_back(LocalHttpServer::PercentDecoded(pair.substr(0, eq)),
                            LocalHttpServer::PercentDecoded(pair.substr(eq + 1)));
        at = end + 1;
    }
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"lang", "us?x=1&y=2"}));
    EXPECT_EQ(fields[3], (std::pair<std::string, std::string>{"ver", "0.1 & more"}));
    EXPECT_TRUE(checker->isUpdateAvailable());
    EXPECT_EQ(checker->getUpdateMessage(), L"A new release");
    EXPECT_EQ(checker->getUpdateURL(), L"https://example.invalid/get");
    EXPECT_EQ(checker->getLastCheck(), mNow.load());
}

TEST_F(UpdateCheckerTest, AnAddressWithAQueryTakesTheFirstFieldWithAnAmpersand) {
    CurlURLFetcher fetcher;
    fetcher.setURL("https://updates.example.invalid/check?product=vrl");
    fetcher.addField("b", "2");
    fetcher.addField("a", "1");
    EXPECT_EQ(fetcher.RequestURL(), "https://updates.example.invalid/check?product=vrl&a=1&b=2");
}

TEST_F(UpdateCheckerTest, OnlyHttpsOrLoopbackAddressesAreFetched) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://updates.example.invalid/check", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.5.0.1/x", true},
        {"http://[::1]:99/x", true},
        {"http://localhost/x", true},
        {"http://updates.example.invalid/x", false},
        {"http://10.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"", false},
        {"HTTPS://Updates.Example.Invalid/", true},
        {"http://127.0.0.1.example.invalid/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(CurlURLFetcher::IsAllowedAddress(c.url), c.allowed);
    }
    // A refused address is not even looked up.
    CurlURLFetcher fetcher;
    fetcher.setURL("http://updates.example.invalid/check");
    EXPECT_FALSE(fetcher.fetch());
}

TEST_F(UpdateCheckerTest, OnlyAStatus200WithABodyUpTo64KiBIsAReply) {
    LocalHttpServer server;
    const struct {
        const char* name;
        int status;
        std::string body;
        bool ok;
    } cases[] = {
        {"200", 200, kReply, true},
        {"404", 404, kReply, false},
        {"1 MB", 200, std::string(1 << 20, 'x'), false},
        {"64 KiB", 200, std::string(64 * 1024, 'x'), true},
        {"empty 200", 200, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer(c.status, c.body);
        CurlURLFetcher fetcher;
        fetcher.setURL(server.URL());
        fetcher.setMethod(IURLFetcher::GET);
        EXPECT_EQ(fetcher.fetch(), c.ok);
        if (c.ok) {
            EXPECT_EQ(size_t(fetcher.getDataLen()), c.body.size());
        }
    }
}

TEST_F(UpdateCheckerTest, ARedirectIsFollowedOnlyToHttps) {
    LocalHttpServer target, server;
    target.Answer(200, kReply);
    server.Answer(302, "", "Location: " + target.URL("/moved") + "\r\n");
    CurlURLFetcher fetcher;
    fetcher.setURL(server.URL());
    fetcher.setMethod(IURLFetcher::GET);
    EXPECT_FALSE(fetcher.fetch());
    EXPECT_EQ(target.Connections(), 0);
}

TEST_F(UpdateCheckerTest, RepliesAreParsedAsTheServiceSendsThem) {
    LocalHttpServer server;
    const struct {
        const char* name;
        const char* body;
        bool parses;
        bool available;
    } cases[] = {
        {"TRUE", kReply, true, true},
        {"false",
         "<r><available>false</available><a><message>m</message></a><version>v</version><url>u</url></r>",
         true, false},
        {"yes is not true",
         "<r><available>yes</available><message>m</message><version>v</version><url>u</url></r>", true,
         false},
        {"available one level down",
         "<r><x><available>true</available></x><message>m</message><version>v</version><url>u</url></r>",
         false, false},
        {"no url", "<r><available>true</available><message>m</message><version>v</version></r>", false,
         false},
        {"not XML", "Service Unavailable", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer(200, c.body);
        auto checker = Checker(server.URL());
        if (c.parses) {
            EXPECT_TRUE(checker->performBlockCheck());
            EXPECT_EQ(checker->getLastCheck(), mNow.load());
        } else {
            EXPECT_THROW(checker->performBlockCheck(), UpdateChecker::Exception);
            EXPECT_EQ(checker->getLastCheck(), 0);
            EXPECT_TRUE(checker->getUpdateMessage().empty());
            EXPECT_TRUE(checker->getUpdateURL().empty());
        }
        EXPECT_EQ(checker->isUpdateAvailable(), c.available);
        mStore = cMemAppDataStore();
    }
}

TEST_F(UpdateCheckerTest, WithoutAnAddressNothingIsEverSent) {
    LocalHttpServer server;
    auto checker = Checker("");
    EXPECT_FALSE(checker->isCheckRequired());
    checker->performCheck();
    EXPECT_FALSE(checker->isCheckRunning());
    EXPECT_THROW(checker->performBlockCheck(), UpdateChecker::Exception);
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(UpdateCheckerTest, AFreshInstallationWritesTheStateRecord) {
    for (Long country : {1, 23}) {
        SCOPED_TRACE(country);
        mStore = cMemAppDataStore();
        cUApp::setCountryCode(country);
        auto checker = Checker("https://updates.example.invalid/");
        const std::vector<char> record = mStore.Record(8, 1, 2758);
        ASSERT_EQ(record.size(), 9u);
        EXPECT_EQ(record[0], 2);
        int32_t mode = -1, last = -1;
        std::memcpy(&mode, &record[1], 4);
        std::memcpy(&last, &record[5], 4);
        EXPECT_EQ(mode, country == 23 ? 0 : 1);
        EXPECT_EQ(last, 0);
        EXPECT_EQ(checker->isCheckRequired(), country != 23);
    }
    cUApp::setCountryCode(1);
}

TEST_F(UpdateCheckerTest, ChecksFallDueByTheIntervalMode) {
    auto at = [](int y, int m, int d) {
        tm t{};
        t.tm_year = y - 1900;
        t.tm_mon = m - 1;
        t.tm_mday = d;
        t.tm_hour = 12;
        t.tm_isdst = -1;
        return int64_t(mktime(&t));
    };
    const struct {
        const char* name;
        UpdateChecker::IntervalMode mode;
        int64_t last;
        int64_t days;
    } cases[] = {
        {"daily", UpdateChecker::kDaily, at(2026, 3, 10), 1},
        {"weekly", UpdateChecker::kWeekly, at(2026, 3, 10), 7},
        {"monthly from 31 January", UpdateChecker::kMonthly, at(2026, 1, 31), 28},
        {"monthly from 30 January", UpdateChecker::kMonthly, at(2026, 1, 30), 29},
        {"monthly from 15 April", UpdateChecker::kMonthly, at(2026, 4, 15), 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mStore = cMemAppDataStore();
        char record[9] = {2};
        const int32_t mode = c.mode, last = int32_t(c.last);
        std::memcpy(record + 1, &mode, 4);
        std::memcpy(record + 5, &last, 4);
        mStore.WriteAppData(8, 1, 2758, record, 0, 9);
        auto checker = Checker("https://updates.example.invalid/");
        ASSERT_EQ(checker->getLastCheck(), last);
        mNow = c.last + c.days * 86400;
        EXPECT_FALSE(checker->isCheckRequired());
        EXPECT_FALSE(checker->getNextUpdateDateTime(UpdateChecker::kDate).empty());
        mNow = c.last + c.days * 86400 + 1;
        EXPECT_TRUE(checker->isCheckRequired());
        EXPECT_TRUE(checker->getNextUpdateDateTime(UpdateChecker::kDate).empty());
    }
    auto checker = Checker("https://updates.example.invalid/");
    checker->setIntervalMode(UpdateChecker::kNever);
    EXPECT_FALSE(checker->isCheckRequired());
    EXPECT_TRUE(checker->getNextUpdateDateTime(UpdateChecker::kDateTime).empty());
}

TEST_F(UpdateCheckerTest, TheModeAndTheCheckTimeBothReachTheRecord) {
    LocalHttpServer server;
    server.Answer(200, kReply);
    auto checker = Checker(server.URL());
    checker->setIntervalMode(UpdateChecker::kWeekly);
    checker->performBlockCheck();
    const std::vector<char> record = mStore.Record(8, 1, 2758);
    ASSERT_EQ(record.size(), 9u);
    int32_t mode = 0, last = 0;
    std::memcpy(&mode, &record[1], 4);
    std::memcpy(&last, &record[5], 4);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(last, mNow.load());
    // A second checker reads both back.
    auto again = Checker(server.URL());
    EXPECT_EQ(again->getIntervalMode(), UpdateChecker::kWeekly);
    EXPECT_EQ(again->getLastCheck(), mNow.load());
}

TEST_F(UpdateCheckerTest, ABackgroundCheckCompletesOnceAndParsesOnTheMainThread) {
    LocalHttpServer server;
    server.Answer(200, kReply);
    auto checker = Checker(server.URL());
    ASSERT_TRUE(checker->isCheckRequired());
    checker->performCheck();
    // A second start while the first runs starts nothing.
    checker->performCheck();
    bool complete = false;
    ASSERT_TRUE(Until([&] { return complete = complete || checker->isCheckComplete(); }));
    EXPECT_FALSE(checker->isCheckComplete());
    EXPECT_TRUE(checker->isUpdateAvailable());
    EXPECT_EQ(server.RequestLines().size(), 1u);
    EXPECT_FALSE(checker->isCheckRequired());
}

TEST_F(UpdateCheckerTest, AfterAFailureTheNextCheckWaitsTwoMinutesOfTheClock) {
    LocalHttpServer server;
    server.Answer(404, "");
    auto checker = Checker(server.URL());
    checker->performCheck();
    ASSERT_TRUE(Until([&] { return checker->isWaitingAfterFailure(); }));
    // The worker waits: the check stays running and nothing new starts.
    checker->performCheck();
    EXPECT_TRUE(checker->isCheckRunning());
    mNow += UpdateChecker::kRetryWaitSeconds - 1;
    checker->performCheck();
    EXPECT_TRUE(checker->isCheckRunning());
    mNow += 1;
    ASSERT_TRUE(Until([&] { return !checker->isCheckRunning(); }));
    EXPECT_EQ(server.RequestLines().size(), 1u);
    EXPECT_EQ(checker->getLastCheck(), 0);
    EXPECT_TRUE(checker->isCheckRequired());
}

TEST_F(UpdateCheckerTest, QuittingEndsTheWaitAndAFetchUnderWayAtOnce) {
    for (bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "a silent service" : "an unreachable service");
        LocalHttpServer server;
        server.Silent();
        auto checker = Checker(silent ? server.URL()
                                      : "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()));
        checker->performCheck();
        if (silent) {
            ASSERT_TRUE(server.WaitForRequests(1));
        }
        checker->stop();
        EXPECT_FALSE(checker->isCheckRunning());
        EXPECT_FALSE(checker->isCheckRequired());
        EXPECT_EQ(checker->getLastCheck(), 0);
    }
}

TEST_F(UpdateCheckerTest, ARemoteParseFailsOnceTheLoopHasEnded) {
    auto checker = Checker("https://updates.example.invalid/");
    checker->stop();
    EXPECT_THROW(checker->setUpdateData(kReply, long(std::strlen(kReply))), UpdateChecker::Exception);
    EXPECT_FALSE(checker->isUpdateAvailable());
}

TEST_F(UpdateCheckerTest, LoginAndAddressGoOutOnlyWhenTheSettingAsks) {
    testsupport::TempDir home;
    testsupport::EnvScope env;
    env.Set("XDG_CONFIG_HOME", home.str());
    LocalHttpServer server;
    server.Answer(200, kReply);
    env.Set("VANTREL_UPDATE_URL", server.URL());
    for (const char* setting : {"", "1"}) {
        SCOPED_TRACE(setting);
        env.Set("VANTREL_UPDATE_SEND_IDENTITY", setting);
        cVPlnApp::initSystemInfo();
        cVPlnApp::initUpdateChecker();
        cVPlnApp::getUpdateChecker()->performBlockCheck();
        cVPlnApp::UApp_Dispose_UpdateChecker();
        const std::string target = Target(server.RequestLines().back());
        const bool identity = *setting != '\0';
        EXPECT_EQ(target.find("login=") != std::string::npos, identity) << target;
        EXPECT_EQ(target.find("ip=") != std::string::npos, identity) << target;
        for (const char* key : {"lang=", "major=", "minor=", "os=", "ver="})
            EXPECT_NE(target.find(key), std::string::npos) << key;
    }
    EXPECT_THROW(cVPlnApp::getUpdateChecker(), std::exception);
}

TEST(NetworkTest, AddressesAreDottedTextsWithTheirDefaults) {
    IPAddress local, broadcast, loopback, none;
    Network::getLocalAddress(local);
    Network::getBroadcastAddress(broadcast);
    Network::getLoopbackAddress(loopback);
    Network::getNullAddress(none);
    EXPECT_STREQ(loopback.c_str(), "127.0.0.1");
    EXPECT_STREQ(none.c_str(), "0.0.0.0");
    EXPECT_TRUE(Network::isLocalAddress(local));
    for (const IPAddress* a : {&local, &broadcast}) {
        in_addr parsed{};
        EXPECT_EQ(inet_pton(AF_INET, a->c_str(), &parsed), 1) << a->c_str();
    }
    IPAddress other;
    Network::getInterfaceAddress(other, Network::InterfaceAddress(7));
    EXPECT_STREQ(other.c_str(), "");
    EXPECT_STREQ(IPAddress(std::string(100, '1').c_str()).c_str(), std::string(63, '1').c_str());
}
