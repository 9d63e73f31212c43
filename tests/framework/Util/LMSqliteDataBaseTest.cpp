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
