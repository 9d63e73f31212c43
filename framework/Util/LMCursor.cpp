#include "framework/Util/LMCursor.h"

#include "engine/base/Log.h"
#include "framework/Util/LMSqliteDataBase.h"

#include <sqlite3.h>

namespace lorimat {

LMCursor::LMCursor(LMSqliteDataBase* database, sqlite3_stmt* statement) : database_(database), statement_(statement) {
    if (database_) database_->cursors_.insert(this);
}

LMCursor::~LMCursor() {
    if (database_) database_->cursors_.erase(this);
    finalize();
}

void LMCursor::finalize() {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    database_ = nullptr;
    hasRow_ = false;
}

bool LMCursor::moveToNext() {
    hasRow_ = false;
    if (!statement_) return false;
    int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return hasRow_ = true;
    if (code != SQLITE_DONE) {
        engine::log("db query fail : %d, %s", code, sqlite3_errmsg(sqlite3_db_handle(statement_)));
    }
    return false;
}

int LMCursor::getColumnCount() const {
    return statement_ ? sqlite3_column_count(statement_) : 0;
}

std::string LMCursor::getColumnName(int index) const {
    if (index < 0 || index >= getColumnCount()) return "";
    const char* name = sqlite3_column_name(statement_, index);
    return name ? name : "";
}

int LMCursor::getColumnIndex(const std::string& name) const {
    int count = getColumnCount();
    for (int i = 0; i < count; ++i) {
        const char* column = sqlite3_column_name(statement_, i);
        if (column && name == column) return i;
    }
    return -1;
}

bool LMCursor::hasColumn(int index) const {
    return hasRow_ && index >= 0 && index < getColumnCount();
}

std::string LMCursor::getString(int index) const {
    if (!hasColumn(index)) return "";
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    if (!text) return "";
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, index)));
}

std::string LMCursor::getString(const std::string& name) const {
    return getString(getColumnIndex(name));
}

int LMCursor::getInt(int index) const {
    return hasColumn(index) ? sqlite3_column_int(statement_, index) : 0;
}

int LMCursor::getInt(const std::string& name) const {
    return getInt(getColumnIndex(name));
}

double LMCursor::getDouble(int index) const {
    return hasColumn(index) ? sqlite3_column_double(statement_, index) : 0.0;
}

double LMCursor::getDouble(const std::string& name) const {
    return getDouble(getColumnIndex(name));
}

float LMCursor::getFloat(int index) const {
    return static_cast<float>(getDouble(index));
}

float LMCursor::getFlota(const std::string& name) const {
    return getFloat(getColumnIndex(name));
}

} // namespace lorimat
