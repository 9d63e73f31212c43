/*
 * Keeps the hub's app catalogue in an SQLite file in the data folder and serves it as lists of
 * text records. Queries and updates open the database through one function, which first makes sure
 * that a usable copy of the asset is in place. Small guard structs release connection and cursor
 * on every return path. Server updates replace rows in one transaction, while the in-memory
 * category lists change only when they are rebuilt or cleared, so a committed update shows up
 * there after updateAppList.
 */
#include "hub/db/BoxDBModel.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "framework/Util/LMCursor.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMSqliteDataBase.h"
#include "framework/Util/LMStringUtil.h"
#include "hub/launch/BoxUtil.h"
#include "hub/net/BoxConst.h"
#include "hub/net/BoxDownload.h"
#include "hub/net/BoxServerText.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

using lorimat::LMCursor;
using lorimat::LMFileUtil;
using lorimat::LMSqliteDataBase;

const char* const BoxDBModel::DB_NAME = "apps201210.sqlite";
// The order matters to updateLocalDB: it binds values by position and takes the first one as the
// appID for its delete. A column added here also needs the array size, the loop bound and the
// placeholders of the insert changed.
const char* const BoxDBModel::APP_COLUMNS[18] = {"appID",
                                                 "appName",
                                                 "appPrice",
                                                 "appLogo",
                                                 "appDarkLogo",
                                                 "appInfo",
                                                 "appUrl",
                                                 "appVersion",
                                                 "appKey",
                                                 "appType",
                                                 "appLanguage",
                                                 "appServerLogoUrl",
                                                 "appServerDarkLogoUrl",
                                                 "appSize",
                                                 "appShortName",
                                                 "displayIndex",
                                                 "appType2",
                                                 "displayIndex2"};

std::map<int, BoxAppList*> BoxDBModel::appList;

namespace {

// The cache's lists go with it when the program ends.
struct AppListRelease {
    // Statics of one source file are destroyed in reverse order of definition. This object is
    // defined after appList, so the map still exists when the destructor walks it; moved above the
    // map, it would touch a destroyed one.
    ~AppListRelease() { BoxDBModel::clearAppList(); }
} appListRelease;

} // namespace
std::atomic<bool> BoxDBModel::boxUpdating{false};
std::atomic<bool> BoxDBModel::boxUpdated{false};

namespace {

// The keys of a list read from the database.
const char* const kListKeys[] = {"appShortName", "appLogo", "appDarkLogo", "appKey", "appInfo", "appName",
                                 "appVersion",   "appSize", "appPrice",    "appUrl", "appType2"};

// The engine thread's first use and the update's worker may meet on a first start.
std::mutex& copyLock() {
    // A function-local static is initialised once even when two threads arrive together, and it
    // exists from the first call on, whatever the order of static initialisation.
    static std::mutex lock;
    return lock;
}

// Owns one database reference for a scope. db is null when the open failed, so each user tests it
// before the first query.
struct Connection {
    LMSqliteDataBase* db = BoxDBModel::getSQLiteDatabase();
    ~Connection() {
        if (db) db->release();
    }
};

// Owns a cursor, which may be null. Declare it after the Connection it reads from: destruction
// runs backwards, so the cursor goes before its database.
struct Rows {
    LMCursor* cursor;
    ~Rows() {
        if (cursor) cursor->release();
    }
};

std::string dbPath() {
    return LMFileUtil::getFullPathInData(BoxDBModel::DB_NAME);
}

// A copy renamed into place before its bytes reached the disk is empty after a power cut; SQLite would take it
// for an empty database and the hub would have no catalogue for good.
bool startsLikeDatabase(const std::string& path) {
    // Fifteen characters plus the terminating zero make exactly the 16 bytes that open every
    // SQLite 3 file.
    static const char header[16] = "SQLite format 3";
    char head[sizeof header] = {};
    std::ifstream in(path, std::ios::binary);
    // A file shorter than 16 bytes fails the read, so an empty file counts as no database without
    // reaching the comparison.
    return in.read(head, sizeof head) && std::memcmp(head, header, sizeof head) == 0;
}

} // namespace

