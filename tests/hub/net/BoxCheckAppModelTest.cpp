/*
 * Drives the hub's catalogue update against a loopback server: a time request to checkupdate.php,
 * then getData.php if the server's time is newer, then one database write of the rows together
 * with their time. The tests set the server's catalogue and faults, run the check, wait for its
 * worker, and compare requests, row count and stored time. Two static flags and the stored
 * "lastUpdateTime" decide whether a check starts, so a test that checks twice resets them in
 * between. The last test times the update against plain SQLite calls.
 */
#include "hub/net/BoxCheckAppModel.h"
#include "framework/Util/LMCursor.h"
#include "framework/Util/LMSharePre.h"
#include "framework/Util/LMSqliteDataBase.h"
#include "framework/resource/LMLocalize.h"
#include "hub/db/BoxDBModel.h"
#include "hub/net/BoxConst.h"
#include "hub/support/HubDataFixture.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

using hubtest::HubDataFixture;
using lorimat::LMLocalize;
using lorimat::LMSharePre;

namespace {

// The fixture's clock is set to this, 92 days after kShipped (7948800 s / 86400), so a stored
// check time of 0 is far older than a day and lets a check run.
const int kNow = 1356998400;
const long kShipped = 1349049600;

class BoxCheckAppModelTest : public HubDataFixture {
protected:
    BoxCheckAppModelTest() : server(useServer()) { setNow(kNow); }

    // Runs one check to its end. The work may go to a worker thread, so rows, flags and request
    // counts are compared after the wait.
    void check() {
        (new BoxCheckAppModel)->checkAppUpdate();
        ASSERT_TRUE(waitForWorkers());
    }
    std::string dbPath() const { return data + BoxDBModel::DB_NAME; }
    // Returns -1 if the query gives no cursor or no row, which keeps a failed read apart from the
    // 0 of an empty table.
    int rowCount() {
        lorimat::LMSqliteDataBase* db = lorimat::LMSqliteDataBase::open(dbPath());
        int count = -1;
        if (lorimat::LMCursor* cursor = db->query("select count(*) from apps_info;")) {
            if (cursor->moveToNext()) count = cursor->getInt(0);
            cursor->release();
        }
        db->release();
        return count;
    }
    bool done() const { return !BoxDBModel::boxUpdating && BoxDBModel::boxUpdated; }

    hubtest::MakerServer& server;
};

TEST_F(BoxCheckAppModelTest, ANewerCatalogueIsFetchedOnceAndWrittenWithItsTime) {
    ASSERT_TRUE(BoxDBModel::copyDBFile2Mobile());
    int before = rowCount();
    server.catalogue(kShipped + 100, 3);
    check();
    EXPECT_EQ(server.log(), (std::vector<std::string>{"/api/checkupdate.php?lang=en", "/api/getData.php?lang=en"}));
    EXPECT_EQ(rowCount(), before + 3);
    EXPECT_EQ(BoxDBModel::getLocalUpdateTime(), kShipped + 100);
    EXPECT_EQ(LMSharePre::getInt("lastUpdateTime"), kNow);
    EXPECT_TRUE(done());

    // The server's catalogue of the sample database, sent back: its rows replace themselves.
    BoxDBModel::boxUpdated = false;
    // Both gates are opened again: the first check stored kNow, and with the clock still at kNow a
    // difference of 0 s would stop the second one.
    LMSharePre::setInt("lastUpdateTime", 0);
    server.catalogue(kShipped + 200, 0);
    check();
    EXPECT_EQ(rowCount(), before + 3);
    EXPECT_EQ(BoxDBModel::getLocalUpdateTime(), kShipped + 200);
    EXPECT_EQ(BoxDBModel::getAppList(BoxConst::KNOW)->size(), 3 + 1);
    EXPECT_EQ(BoxDBModel::getAppType("com.vantel.space"), BoxConst::KNOW2);
}

// A fetch needs a readable time above the local one: equal (kShipped) and one second older both
// stop it. 99999999999 is larger and is refused as well, so being greater is not enough. A failed
// time request still ends as done, so it is not repeated in this run.
TEST_F(BoxCheckAppModelTest, NoNewerCatalogueNoFetch) {
    struct Case {
        long serverTime;
        const char* fault;
    } cases[] = {{kShipped, "none"},      {kShipped - 1, "none"},        {99999999999, "none"},
                 {kShipped + 100, "404"}, {kShipped + 100, "malformed"}, {kShipped + 100, "truncated"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.serverTime) + " " + c.fault);
        BoxDBModel::boxUpdated = false;
        LMSharePre::setInt("lastUpdateTime", 0);
        server.reset();
        server.catalogue(c.serverTime, 3);
        server.fault("checkupdate.php", c.fault);
        check();
        EXPECT_EQ(server.hits("checkupdate.php"), 1);
        EXPECT_EQ(server.hits("getData.php"), 0);
        EXPECT_TRUE(done());
        EXPECT_EQ(BoxDBModel::getLocalUpdateTime(), kShipped);
    }
}

