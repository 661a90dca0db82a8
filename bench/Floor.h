#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

// The floors of the data benchmarks: the same work on the same bank file with raw SQLite
// prepared statements, each statement its own transaction as the program's are.
class RawBank
{
public:
    explicit RawBank(const std::string &path);
    ~RawBank();
    RawBank(const RawBank &) = delete;
    RawBank &operator=(const RawBank &) = delete;

    // Start's copy: reads each question by number and inserts it into ManInt with Rd '?'.
    void copyToSheet(const std::vector<int> &numbers);
    std::vector<std::int64_t> sheetIds();
    // The cleanup: one delete by key per row.
    void deleteSheetRows(const std::vector<std::int64_t> &ids);
    // A move of the browser: one question read by key, every column taken.
    std::size_t readQuestion(int number);
    std::vector<int> questionNumbers();
    void exec(const char *sql);

private:
    sqlite3_stmt *prepare(const char *sql);
    void step(sqlite3_stmt *statement, int expected);

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_select = nullptr, *m_insert = nullptr, *m_delete = nullptr;
};