bool BoxDBModel::copyDBFile2Mobile() {
    // Held over both the check and the copy. Otherwise two threads could each find the file
    // missing and both start copying, or one could set aside what the other has just put in place.
    std::lock_guard<std::mutex> hold(copyLock());
    std::string path = dbPath();
    if (LMFileUtil::isExist(path)) {
        std::error_code error;
        // Only a regular file with a wrong header is replaced. Anything else at the path, such as
        // a folder, is left alone and reported as present; opening it is then what fails.
        if (!std::filesystem::is_regular_file(path, error) || startsLikeDatabase(path)) return true;
        engine::log("BoxDBModel: [%s] holds no database; set aside and copied again", path.c_str());
        std::filesystem::rename(path, path + ".damaged", error);
        // When the old file cannot be moved away, it is not copied over, and the caller sees the
        // failure.
        if (error) return false;
    }
    // LMFileUtil::copy writes beside the target, syncs and renames, so the file appears whole or not at all.
    return LMFileUtil::copy(DB_NAME, path);
}

LMSqliteDataBase* BoxDBModel::getSQLiteDatabase() {
    if (!copyDBFile2Mobile()) {
        engine::log("BoxDBModel: no app database at [%s]", dbPath().c_str());
        return nullptr;
    }
    LMSqliteDataBase* db = LMSqliteDataBase::open(dbPath());
    if (!db->isOpen()) {
        // open hands back an object even when opening failed, so its reference has to be given up
        // here before null is returned.
        db->release();
        return nullptr;
    }
    return db;
}

long BoxDBModel::getLocalUpdateTime() {
    Connection connection;
    if (!connection.db) return 0;
    Rows rows{connection.db->query("select lastUpdate from setting_info where lang = ?;", {BoxUtil::getLang4Box()})};
    if (!rows.cursor || !rows.cursor->moveToNext()) return 0;
    std::string text = rows.cursor->getString(0);
    return text.empty() ? 0 : lorimat::LMStringUtil::parseLong(text);
}

// Returning early when the transaction cannot begin needs no rollback, as nothing has been opened.
// After that point every failure must reach the rollback at the end, so the loop breaks instead of
// returning.
bool BoxDBModel::updateLocalDB(const BoxAppList* list, long serverTime) {
    if (!list || list->size() == 0) return false;
    Connection connection;
    LMSqliteDataBase* db = connection.db;
    if (!db) return false;
    // Taken at once, so a reader cannot make the commit fail half-way through.
    if (!db->exec("begin immediate;")) return false;

    std::string insert = "insert into apps_info (";
    for (size_t i = 0; i < 18; ++i)
        insert += std::string(i ? ", " : "") + APP_COLUMNS[i];
    insert += ") values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);";

    bool ok = true;
    for (const BoxAppRecord& record : *list) {
        std::vector<std::string> values;
        values.reserve(18);
        for (const char* column : APP_COLUMNS) {
            auto found = record.find(column);
            // A member the record lacks is bound as empty text. Skipping it would shift all later
            // values into the wrong columns.
            values.push_back(found == record.end() ? std::string() : found->second);
        }
        // Delete followed by insert serves new and known apps alike. If the list holds the same
        // appID twice, the second record replaces the first.
        ok = db->exec("delete from apps_info where appID = ?;", {values[0]}) && db->exec(insert, values);
        if (!ok) break;
    }
    if (ok) {
        // The time belongs to the same transaction as the rows. Stored separately, it could
        // survive a failed update and make the old catalogue look current.
        ok = db->exec("update setting_info set lastUpdate = ? where lang = ?;",
                      {lorimat::LMStringUtil::valueOf(serverTime), BoxUtil::getLang4Box()});
    }
    // A failed commit clears ok as well, so it takes the same rollback path as a failed row.
    if (ok) ok = db->exec("commit;");
    if (!ok) {
        db->RollbackTransaction();
        engine::log("BoxDBModel: app-list update of %d records rolled back", list->size());
    }
    return ok;
}