// Here the time request succeeds and the catalogue fails. The local time has to stay at kShipped:
// were kShipped + 100 stored without its rows, the next check would find equal times and skip the
// fetch.
TEST_F(BoxCheckAppModelTest, AnEmptyOrUnusableCatalogueChangesNothing) {
    ASSERT_TRUE(BoxDBModel::copyDBFile2Mobile());
    int before = rowCount();
    for (const char* fault : {"404", "malformed", "numbers", "truncated", "huge"}) {
        SCOPED_TRACE(fault);
        BoxDBModel::boxUpdated = false;
        LMSharePre::setInt("lastUpdateTime", 0);
        server.reset();
        server.catalogue(kShipped + 100, 3);
        server.fault("getData.php", fault);
        check();
        EXPECT_EQ(server.hits("getData.php"), 1);
        EXPECT_EQ(rowCount(), before);
        EXPECT_EQ(BoxDBModel::getLocalUpdateTime(), kShipped);
        EXPECT_TRUE(done());
    }
}

// The trigger is stored in the database file, so it also acts on the update's write. raise(abort)
// undoes just the failing insert and leaves the rows before it in the open transaction; an
// unchanged row count therefore shows that the whole update is rolled back.
TEST_F(BoxCheckAppModelTest, AFailureMidUpdateChangesNothing) {
    ASSERT_TRUE(BoxDBModel::copyDBFile2Mobile());
    int before = rowCount();
    lorimat::LMSqliteDataBase* db = lorimat::LMSqliteDataBase::open(dbPath());
    // The second generated app cannot be inserted.
    ASSERT_TRUE(db->exec("create trigger refuse before insert on apps_info when new.appID = '900001' "
                         "begin select raise(abort, 'refused'); end;"));
    db->release();
    server.catalogue(kShipped + 100, 3);
    check();
    EXPECT_EQ(server.hits("getData.php"), 1);
    EXPECT_EQ(rowCount(), before);
    EXPECT_EQ(BoxDBModel::getLocalUpdateTime(), kShipped);
    EXPECT_TRUE(done());
}

TEST_F(BoxCheckAppModelTest, ARecordWithNumbersForTextsKeepsItsOldRow) {
    server.catalogue(kShipped + 100, 3);
    check();
    ASSERT_EQ(BoxDBModel::getAppType("com.example.app0"), BoxConst::KNOW);
    ASSERT_EQ(BoxDBModel::getAppType("com.example.app1"), BoxConst::GAME);

    // The first record's category and order come as numbers: it is left out, the others are written.
    BoxDBModel::boxUpdated = false;
    LMSharePre::setInt("lastUpdateTime", 0);
    server.catalogue(kShipped + 200, 3);
    server.fault("getData.php", "mixed");
    // Three records were sent and two come back, the first of them being the second generated app.
    // The list belongs to this test, hence the release.
    BoxAppList* records = BoxCheckAppModel::downloadData4Server();
    ASSERT_EQ(records->size(), 2);
    EXPECT_EQ(records->get(0).at("appID"), "900001");
    records->release();
    check();
    EXPECT_EQ(BoxDBModel::getLocalUpdateTime(), kShipped + 200);
    std::vector<std::string> keys;
    // The skipped record must not cost its old row: com.example.app0 is still listed as KNOW from
    // the first update, though the second one stored a newer time.
    for (const BoxAppRecord& record : *BoxDBModel::getAppList(BoxConst::KNOW))
        keys.push_back(record.at("appKey"));
    EXPECT_NE(std::find(keys.begin(), keys.end(), "com.example.app0"), keys.end());
}

