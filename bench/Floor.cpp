/*
 * Does the benchmarks' database work straight on SQLite. The constructor opens an existing bank
 * and prepares the three statements that the copy, the delete and the single read use again and
 * again; the two listing methods prepare and finalize their own. Errors from opening, preparing,
 * step and exec become std::runtime_error. A reused statement is reset after each use, so that it
 * can be bound and run again.
 */
#include "Floor.h"

#include <stdexcept>

RawBank::RawBank(const std::string &path)
{
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    // A locked database is retried for up to 5 seconds before a call fails as busy.
    sqlite3_busy_timeout(m_db, 5000);
    m_select = prepare("SELECT Nr_Intreb, Intrebare, Sol1, Sol2, Sol3, Poza, R1, R2, R3, Rb "
                       "FROM Intrebari WHERE Nr_Intreb = ?");
    // The ten parameters stand in the same order as the ten columns of m_select, so copyToSheet
    // can pair them by position; the eleventh value is the literal '?'.
    m_insert = prepare("INSERT INTO ManInt (Nr_Intreb, Intrebare, Sol1, Sol2, Sol3, Poza, R1, R2, "
                       "R3, Rb, Rd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '?')");
    m_delete = prepare("DELETE FROM ManInt WHERE Id = ?");
}

RawBank::~RawBank()
{
    // Statements are finalized before the close, because sqlite3_close refuses a connection that
    // still has some. Finalizing a null pointer does nothing.
    for (sqlite3_stmt *statement : {m_select, m_insert, m_delete})
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

sqlite3_stmt *RawBank::prepare(const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("prepare: ") + sqlite3_errmsg(m_db));
    return statement;
}

// The caller names the one result it accepts: SQLITE_ROW for a read that must find a question,
// SQLITE_DONE for a write. A number missing from the bank therefore throws.
void RawBank::step(sqlite3_stmt *statement, int expected)
{
    if (sqlite3_step(statement) != expected)
        throw std::runtime_error(std::string("step: ") + sqlite3_errmsg(m_db));
}

void RawBank::exec(const char *sql)
{
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("exec: ") + sqlite3_errmsg(m_db));
}

void RawBank::copyToSheet(const std::vector<int> &numbers)
{
    for (int number : numbers) {
        sqlite3_bind_int(m_select, 1, number);
        step(m_select, SQLITE_ROW);
        // Columns count from 0 and parameters from 1. The values belong to the current row of
        // m_select, so that statement is reset only after the insert has run.
        for (int c = 0; c < 10; ++c)
            sqlite3_bind_value(m_insert, c + 1, sqlite3_column_value(m_select, c));
        step(m_insert, SQLITE_DONE);
        sqlite3_reset(m_insert);
        sqlite3_reset(m_select);
    }
}

std::vector<std::int64_t> RawBank::sheetIds()
{
    sqlite3_stmt *ids = prepare("SELECT Id FROM ManInt ORDER BY Id");
    std::vector<std::int64_t> out;
    while (sqlite3_step(ids) == SQLITE_ROW)
        out.push_back(sqlite3_column_int64(ids, 0));
    sqlite3_finalize(ids);
    return out;
}

void RawBank::deleteSheetRows(const std::vector<std::int64_t> &ids)
{
    for (std::int64_t id : ids) {
        sqlite3_bind_int64(m_delete, 1, id);
        step(m_delete, SQLITE_DONE);
        sqlite3_reset(m_delete);
    }
}

std::size_t RawBank::readQuestion(int number)
{
    sqlite3_bind_int(m_select, 1, number);
    step(m_select, SQLITE_ROW);
    std::size_t bytes = 0;
    for (int c = 0; c < 10; ++c) {
        // Blobs are taken as they are and other values as text, so the number 123 counts as 3
        // bytes. The length is asked for after the fetch, when it describes the fetched form; a
        // null adds 0.
        const void *value = sqlite3_column_type(m_select, c) == SQLITE_BLOB
                                ? sqlite3_column_blob(m_select, c)
                                : static_cast<const void *>(sqlite3_column_text(m_select, c));
        bytes += value ? std::size_t(sqlite3_column_bytes(m_select, c)) : 0;
    }
    sqlite3_reset(m_select);
    return bytes;
}

std::vector<int> RawBank::questionNumbers()
{
    sqlite3_stmt *numbers = prepare("SELECT Nr_Intreb FROM Intrebari ORDER BY Nr_Intreb");
    std::vector<int> out;
    while (sqlite3_step(numbers) == SQLITE_ROW)
        out.push_back(sqlite3_column_int(numbers, 0));
    sqlite3_finalize(numbers);
    return out;
}