int BoxDBModel::getAppType(const std::string& packageName) {
    Connection connection;
    if (!connection.db) return BoxConst::KNOW;
    Rows rows{connection.db->query(
        "select appType2 from apps_info where appLanguage = ? and appKey = ? order by displayIndex2 limit 1;",
        {BoxUtil::getLang4Box(), packageName})};
    if (!rows.cursor || !rows.cursor->moveToNext()) return BoxConst::KNOW;
    std::string text = rows.cursor->getString(0);
    return text.empty() ? BoxConst::KNOW : lorimat::LMStringUtil::parseInt(text);
}

// Never returns null: without a database or a cursor the caller gets an empty list, which is why
// updateAppList can retain the result unchecked.
BoxAppList* BoxDBModel::getAppList(int type) {
    BoxAppList* list = BoxAppList::create();
    Connection connection;
    if (!connection.db) return list;
    std::string columns;
    for (const char* key : kListKeys)
        columns += std::string(columns.empty() ? "" : ", ") + key;
    std::string sql = "select " + columns + " from apps_info where appLanguage = ?";
    std::vector<std::string> values{BoxUtil::getLang4Box()};
    if (type != 0) {
        // The values are bound as text, so type 3 arrives as "3"; the cast turns it back into the
        // integer 3 for the comparison.
        sql += " and appType2 = cast(? as integer)";
        values.push_back(lorimat::LMStringUtil::valueOf(type));
    }
    sql += " order by displayIndex2;";
    Rows rows{connection.db->query(sql, values)};
    if (!rows.cursor) return list;
    while (rows.cursor->moveToNext()) {
        BoxAppRecord record;
        // Reads column i under the name kListKeys[i]. This holds because the select was built from
        // the same array in the same order.
        for (int i = 0; i < static_cast<int>(sizeof kListKeys / sizeof kListKeys[0]); ++i)
            record[kListKeys[i]] = rows.cursor->getString(i);
        list->add(record);
    }
    return list;
}

void BoxDBModel::updateAppList() {
    // Drops the map's references first, so a borrowed pointer from getAppListCached must not be
    // kept across a rebuild unless its holder retained it.
    clearAppList();
    for (int type :
         {BoxConst::GAME, BoxConst::GAME2, BoxConst::KNOW, BoxConst::KNOW2, BoxConst::MUSIC, BoxConst::MUSIC2}) {
        BoxAppList* list = getAppList(type);
        // The list comes autoreleased; without this reference the map would point to a dead object
        // once the pool drains. clearAppList gives it back.
        list->retain();
        appList[type] = list;
    }
}

BoxAppList* BoxDBModel::getAppListCached(int type) {
    auto found = appList.find(type);
    return found == appList.end() ? nullptr : found->second;
}

void BoxDBModel::clearAppList() {
    for (auto& entry : appList)
        entry.second->release();
    appList.clear();
}

void BoxDBModel::downloadIcon(const std::string& logo, const std::string& darkLogo) {
    // One flag picks both the folder and the server base, so the image size and its place on disk
    // always agree. A factor of exactly 1 takes the smaller set.
    bool large = engine::Director::getInstance()->getContentScaleFactor() > 1.0f;
    std::string folder = large ? BoxConst::getSDCARD_IMG_1280_PATH() : BoxConst::getSDCARD_IMG_PATH();
    std::string base = large ? BoxConst::getHOST_IMG_1280() : BoxConst::getHOST_IMG();
    for (const std::string& name : {logo, darkLogo}) {
        std::string path = BoxServerText::pathInside(folder, name);
        // An empty path means the name was not accepted. Only this logo is skipped; the loop still
        // handles the other one.
        if (path.empty()) {
            engine::log("BoxDBModel: logo name \"%s\" skipped", name.c_str());
            continue;
        }
        if (!LMFileUtil::isExist(path)) BoxDownload::fetch(base + name, path);
    }
}