TEST_F(BoxCheckAppModelTest, TheDailyGateAndOneCheckPerRun) {
    // A check runs when more than 86400 s have passed since the stored time: exactly 86400 does
    // not run, 86401 does. A stored time 5 s in the future does not run either, and a check that
    // does not run leaves the stored time as it was.
    struct Case {
        int stored;
        bool runs;
    } cases[] = {{0, true}, {kNow - 86400, false}, {kNow - 86401, true}, {kNow + 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        BoxDBModel::boxUpdated = false;
        server.reset();
        LMSharePre::setInt("lastUpdateTime", c.stored);
        (new BoxCheckAppModel)->checkAppUpdate();
        // Asserted before the wait, since afterwards done() holds for a check that ran as well.
        if (!c.runs) {
            // Done at once, without a worker.
            EXPECT_TRUE(done());
        }
        ASSERT_TRUE(waitForWorkers());
        EXPECT_EQ(server.hits("checkupdate.php"), c.runs ? 1 : 0);
        EXPECT_EQ(LMSharePre::getInt("lastUpdateTime"), c.runs ? kNow : c.stored);
        EXPECT_TRUE(done());
    }
    // A second entry into the hub in the same run: nothing, whatever the stored time.
    server.reset();
    // The time gate is wide open with 0, so it is boxUpdated, left true by the last case, that
    // stops this check.
    LMSharePre::setInt("lastUpdateTime", 0);
    check();
    EXPECT_EQ(server.totalHits(), 0);
}

TEST_F(BoxCheckAppModelTest, TheFlagsGoIdleRunningDone) {
    EXPECT_FALSE(BoxDBModel::boxUpdating);
    EXPECT_FALSE(BoxDBModel::boxUpdated);
    // A stalled time request keeps the worker in its first step until the 6 s time-out.
    server.fault("checkupdate.php", "stall");
    (new BoxCheckAppModel)->checkAppUpdate();
    // The flag has to be set by the time checkAppUpdate() returns; otherwise the second call below
    // could start a second worker.
    EXPECT_TRUE(BoxDBModel::boxUpdating);
    EXPECT_FALSE(BoxDBModel::boxUpdated);
    // The same run asks again while it runs: nothing more is started.
    (new BoxCheckAppModel)->checkAppUpdate();
    ASSERT_TRUE(waitForWorkers());
    EXPECT_TRUE(done());
    EXPECT_EQ(server.hits("checkupdate.php"), 1);
    EXPECT_EQ(server.hits("getData.php"), 0);
    EXPECT_EQ(LMSharePre::getInt("lastUpdateTime"), kNow);
}

TEST_F(BoxCheckAppModelTest, RecordsFromTheServerAsTheyAreSent) {
    server.catalogue(kShipped + 100, 0);
    LMLocalize::Lang = "zh";
    BoxAppList* records = nullptr;
    // Built on a worker, as the update does; owned by the caller, in no pool.
    std::thread worker([&] { records = BoxCheckAppModel::downloadData4Server(); });
    worker.join();
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->getReferenceCount(), 1u);
    ASSERT_EQ(records->size(), 14);
    BoxAppRecord first = records->get(0);
    EXPECT_EQ(first.size(), 18u);
    EXPECT_EQ(first.at("appLanguage"), "zh-Hans");
    // Sent as \u escapes, read as UTF-8.
    EXPECT_EQ(first.at("appName"), "\xe5\x8f\x8d\xe4\xb9\x89\xe8\xaf\x8d");
    records->release();

    // Members the server leaves out read as empty texts.
    server.fault("getData.php", "sparse");
    records = BoxCheckAppModel::downloadData4Server();
    ASSERT_EQ(records->size(), 14);
    first = records->get(0);
    // The record keeps its 18 entries even if the server sent fewer, so at() finds the column
    // names.
    EXPECT_EQ(first.size(), 18u);
    EXPECT_FALSE(first.at("appID").empty());
    EXPECT_EQ(first.at("displayIndex2"), "");
    EXPECT_EQ(first.at("appName"), "");
    records->release();

    // Records without an appID are left out.
    server.fault("getData.php", "numbers");
    records = BoxCheckAppModel::downloadData4Server();
    EXPECT_EQ(records->size(), 0);
    records->release();
}

