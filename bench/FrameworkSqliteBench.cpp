// 1,000 app records of 18 text columns written in one transaction: through LMSqliteDataBase and with the
// bare SQLite API (one prepared statement, bound, stepped and reset per row).
#include "framework/Util/LMSqliteDataBase.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRecords = 1000;
// The placeholders from insertSql(), the columns in kCreate and the strings in each record must
// all number 18, because the bind loop reads record[i] up to index 17 without a check.
constexpr int kColumns = 18;

const char* const kCreate = "create table apps (c0 text, c1 text, c2 text, c3 text, c4 text, c5 text, c6 text, "
                            "c7 text, c8 text, c9 text, c10 text, c11 text, c12 text, c13 text, c14 text, "
                            "c15 text, c16 text, c17 text);";

// A comma goes before every placeholder but the first, so the text reads "values (?,?,...,?);"
// with kColumns question marks.
std::string insertSql() {
    std::string sql = "insert into apps values (";
    for (int i = 0; i < kColumns; ++i)
        sql += i ? ",?" : "?";
    return sql + ");";
}

// Package names, titles, URLs, dates and short numbers, as the hub's app list has them.
std::vector<std::vector<std::string>> makeRecords() {
    std::vector<std::vector<std::string>> records(kRecords);
    for (int r = 0; r < kRecords; ++r) {
        std::string id = std::to_string(r);
        // Every value follows from r alone, so both benchmarks insert identical rows. For r = 12
        // the computed short fields include "3" (12 % 11 + 2), "1.3" and "1444" (1000 + 12 * 37).
        records[r] = {id,
                      "com.vantel.app" + id,
                      "Kids app number " + id,
                      "\xE5\x84\xBF\xE7\xAB\xA5\xE5\xBA\x94\xE7\x94\xA8 " + id,
                      "http://apps.example/icons/" + id + ".png",
                      "http://apps.example/pkg/" + id + ".apk",
                      std::to_string(r % 11 + 2),
                      "1." + std::to_string(r % 9),
                      "2012-10-" + std::to_string(r % 28 + 10),
                      std::to_string(1000 + r * 37),
                      "A short description of the app that tells parents what the child learns: " + id,
                      std::to_string(r % 5),
                      "0",
                      "1",
                      "en",
                      "http://apps.example/shot/" + id + "_1.jpg",
                      "http://apps.example/shot/" + id + "_2.jpg",
                      std::to_string(r % 2)};
    }
    return records;
}

// The process id keeps two runs at the same time off one file. Within a run both benchmarks get
// the same path, so each removes the file before opening it and again at its end.
std::string benchPath() {
    return "/tmp/lm_sqlite_bench_" + std::to_string(getpid()) + ".sqlite";
}

void FrameworkDataBase(benchmark::State& state) {
    const auto records = makeRecords();
    const std::string sql = insertSql();
    const std::string path = benchPath();
    // kCreate has no "if not exists", so a file left over with the table in it would make the
    // create fail.
    std::remove(path.c_str());
    lorimat::LMSqliteDataBase* db = lorimat::LMSqliteDataBase::open(path);
    db->exec(kCreate);
    for (auto _ : state) {
        db->BeginTransaction();
        for (const auto& record : records)
            db->exec(sql, record);
        db->EndTransaction();
        // Emptying the table is not timed, and it lets every iteration insert into a table without
        // rows.
        state.PauseTiming();
        db->exec("delete from apps;");
        state.ResumeTiming();
    }
    db->release();
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BareSqlite(benchmark::State& state) {
    const auto records = makeRecords();
    const std::string sql = insertSql();
    const std::string path = benchPath();
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "begin;", nullptr, nullptr, nullptr);
        sqlite3_stmt* statement = nullptr;
        // Prepared once per iteration inside the timed part, so the cost of compiling the SQL is
        // counted but spread over 1,000 rows.
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        for (const auto& record : records) {
            for (int i = 0; i < kColumns; ++i) {
                // SQLite numbers parameters from 1, hence i + 1. SQLITE_TRANSIENT makes it take
                // its own copy of each text, and that copying is part of the measured time.
                sqlite3_bind_text(statement, i + 1, record[i].data(), static_cast<int>(record[i].size()),
                                  SQLITE_TRANSIENT);
            }
            sqlite3_step(statement);
            // A stepped statement must be reset before it can be bound again. Reset keeps the old
            // bindings, but the next row overwrites all 18.
            sqlite3_reset(statement);
        }
        // sqlite3_close refuses to close a connection that still has unfinalized statements.
        sqlite3_finalize(statement);
        sqlite3_exec(db, "commit;", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_exec(db, "delete from apps;", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    sqlite3_close(db);
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * kRecords);
}

} // namespace

BENCHMARK(FrameworkDataBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSqlite)->Unit(benchmark::kMillisecond);
