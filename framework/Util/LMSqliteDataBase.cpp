/*
 * Runs SQL text on one SQLite connection, in two ways. Text without values that is a single
 * statement, or that controls transactions itself, goes straight to sqlite3_exec through runPlain.
 * The rest goes to execBound, which reuses a cached prepared statement or has runStatements
 * prepare, bind and step each statement in turn, inside a savepoint when there are several. query
 * takes neither way: it prepares a fresh statement and hands it to a new cursor. Cached statements
 * and live cursors both depend on the handle, so close finalises them before closing it.
 */
#include "framework/Util/LMSqliteDataBase.h"

#include "engine/base/Log.h"
#include "framework/Util/LMCursor.h"

#include <cctype>
#include <sqlite3.h>

namespace lorimat {

namespace {

// When this many statements are held, the next new text empties the whole cache instead of pushing
// out a single entry.
constexpr size_t kStatementCacheSize = 16;

bool onlySpace(const char* text) {
    for (; text && *text; ++text)
        if (!std::isspace(static_cast<unsigned char>(*text))) return false;
    return true;
}

// The statements of a text, split where SQLite itself would end one (so a trigger body stays whole).
std::vector<std::string> statementsOf(const std::string& sql) {
    std::vector<std::string> statements;
    size_t start = 0;
    // A semicolon inside a literal does not end a statement. In "insert into t values('x;y');
    // delete from t" the first one leaves the candidate incomplete, so start stays put and the
    // candidate grows to the second. The unterminated delete is picked up after the loop.
    for (size_t at = sql.find(';'); at != std::string::npos; at = sql.find(';', at + 1)) {
        std::string candidate = sql.substr(start, at + 1 - start);
        if (!sqlite3_complete(candidate.c_str())) continue;
        if (!onlySpace(candidate.c_str())) statements.push_back(candidate);
        start = at + 1;
    }
    if (!onlySpace(sql.c_str() + start)) statements.push_back(sql.substr(start));
    return statements;
}

bool severalStatements(const std::string& sql) {
    return statementsOf(sql).size() > 1;
}

// A statement of the text begins, ends or names a transaction or savepoint.
bool controlsTransactions(const std::string& sql) {
    // Only the first word of each statement counts, lower-cased, after white space and "--" lines:
    // "-- note", a newline and "BEGIN;" give "begin". The "end" that closes a trigger body is not
    // taken for a commit, because that statement starts with "create".
    for (const std::string& statement : statementsOf(sql)) {
        size_t at = 0;
        while (at < statement.size()) {
            while (at < statement.size() && std::isspace(static_cast<unsigned char>(statement[at])))
                ++at;
            if (statement.compare(at, 2, "--") != 0) break;
            at = statement.find('\n', at);
        }
        std::string word;
        for (; at < statement.size() && std::isalpha(static_cast<unsigned char>(statement[at])); ++at)
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(statement[at])));
        for (const char* control : {"begin", "commit", "end", "rollback", "savepoint", "release"})
            if (word == control) return true;
    }
    return false;
}

} // namespace

LMSqliteDataBase::LMSqliteDataBase(const std::string& path) : path_(path) {}

LMSqliteDataBase::~LMSqliteDataBase() {
    close();
}

LMSqliteDataBase* LMSqliteDataBase::open(const std::string& path) {
    auto* database = new LMSqliteDataBase(path);
    database->open();
    return database;
}

// A failure leaves openFlag_ false, so the next exec tries to open again.
bool LMSqliteDataBase::open() {
    if (openFlag_) return true;
    sqlite3* handle = nullptr;
    int code = sqlite3_open(path_.c_str(), &handle);
    if (code != SQLITE_OK) {
        engine::log("db open fail : %d", code);
        // sqlite3_open gives a handle even on failure; it must still be closed.
        sqlite3_close(handle);
        return false;
    }
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    handle_ = handle;
    openFlag_ = true;
    return true;
}

void LMSqliteDataBase::close() {
    if (!openFlag_) return;
    // sqlite3_close refuses with a busy code while prepared statements remain, so the cursors' and
    // the cached ones must go first.
    for (LMCursor* cursor : cursors_)
        cursor->finalize();
    cursors_.clear();
    clearStatementCache();
    sqlite3_close(handle_);
    handle_ = nullptr;
    openFlag_ = false;
}

void LMSqliteDataBase::clearStatementCache() {
    for (auto& entry : statements_)
        sqlite3_finalize(entry.second);
    statements_.clear();
}

// Answers false so that callers can log and fail in one return. Without a handle, as after a
// failed open, only the general text for the code is available.
bool LMSqliteDataBase::logFailure(int code) {
    engine::log("db exec fail : %d, %s", code, handle_ ? sqlite3_errmsg(handle_) : sqlite3_errstr(code));
    return false;
}

bool LMSqliteDataBase::exec(const std::string& sql) {
    if (!openFlag_ && !open()) return logFailure(SQLITE_CANTOPEN);
    // Text with its own "begin" must not be wrapped: SQLite rejects a begin inside an open
    // savepoint.
    if (!severalStatements(sql) || controlsTransactions(sql)) return runPlain(sql.c_str());
    return execBound(sql, {});
}

