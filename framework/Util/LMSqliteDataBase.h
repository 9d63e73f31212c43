#pragma once

#include "engine/base/Ref.h"
#include "framework/core/LMObject.h"

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lorimat {

class LMCursor;

/// One SQLite connection to a database file. Used by one thread at a time; open one object per thread.
/// Values from outside are bound to the statement's "?" parameters, never written into its text.
class LMSqliteDataBase : public engine::Ref, public LMObject {
public:
    /// Waits this long for another connection's lock before a statement fails as busy.
    static constexpr int kBusyTimeoutMs = 5000;

    explicit LMSqliteDataBase(const std::string& path);
    /// Closes the connection; cursors still alive answer no more rows.
    ~LMSqliteDataBase() override;

    /// New object (one reference, owned by the caller), opened; returned also when opening failed.
    static LMSqliteDataBase* open(const std::string& path);
    /// Creates the file when missing. Logs "db open fail : %d" on failure.
    bool open();
    /// Finalises the statements of live cursors first; they answer no more rows.
    void close();
    bool isOpen() const { return openFlag_; }
    const std::string& getPath() const { return path_; }

    /// Opens first when needed. Logs "db exec fail : %d, %s" on failure. A text of several statements runs
    /// all-or-nothing (a failed one undoes the ones before it) unless it begins or ends transactions itself.
    bool exec(const std::string& sql);
    /// Binds the values in order to the "?" parameters of the statements; all-or-nothing as above.
    bool exec(const std::string& sql, const std::vector<std::string>& values);
    /// New cursor (one reference, owned by the caller), or null; does not open the database.
    LMCursor* query(const std::string& sql);
    LMCursor* query(const std::string& sql, const std::vector<std::string>& values);

    /// Takes the write lock at once (waiting for another writer up to the busy timeout). Failures of these
    /// three are logged like exec's.
    void BeginTransaction();
    void EndTransaction();
    /// Undoes everything since BeginTransaction.
    void RollbackTransaction();

private:
    friend class LMCursor;
    bool execBound(const std::string& sql, const std::vector<std::string>& values);
    bool runStatements(const std::string& sql, const std::vector<std::string>& values);
    bool runPlain(const char* sql);
    /// Binds the statement's parameters from values[next...]; the last statement must take all that are left.
    bool bind(sqlite3_stmt* statement, const std::vector<std::string>& values, size_t& next, bool last);
    bool logFailure(int code);
    void clearStatementCache();

    bool openFlag_ = false;
    std::string path_;
    sqlite3* handle_ = nullptr;
    std::set<LMCursor*> cursors_;
    // Prepared single statements of exec with values, by their text.
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

} // namespace lorimat
