#include "framework/Util/LMSqliteDataBase.h"

#include "engine/base/Log.h"
#include "framework/Util/LMCursor.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using lorimat::LMCursor;
using lorimat::LMSqliteDataBase;
using namespace std::string_literals;

namespace {

class SqliteDataBase : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = ::testing::TempDir() + "lm_db_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite";
        std::remove(path_.c_str());
        db_ = LMSqliteDataBase::open(path_);
        ASSERT_TRUE(db_->isOpen());
        ASSERT_TRUE(db_->exec("create table apps (name text, Title text, age int, score real);"));
    }
    void TearDown() override {
        if (db_) db_->release();
        std::remove(path_.c_str());
    }
    // Rows of one column, by running the query.
    std::vector<std::string> column(const std::string& sql, const std::string& name) {
        std::vector<std::string> rows;
        LMCursor* cursor = db_->query(sql);
        if (!cursor) return {"<no cursor>"};
        while (cursor->moveToNext())
            rows.push_back(cursor->getString(name));
        cursor->release();
        return rows;
    }
    std::string path_;
    LMSqliteDataBase* db_ = nullptr;
};

TEST_F(SqliteDataBase, BoundValuesArriveAsTheyAre) {
    const std::string values[] = {
        "O'Brien", "\"; drop table apps; --", "'); delete from apps; --", "\xE4\xB8\xAD\xE6\x96\x87", "a\0b"s, "", "?",
    };
    for (const std::string& value : values) {
        ASSERT_TRUE(db_->exec("insert into apps (name, Title) values (?, ?);", {value, "t"})) << value;
    }
    std::vector<std::string> expected(std::begin(values), std::end(values));
    EXPECT_EQ(column("select name from apps order by rowid;", "name"), expected);

    LMCursor* cursor = db_->query("select count(*) as n from apps where name = ?;", {"O'Brien"});
    ASSERT_NE(cursor, nullptr);
    ASSERT_TRUE(cursor->moveToNext());
    EXPECT_EQ(cursor->getInt("n"), 1);
    cursor->release();
}

TEST_F(SqliteDataBase, CursorReadsColumnsByIndexAndExactName) {
    ASSERT_TRUE(db_->exec("insert into apps values ('kids', NULL, 7, 2.5);"));
    LMCursor* cursor = db_->query("select * from apps;");
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->getString(0), "") << "no current row yet";
    ASSERT_TRUE(cursor->moveToNext());
    EXPECT_EQ(cursor->getColumnCount(), 4);
    EXPECT_EQ(cursor->getColumnName(1), "Title");
    EXPECT_EQ(cursor->getString("name"), "kids");
    EXPECT_EQ(cursor->getString("Title"), "") << "SQL NULL";
    EXPECT_EQ(cursor->getColumnIndex("title"), -1);
    EXPECT_EQ(cursor->getString("title"), "");
    EXPECT_EQ(cursor->getString(9), "");
    EXPECT_EQ(cursor->getInt("age"), 7);
    EXPECT_EQ(cursor->getString("age"), "7");
    EXPECT_DOUBLE_EQ(cursor->getDouble("score"), 2.5);
    EXPECT_FLOAT_EQ(cursor->getFlota("score"), 2.5f);
    EXPECT_FLOAT_EQ(cursor->getFloat(3), 2.5f);
    EXPECT_FALSE(cursor->moveToNext());
    cursor->release();
}

TEST_F(SqliteDataBase, FailuresAnswerFalseOrNullAndLog) {
    engine::LogCapture log;
    EXPECT_FALSE(db_->exec("insert into nosuch values (1);"));
    EXPECT_TRUE(log.contains("db exec fail : 1, no such table: nosuch"));
    EXPECT_EQ(db_->query("select * from nosuch;"), nullptr);
    EXPECT_FALSE(db_->exec("insert into apps (name) values (?);", {}));
    EXPECT_FALSE(db_->exec("insert into apps (name) values (?);", {"a", "b"}));
    EXPECT_EQ(db_->query("select * from apps where name = ?;", {"a", "b"}), nullptr);
    EXPECT_EQ(column("select name from apps;", "name"), std::vector<std::string>{});

    db_->close();
    EXPECT_EQ(db_->query("select * from apps;"), nullptr) << "query does not open";
    EXPECT_TRUE(db_->exec("insert into apps (name) values ('again');")) << "exec opens again";
    EXPECT_EQ(column("select name from apps;", "name"), std::vector<std::string>{"again"});
}

TEST(SqliteDataBaseOpen, UncreatableFileLogsBothLines) {
    engine::LogCapture log;
    LMSqliteDataBase* db = LMSqliteDataBase::open("/nonexistent-folder/sub/apps.sqlite");
    EXPECT_FALSE(db->isOpen());
    log.clear();
    EXPECT_FALSE(db->exec("create table t (a text);"));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"db open fail : 14", "db exec fail : 14, unable to open database file"}));
    EXPECT_EQ(db->query("select 1;"), nullptr);
    db->release();
}

TEST_F(SqliteDataBase, RollbackUndoesTheTransaction) {
    db_->BeginTransaction();
    db_->exec("insert into apps (name) values (?);", {"kept"});
    db_->EndTransaction();
    db_->BeginTransaction();
    db_->exec("insert into apps (name) values (?);", {"dropped"});
    db_->RollbackTransaction();
    EXPECT_EQ(column("select name from apps;", "name"), std::vector<std::string>{"kept"});
}

