#pragma once

#include "framework/AddOn/LMList.h"

#include <atomic>
#include <map>
#include <string>

namespace lorimat {
class LMSqliteDataBase;
}

/// One app record: column or JSON member name to its text.
using BoxAppRecord = std::map<std::string, std::string>;
using BoxAppList = lorimat::LMList<BoxAppRecord>;

/// The hub's app database ("apps201210.sqlite" in the data folder, copied once from the asset) and the cached
/// lists of the six categories. Static only. Every call opens its own connection and closes it before it
/// returns; getLocalUpdateTime and updateLocalDB also run on workers, everything else on the engine thread.
class BoxDBModel {
public:
    static const char* const DB_NAME;
    /// The columns of apps_info, in table order; the keys of a fetched record.
    static const char* const APP_COLUMNS[18];

    /// Category code to its list, each retained by the map. Engine thread.
    static std::map<int, BoxAppList*> appList;
    /// The app-list update is running / has ended in this run.
    static std::atomic<bool> boxUpdating;
    static std::atomic<bool> boxUpdated;

    /// Copies the asset into the data folder when no copy is there (through a temporary file, so a failed
    /// copy leaves nothing and is tried again next time); a copy that does not begin as a database (what a power cut
    /// leaves of a fresh copy) is renamed to ".damaged" and copied again. True when the copy exists afterwards.
    static bool copyDBFile2Mobile();
    /// The opened data-folder copy (one reference, owned by the caller), or null when it is missing or cannot
    /// be opened (logged). A missing file is never created empty.
    static lorimat::LMSqliteDataBase* getSQLiteDatabase();

    /// lastUpdate of the server language's setting_info row; 0 when empty or absent.
    static long getLocalUpdateTime();
    /// Replaces the rows of the records' appIDs and sets the language's lastUpdate, all in one transaction;
    /// on any failure nothing is changed. An empty list writes nothing. True when committed.
    static bool updateLocalDB(const BoxAppList* list, long serverTime);
    /// appType2 of the package's row in the server language; KNOW when there is none or it is empty.
    static int getAppType(const std::string& packageName);
    /// Autoreleased new list of the server language's apps of the type (0: all), by displayIndex2.
    static BoxAppList* getAppList(int type);
    /// Rebuilds appList for GAME, GAME2, KNOW, KNOW2, MUSIC and MUSIC2.
    static void updateAppList();
    /// Borrowed; null when appList holds nothing for the type.
    static BoxAppList* getAppListCached(int type);
    /// Releases every cached list.
    static void clearAppList();
    /// Downloads the logo and the dark logo into the logo folder when missing. Blocks: call it on a worker.
    static void downloadIcon(const std::string& logo, const std::string& darkLogo);

    BoxDBModel() = delete;
};
