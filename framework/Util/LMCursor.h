#pragma once

#include "engine/base/Ref.h"
#include "framework/core/LMObject.h"

#include <string>

struct sqlite3_stmt;

namespace lorimat {

class LMSqliteDataBase;

/// The result rows of one query; owns its prepared statement. Getters read the current row and answer
/// "", 0 or 0.0 for SQL NULL, a column that does not exist or when there is no current row.
class LMCursor : public engine::Ref, public LMObject {
public:
    /// Takes over the statement; registers with the database so closing it finalises the statement.
    LMCursor(LMSqliteDataBase* database, sqlite3_stmt* statement);
    ~LMCursor() override;

    /// True when a row is available; false at the end or on an error (logged).
    bool moveToNext();
    int getColumnCount() const;
    std::string getColumnName(int index) const;
    /// Exact, case-sensitive name; -1 when there is none.
    int getColumnIndex(const std::string& name) const;

    std::string getString(int index) const;
    std::string getString(const std::string& name) const;
    int getInt(int index) const;
    int getInt(const std::string& name) const;
    double getDouble(int index) const;
    double getDouble(const std::string& name) const;
    float getFloat(int index) const;
    float getFlota(const std::string& name) const;

private:
    friend class LMSqliteDataBase;
    bool hasColumn(int index) const;
    void finalize();

    LMSqliteDataBase* database_;
    sqlite3_stmt* statement_;
    bool hasRow_ = false;
};

} // namespace lorimat
