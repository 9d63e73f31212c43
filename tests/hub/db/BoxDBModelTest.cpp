/*
 * Checks the app catalogue behind BoxDBModel against a real SQLite file that the model copies from
 * the assets into a test folder. The model calls are static, and the answers depend on that file
 * and on LMLocalize::Lang, so the tests set both up before asking. Some tests change the file
 * through LMSqliteDataBase, either before the model reads it or to look at what it wrote. Lists
 * made here with new are released here, while lists returned by the model are only read. Several
 * expectations rest on the shipped rows, such as 14 English apps.
 */
#include "hub/db/BoxDBModel.h"
#include "engine/director/Director.h"
#include "framework/Util/LMCursor.h"
#include "framework/Util/LMFileUtil.h"
#include "framework/Util/LMSqliteDataBase.h"
#include "framework/resource/LMLocalize.h"
#include "hub/net/BoxConst.h"
#include "hub/support/HubDataFixture.h"

#include <filesystem>
#include <fstream>

using hubtest::HubDataFixture;
using lorimat::LMLocalize;

namespace {

class BoxDBModelTest : public HubDataFixture {
protected:
    // Joined without a separator, so the folder has to end in a slash or the name begin with one.
    std::string dbPath() const { return data + BoxDBModel::DB_NAME; }

    // Keeps the order of the list, so a comparison checks the sorting as well as the content. at()
    // throws when a row lacks the column, which fails the test instead of adding an empty name.
    std::vector<std::string> shortNames(BoxAppList* list) {
        std::vector<std::string> names;
        for (const BoxAppRecord& record : *list)
            names.push_back(record.at("appShortName"));
        return names;
    }

    // Column values of the rows of the appID, straight from the file.
    std::vector<std::string> rowsOf(const std::string& appID, const std::string& column) {
        std::vector<std::string> values;
        lorimat::LMSqliteDataBase* db = lorimat::LMSqliteDataBase::open(dbPath());
        // The column name is spliced into the statement because SQL can bind values but not
        // identifiers; the appID is bound. A query that gives no cursor leaves the result empty.
        // Since each matching row adds a value, a comparison with a one-element vector also proves
        // that no duplicate row exists.
        if (lorimat::LMCursor* cursor =
                db->query("select " + column + " from apps_info where appID = ? order by rowid;", {appID})) {
            while (cursor->moveToNext())
                values.push_back(cursor->getString(0));
            cursor->release();
        }
        db->release();
        return values;
    }

