// lm-dbbuild SOURCE.sql TARGET.sqlite: runs the SQL into a fresh database beside the target, then renames it
// over the target, so a failed build leaves the old file or none.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lm-dbbuild SOURCE.sql TARGET.sqlite\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "lm-dbbuild: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream sql;
    sql << in.rdbuf();
    std::string target = argv[2];
    std::string temporary = target + ".tmp";
    std::remove(temporary.c_str());

    sqlite3* db = nullptr;
    int code = sqlite3_open(temporary.c_str(), &db);
    char* message = nullptr;
    if (code == SQLITE_OK)
        code = sqlite3_exec(db, ("begin;" + sql.str() + ";commit;").c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        std::fprintf(stderr, "lm-dbbuild: %s: %s\n", argv[1], message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        sqlite3_close(db);
        std::remove(temporary.c_str());
        return 1;
    }
    sqlite3_close(db);
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::fprintf(stderr, "lm-dbbuild: cannot write %s\n", target.c_str());
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