bool LMSqliteDataBase::exec(const std::string& sql, const std::vector<std::string>& values) {
    if (!openFlag_ && !open()) return logFailure(SQLITE_CANTOPEN);
    return execBound(sql, values);
}

// next runs on across the statements of one text. With three values and statements of two and one
// parameters, the first takes values 0 and 1 and the second takes value 2; a fourth value would
// fail at the second, being the last. The count is checked before anything is bound.
bool LMSqliteDataBase::bind(sqlite3_stmt* statement, const std::vector<std::string>& values, size_t& next, bool last) {
    size_t count = static_cast<size_t>(sqlite3_bind_parameter_count(statement));
    size_t left = values.size() - next;
    if (left < count || (last && left > count)) {
        engine::log("db exec fail : %d, %s", SQLITE_RANGE,
                    left < count ? "fewer values than parameters" : "more values than parameters");
        return false;
    }
    for (int i = 1; i <= static_cast<int>(count); ++i, ++next) {
        const std::string& value = values[next];
        // Parameters are numbered from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, so the
        // statement does not depend on values afterwards.
        int code = sqlite3_bind_text(statement, i, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        if (code != SQLITE_OK) return logFailure(code);
    }
    return true;
}

bool LMSqliteDataBase::execBound(const std::string& sql, const std::vector<std::string>& values) {
    // A single statement is prepared once and kept for the next call with the same text.
    auto cached = statements_.find(sql);
    if (cached != statements_.end()) {
        sqlite3_stmt* statement = cached->second;
        size_t next = 0;
        // Only single statements are cached, so this one must take all the values.
        bool ok = bind(statement, values, next, true);
        int code = ok ? sqlite3_step(statement) : SQLITE_OK;
        if (ok && code != SQLITE_DONE && code != SQLITE_ROW) ok = logFailure(code);
        // Done after a failure too: a statement left mid-step keeps its locks and refuses new
        // bindings on the next call.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return ok;
    }

    // Several statements run all-or-nothing, inside a savepoint of their own (nested in the caller's
    // transaction when one is open), unless the text opens or ends transactions itself.
    bool guarded = severalStatements(sql) && !controlsTransactions(sql);
    if (guarded && !runPlain("savepoint lm_exec;")) return false;
    bool ok = runStatements(sql, values);
    // "rollback to" undoes the changes but leaves the savepoint on the stack. Without the release
    // after it, a transaction would stay open.
    if (guarded) {
        if (ok && !runPlain("release lm_exec;")) ok = false;
        // Undone and let go, also when the release (the commit, outside a transaction) failed.
        if (!ok && runPlain("rollback to lm_exec;")) runPlain("release lm_exec;");
    }
    return ok;
}

bool LMSqliteDataBase::runPlain(const char* sql) {
    char* message = nullptr;
    int code = sqlite3_exec(handle_, sql, nullptr, nullptr, &message);
    if (code == SQLITE_OK) return true;
    engine::log("db exec fail : %d, %s", code, message ? message : sqlite3_errstr(code));
    sqlite3_free(message);
    return false;
}

bool LMSqliteDataBase::runStatements(const std::string& sql, const std::vector<std::string>& values) {
    const char* text = sql.c_str();
    size_t next = 0;
    bool single = true;
    while (text && !onlySpace(text)) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        // Compiles just the first statement of text and points tail at the rest. Each statement is
        // compiled after the earlier ones have run, so an insert can use a table created before it
        // in the same text.
        int code = sqlite3_prepare_v2(handle_, text, -1, &statement, &tail);
        if (code != SQLITE_OK) return logFailure(code);
        if (!statement) break; // a comment only
        bool last = onlySpace(tail);
        if (!last) single = false;
        bool ok = bind(statement, values, next, last);
        if (ok) {
            code = sqlite3_step(statement);
            if (code != SQLITE_DONE && code != SQLITE_ROW) ok = logFailure(code);
        }
        // Kept only when the first statement is also the last. execBound has already looked for
        // this text and missed, so emplace meets no duplicate that would leave the statement
        // without an owner.
        if (ok && single && last) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            if (statements_.size() >= kStatementCacheSize) clearStatementCache();
            statements_.emplace(sql, statement);
        } else {
            sqlite3_finalize(statement);
        }
        if (!ok) return false;
        text = tail;
    }
    return true;
}

LMCursor* LMSqliteDataBase::query(const std::string& sql) {
    return query(sql, {});
}

LMCursor* LMSqliteDataBase::query(const std::string& sql, const std::vector<std::string>& values) {
    if (!openFlag_) return nullptr;
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled. Text holding just a comment prepares
    // without error but gives a null statement, hence the second test; finalising null does
    // nothing.
    if (sqlite3_prepare_v2(handle_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK ||
        !statement) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    size_t next = 0;
    if (!bind(statement, values, next, true)) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return new LMCursor(this, statement);
}

// Immediate: the write lock is taken here, waiting out another writer with the busy timeout, so a
// read-then-write transaction cannot fail half-way on a lock it could not upgrade.
void LMSqliteDataBase::BeginTransaction() {
    exec("begin immediate;");
}

void LMSqliteDataBase::EndTransaction() {
    exec("commit;");
}

void LMSqliteDataBase::RollbackTransaction() {
    exec("rollback;");
}

} // namespace lorimat