// The time of an update of 1,000 records from the loopback server (time request, catalogue, database write),
// against a bare write of the same rows: one transaction, one prepared delete and insert per row.
TEST_F(BoxCheckAppModelTest, AThousandRecordUpdateAgainstABareWrite) {
    const int count = 1000;
    // Odd, so that index rounds / 2 = 2 is the true median of five sorted times.
    const int rounds = 5;
    ASSERT_TRUE(BoxDBModel::copyDBFile2Mobile());
    server.catalogue(kShipped + 100, count);
    BoxAppList* records = BoxCheckAppModel::downloadData4Server();
    ASSERT_EQ(records->size(), count);

    std::vector<double> update, write, bare;
    for (int round = 0; round < rounds; ++round) {
        // The time rises by one per round; with an unchanged time the update would find nothing
        // newer and the round would measure no write.
        server.catalogue(kShipped + 1000 + round, count);
        auto start = std::chrono::steady_clock::now();
        BoxCheckAppModel::handleAppData(nullptr);
        update.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ASSERT_EQ(BoxDBModel::getLocalUpdateTime(), kShipped + 1000 + round);

        // The database part of the update alone.
        start = std::chrono::steady_clock::now();
        ASSERT_TRUE(BoxDBModel::updateLocalDB(records, kShipped + 1000 + round));
        write.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());

        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(dbPath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        start = std::chrono::steady_clock::now();
        sqlite3_exec(db, "begin immediate;", nullptr, nullptr, nullptr);
        sqlite3_stmt* remove = nullptr;
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "delete from apps_info where appID = ?;", -1, &remove, nullptr);
        sqlite3_prepare_v2(db, "insert into apps_info values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);", -1, &insert,
                           nullptr);
        for (const BoxAppRecord& record : *records) {
            sqlite3_bind_text(remove, 1, record.at("appID").c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(remove);
            sqlite3_reset(remove);
            // SQL parameters count from 1 and APP_COLUMNS from 0, hence i + 1. The insert names no
            // columns, so the order of APP_COLUMNS has to match the table's.
            for (int i = 0; i < 18; ++i)
                sqlite3_bind_text(insert, i + 1, record.at(BoxDBModel::APP_COLUMNS[i]).c_str(), -1, SQLITE_TRANSIENT);
            ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(remove);
        sqlite3_finalize(insert);
        ASSERT_EQ(sqlite3_exec(db, "commit;", nullptr, nullptr, nullptr), SQLITE_OK);
        bare.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        sqlite3_close(db);
    }
    records->release();
    std::sort(update.begin(), update.end());
    std::sort(write.begin(), write.end());
    std::sort(bare.begin(), bare.end());
    double ratio = update[rounds / 2] / bare[rounds / 2];
    std::printf("app-list update of %d records: median %.1f ms (%.1f-%.1f), its database write %.1f ms (%.1f-%.1f), "
                "bare write %.1f ms (%.1f-%.1f); update / bare %.2f, database write / bare %.2f\n",
                count, update[rounds / 2], update.front(), update.back(), write[rounds / 2], write.front(),
                write.back(), bare[rounds / 2], bare.front(), bare.back(), ratio, write[rounds / 2] / bare[rounds / 2]);
    // The figures go to the test report; no limit is asserted on them, so a slow machine does not
    // fail the test.
    RecordProperty("update_ms", std::to_string(update[rounds / 2]));
    RecordProperty("ratio", std::to_string(ratio));
}

} // namespace