TEST_F(SqliteDataBase, SeveralStatementsInOneCallWriteAllOrNothing) {
    struct Case {
        std::string sql;
        std::vector<std::string> values;
        std::vector<std::string> rows;
    } cases[] = {
        {"insert into apps (name) values (?); insert into apps (name) values (?);", {"a", "b"}, {"a", "b"}},
        {"insert into apps (name) values (?); insert into nosuch values (?);", {"a", "b"}, {}},
        {"insert into apps (name) values (?); insert into apps (name) values (?);", {"a"}, {}}, // too few values
        {"insert into apps (name) values (?); insert into apps (name) values (?, ?);", {"a", "b", "c"}, {}},
        {"insert into apps (name) values ('x'); update apps set name = 'y'; insert into nosuch values (1);", {}, {}},
        {"insert into apps (name) values ('x'); insert into apps (nosuch) values ('z');", {}, {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(db_->exec("delete from apps;"));
        engine::LogCapture log;
        EXPECT_EQ(db_->exec(c.sql, c.values), !c.rows.empty()) << c.sql;
        EXPECT_EQ(log.lines().size(), c.rows.empty() ? 1u : 0u) << c.sql;
        if (c.values.empty()) {
            ASSERT_TRUE(db_->exec("delete from apps;"));
            EXPECT_EQ(db_->exec(c.sql), !c.rows.empty()) << "without values: " << c.sql;
        }
        EXPECT_EQ(column("select name from apps order by rowid;", "name"), c.rows) << c.sql;
    }

    // Inside the caller's transaction only the failed call is undone.
    db_->exec("delete from apps;");
    db_->BeginTransaction();
    EXPECT_TRUE(db_->exec("insert into apps (name) values (?);", {"before"}));
    EXPECT_FALSE(db_->exec("insert into apps (name) values (?); insert into nosuch values (?);", {"a", "b"}));
    EXPECT_TRUE(db_->exec("insert into apps (name) values (?); insert into apps (name) values (?);", {"c", "d"}));
    db_->EndTransaction();
    EXPECT_EQ(column("select name from apps order by rowid;", "name"), (std::vector<std::string>{"before", "c", "d"}));

    // A text that manages its own transaction runs as written.
    EXPECT_TRUE(db_->exec("begin; insert into apps (name) values ('own'); commit;"));
    EXPECT_EQ(column("select count(*) as n from apps;", "n"), std::vector<std::string>{"4"});
}

TEST_F(SqliteDataBase, WriteTransactionsWaitForEachOtherInsteadOfFailing) {
    // Both read, then write: a deferred begin lets the second one in and fails its write at once.
    auto readThenWrite = [](LMSqliteDataBase* db, const std::string& name) {
        db->BeginTransaction();
        LMCursor* cursor = db->query("select count(*) from apps;");
        while (cursor && cursor->moveToNext()) {
        }
        if (cursor) cursor->release();
        bool wrote = db->exec("insert into apps (name) values (?);", {name});
        return wrote;
    };
    engine::LogCapture log;
    ASSERT_TRUE(readThenWrite(db_, "first"));
    std::atomic<bool> secondWrote{false};
    std::thread second([&] {
        LMSqliteDataBase* other = LMSqliteDataBase::open(path_);
        secondWrote = readThenWrite(other, "second");
        other->EndTransaction();
        other->release();
    });
    // The other connection is at its begin, or already waiting on the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    db_->EndTransaction();
    second.join();
    EXPECT_TRUE(secondWrote);
    EXPECT_EQ(column("select name from apps order by rowid;", "name"), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(SqliteDataBase, FailedTransactionCallsAreLogged) {
    engine::LogCapture log;
    db_->EndTransaction();
    db_->RollbackTransaction();
    db_->BeginTransaction();
    db_->BeginTransaction();
    db_->RollbackTransaction();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "db exec fail : 1, cannot commit - no transaction is active",
                               "db exec fail : 1, cannot rollback - no transaction is active",
                               "db exec fail : 1, cannot start a transaction within a transaction",
                           }));
}

TEST_F(SqliteDataBase, ClosingFinalisesLiveCursors) {
    db_->exec("insert into apps (name) values ('a'), ('b');");
    LMCursor* cursor = db_->query("select name from apps;");
    ASSERT_NE(cursor, nullptr);
    ASSERT_TRUE(cursor->moveToNext());
    db_->close();
    EXPECT_FALSE(cursor->moveToNext());
    EXPECT_EQ(cursor->getString(0), "");

    // The database may also go first.
    ASSERT_TRUE(db_->open());
    LMCursor* second = db_->query("select name from apps;");
    ASSERT_NE(second, nullptr);
    db_->release();
    db_ = nullptr;
    EXPECT_FALSE(second->moveToNext());
    second->release();
    cursor->release();
}

TEST_F(SqliteDataBase, ReaderWaitsForAWriterOnAnotherConnection) {
    db_->exec("insert into apps (name) values ('old');");
    std::atomic<bool> locked{false};
    std::thread writer([&] {
        LMSqliteDataBase* other = LMSqliteDataBase::open(path_);
        // An exclusive lock keeps every reader out until the commit.
        other->exec("begin exclusive;");
        other->exec("insert into apps (name) values (?);", {"new"});
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other->EndTransaction();
        other->release();
    });
    while (!locked)
        std::this_thread::yield();
    engine::LogCapture log;
    EXPECT_EQ(column("select name from apps order by rowid;", "name"), (std::vector<std::string>{"old", "new"}));
    EXPECT_TRUE(log.lines().empty());
    writer.join();
}

} // namespace