    // Builds a complete row whose unset columns can be told apart by name and id: for id "301" the
    // column appUrl holds "appUrl of 301". The columns that decide lookup and sorting are
    // overwritten afterwards. The default type "2" files the row under KNOW.
    static BoxAppRecord record(const std::string& id, const std::string& name, const std::string& type = "2",
                               const std::string& order = "5") {
        BoxAppRecord r;
        for (const char* column : BoxDBModel::APP_COLUMNS)
            r[column] = std::string(column) + " of " + id;
        r["appID"] = id;
        r["appName"] = name;
        r["appShortName"] = name;
        r["appLanguage"] = "en";
        r["appType2"] = type;
        r["displayIndex2"] = order;
        return r;
    }
};

// No copy is requested here: the first question to the model has to create the file, which is why
// its absence is asserted before and its presence after.
TEST_F(BoxDBModelTest, TheFirstStartCopiesTheAssetAndAnswersFromIt) {
    ASSERT_FALSE(lorimat::LMFileUtil::isExist(dbPath()));
    EXPECT_EQ(BoxDBModel::getAppType("com.vantel.lorimat"), BoxConst::KNOW);
    ASSERT_TRUE(lorimat::LMFileUtil::isExist(dbPath()));
    struct Case {
        const char* lang;
        const char* package;
        int type;
    } cases[] = {{"en", "com.vantel.space", BoxConst::KNOW2},
                 {"zh", "com.vantel.paint", BoxConst::MUSIC2},
                 {"ja", "com.vantel.farm", BoxConst::GAME},
                 {"en", "com.example.unknown", BoxConst::KNOW},
                 {"fr", "com.vantel.space", BoxConst::KNOW}};
    // The lookup goes by language and package together. com.vantel.space is KNOW2 in "en" but
    // falls back to KNOW in "fr", the same answer an unknown package gets.
    for (const Case& c : cases) {
        LMLocalize::Lang = c.lang;
        EXPECT_EQ(BoxDBModel::getAppType(c.package), c.type) << c.lang << " " << c.package;
    }
}

// The order has to be numeric although the test records carry the index as text; compared as text,
// "10" would come before "2". A category without rows gives an empty list, not null.
TEST_F(BoxDBModelTest, ListsOfEveryCategoryInNumericDisplayOrder) {
    struct Case {
        int type;
        std::vector<std::string> names;
    } cases[] = {
        {BoxConst::KNOW, {"Opposites", "ABC", "Shapes"}},
        {BoxConst::GAME, {"Puzzle", "Farm"}},
        {BoxConst::MUSIC, {"Songs", "Drums"}},
        {BoxConst::KNOW2, {"Ocean", "Space", "Dinos"}},
        {BoxConst::GAME2, {"Maze", "Sudoku"}},
        {BoxConst::MUSIC2, {"Paint", "Clay"}},
        {BoxConst::OTHER, {}},
        {BoxConst::NEXT2, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortNames(BoxDBModel::getAppList(c.type)), c.names) << c.type;

    // Type 0 means no filter by category. The 14 rows are the sum of the six filled lists above: 3
    // + 2 + 2 + 3 + 2 + 2.
    BoxAppList* all = BoxDBModel::getAppList(0);
    EXPECT_EQ(all->size(), 14);
    BoxAppRecord first = all->get(0);
    // The size together with the eleven keys below pins the exact set of columns: a further column
    // in the result, such as appID, would fail here.
    EXPECT_EQ(first.size(), 11u);
    for (const char* key : {"appShortName", "appLogo", "appDarkLogo", "appKey", "appInfo", "appName", "appVersion",
                            "appSize", "appPrice", "appUrl", "appType2"})
        EXPECT_EQ(first.count(key), 1u) << key;
    // Quotes in values come back as they were.
    std::vector<std::string> names;
    for (const BoxAppRecord& r : *all)
        names.push_back(r.at("appName"));
    EXPECT_NE(std::find(names.begin(), names.end(), "Tom's Farm"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Clay \"Studio\""), names.end());

    // The language is read on each call, so the same category gives the Chinese rows at once. The
    // expected name is spelled as UTF-8 bytes, independent of the source file's encoding.
    LMLocalize::Lang = "zh";
    EXPECT_EQ(BoxDBModel::getAppList(BoxConst::KNOW)->get(0).at("appName"), "\xe5\x8f\x8d\xe4\xb9\x89\xe8\xaf\x8d");
}

// The cache is filled by updateAppList() and read by getAppListCached(). It differs from
// getAppList() for types it does not hold: OTHER and 0 give null here, where the direct query
// gives an empty list and the whole catalogue.
TEST_F(BoxDBModelTest, TheCacheHoldsTheSixCategoriesAndIsRefilled) {
    BoxDBModel::updateAppList();
    EXPECT_EQ(BoxDBModel::appList.size(), 6u);
    BoxAppList* know = BoxDBModel::getAppListCached(BoxConst::KNOW);
    ASSERT_NE(know, nullptr);
    EXPECT_EQ(know->size(), 3);
    EXPECT_EQ(BoxDBModel::getAppListCached(BoxConst::OTHER), nullptr);
    EXPECT_EQ(BoxDBModel::getAppListCached(0), nullptr);

    // A refill after an update shows the new catalogue.
    auto* update = new BoxAppList;
    // Row 301 is replaced under KNOW with display index 1. After the refill it has to stand first
    // with its new short name, so a cache still holding the old rows would fail.
    update->add(record("301", "Opposites 2", "2", "1"));
    EXPECT_TRUE(BoxDBModel::updateLocalDB(update, 1400000000));
    update->release();
    BoxDBModel::updateAppList();
    EXPECT_EQ(BoxDBModel::getAppListCached(BoxConst::KNOW)->get(0).at("appShortName"), "Opposites 2");
}

// Covers replacement, insertion, missing columns and the stored time in a single update.
TEST_F(BoxDBModelTest, AnUpdateReplacesRowsByIdAndAdvancesTheTime) {
    EXPECT_EQ(BoxDBModel::getLocalUpdateTime(), 1349049600);
    auto* update = new BoxAppList;
    // The same id twice in one update: the later record wins and one row remains, as the
    // one-element comparison below shows. Its name holds both kinds of quote, which must not break
    // the statement.
    update->add(record("301", "first"));
    update->add(record("301", "it's \"second\""));
    // Type "8" is listed under GAME2, and index "0" puts the row ahead of Maze and Sudoku.
    update->add(record("999", "brand new", "8", "0"));
    // Only id and language are set. The row is still accepted, and a column the record lacks reads
    // back as an empty string.
    BoxAppRecord partial;
    partial["appID"] = "998";
    partial["appLanguage"] = "en";
    update->add(partial);
    EXPECT_TRUE(BoxDBModel::updateLocalDB(update, 1400000000));
    update->release();

    EXPECT_EQ(rowsOf("301", "appName"), std::vector<std::string>{"it's \"second\""});
    EXPECT_EQ(rowsOf("301", "appUrl"), std::vector<std::string>{"appUrl of 301"});
    EXPECT_EQ(rowsOf("998", "displayIndex2"), std::vector<std::string>{""});
    EXPECT_EQ(BoxDBModel::getLocalUpdateTime(), 1400000000);
    EXPECT_EQ(shortNames(BoxDBModel::getAppList(BoxConst::GAME2)),
              (std::vector<std::string>{"brand new", "Maze", "Sudoku"}));
    // Other languages keep their time.
    LMLocalize::Lang = "ja";
    EXPECT_EQ(BoxDBModel::getLocalUpdateTime(), 1349049600);
}

// Both an empty list and null are refused with false. The stored time must stay, or the catalogue
// would count as updated without having received a row.
TEST_F(BoxDBModelTest, AnEmptyUpdateChangesNothing) {
    auto* empty = new BoxAppList;
    EXPECT_FALSE(BoxDBModel::updateLocalDB(empty, 1400000000));
    EXPECT_FALSE(BoxDBModel::updateLocalDB(nullptr, 1400000000));
    empty->release();
    EXPECT_EQ(BoxDBModel::getLocalUpdateTime(), 1349049600);
}

// The good record comes before the refused one, so 301 has already been replaced when the insert
// fails. Getting its old name back therefore proves a rollback and not merely an early stop.
TEST_F(BoxDBModelTest, AFailedInsertRollsTheWholeUpdateBack) {
    ASSERT_TRUE(BoxDBModel::copyDBFile2Mobile());
    lorimat::LMSqliteDataBase* db = lorimat::LMSqliteDataBase::open(dbPath());
    // The copy has to exist before this, because the trigger is stored in the database file and
    // takes effect when the model writes to that same file.
    ASSERT_TRUE(db->exec("create trigger refuse before insert on apps_info when new.appID = 'bad' "
                         "begin select raise(abort, 'refused'); end;"));
    db->release();

    auto* update = new BoxAppList;
    update->add(record("301", "replaced"));
    update->add(record("bad", "refused"));
    EXPECT_FALSE(BoxDBModel::updateLocalDB(update, 1400000000));
    update->release();
    EXPECT_EQ(rowsOf("301", "appName"), std::vector<std::string>{"Opposites for Little Ones"});
    EXPECT_EQ(BoxDBModel::getLocalUpdateTime(), 1349049600);
    EXPECT_EQ(BoxDBModel::getAppList(0)->size(), 14);
}

TEST_F(BoxDBModelTest, AFailedCopyLeavesNoDatabaseAndIsRetried) {
    // A file where the data folder should be: the copy cannot be written.
    std::filesystem::create_directories(dataFolder);
    { std::ofstream(dataFolder + "data") << "in the way"; }
    // While the copy fails, the queries still answer with defaults: KNOW, time 0 and an empty list
    // that can be used without a null check. The file in the way keeps its content.
    EXPECT_FALSE(BoxDBModel::copyDBFile2Mobile());
    EXPECT_EQ(BoxDBModel::getAppType("com.vantel.space"), BoxConst::KNOW);
    EXPECT_EQ(BoxDBModel::getLocalUpdateTime(), 0);
    EXPECT_EQ(BoxDBModel::getAppList(0)->size(), 0);
    EXPECT_EQ(readFile(dataFolder + "data"), "in the way");

    std::filesystem::remove(dataFolder + "data");
    // The failure is not remembered: the next query tries the copy again and finds the real type.
    EXPECT_EQ(BoxDBModel::getAppType("com.vantel.space"), BoxConst::KNOW2);
    EXPECT_EQ(BoxDBModel::getAppList(0)->size(), 14);
}

TEST_F(BoxDBModelTest, ACopyWithoutItsBytesIsSetAsideAndCopiedAgain) {
    // What a power cut leaves of a copy whose bytes had not reached the disk yet, or a file of other content.
    for (const char* left : {"", "SQLite format", "not a database at all, just some text"}) {
        SCOPED_TRACE(std::string("\"") + left + "\"");
        // No model call has created the folder yet in the first round. In later rounds the stream
        // truncates the good copy of the round before, so the file holds just the bytes of this
        // case.
        std::filesystem::create_directories(data);
        { std::ofstream(dbPath(), std::ios::binary) << left; }
        EXPECT_EQ(BoxDBModel::getAppType("com.vantel.space"), BoxConst::KNOW2);
        EXPECT_EQ(BoxDBModel::getLocalUpdateTime(), 1349049600);
        // The rejected bytes are kept under a second name, and each round replaces what the
        // previous one set aside.
        EXPECT_EQ(readFile(dbPath() + ".damaged"), left);
    }
}

// The scale factor selects the folder on both sides: 1 uses en/, 2 uses 1280_768/en/. The local
// name comes from the first argument; the path in the second has no influence on where the file
// lands.
TEST_F(BoxDBModelTest, LogosComeFromTheImageAddressIntoTheLogoFolderOnce) {
    hubtest::MakerServer& server = useServer();
    struct Case {
        float scale;
        const char* request;
        const char* folder;
    } cases[] = {{1.0f, "//img/en/logo_abc.png", "com.vantel.lorimat/en/"},
                 {2.0f, "//img/1280_768/en/logo_abc.png", "com.vantel.lorimat/1280_768/en/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        engine::Director::getInstance()->setContentScaleFactor(c.scale);
        server.reset();
        BoxDBModel::downloadIcon("logo_abc.png", "../../../evil.png");
        BoxDBModel::downloadIcon("logo_abc.png", "/etc/evil.png");
        // Two calls but one request: the second finds the logo already in its folder. The reset
        // above keeps the log to this case.
        EXPECT_EQ(server.log(), std::vector<std::string>{c.request});
        EXPECT_EQ(readFile(sdcard + c.folder + "logo_abc.png"),
                  readFile(std::string(LM_ASSETS_DIR) + "/server/logos/logo_abc.png"));
    }
    // The director is shared by the whole process, so the scale is put back for the tests that
    // follow.
    engine::Director::getInstance()->setContentScaleFactor(1.0f);
    EXPECT_FALSE(lorimat::LMFileUtil::isExist(sdcard + "evil.png"));
    EXPECT_FALSE(lorimat::LMFileUtil::isExist(dataFolder + "evil.png"));
}

TEST_F(BoxDBModelTest, AnExistingCopyIsNeverReplaced) {
    ASSERT_TRUE(BoxDBModel::copyDBFile2Mobile());
    lorimat::LMSqliteDataBase* db = lorimat::LMSqliteDataBase::open(dbPath());
    // The deleted row serves as a marker. If the second copy call overwrote the file, the row
    // would return and the type would be KNOW2; true with KNOW means the existing file was
    // accepted as it is.
    ASSERT_TRUE(db->exec("delete from apps_info where appKey = 'com.vantel.space';"));
    db->release();
    EXPECT_TRUE(BoxDBModel::copyDBFile2Mobile());
    EXPECT_EQ(BoxDBModel::getAppType("com.vantel.space"), BoxConst::KNOW);
}

} // namespace
