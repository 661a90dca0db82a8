/*
 * Generates a large question bank for the scale benchmark. It copies the table definitions out of
 * the shipped bank, loads that bank's texts into memory, then inserts the wanted number of
 * questions, cycling through the texts and attaching a generated bitmap to each. The target file
 * must not already hold those tables, since creating them again would fail. Failed calls that go
 * through check end the work with an exception.
 */
#include "ScaleBank.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Three codes count as success, so the same helper serves opening, preparing, executing and
// stepping.
void check(int code, sqlite3 *db, const char *what)
{
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// BMP fields are little-endian: 0x1234 is stored as 34 12, whatever the byte order of the machine.
void put16(std::vector<unsigned char> &b, std::size_t at, std::uint16_t v)
{
    b[at] = v & 0xff;
    b[at + 1] = v >> 8;
}

void put32(std::vector<unsigned char> &b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = (v >> (8 * i)) & 0xff;
}

// A 24-bit bottom-up BMP of about `bytes` bytes, its pixels a gradient.
std::vector<unsigned char> bitmap(int bytes)
{
    const int width = 128;
    const int row = width * 3;
    // A row is 384 bytes, a multiple of 4, so it needs no padding. For 51200 bytes the height is
    // 51146 / 384 = 133 and the file comes to 51126 bytes; very small requests still give one row.
    const int height = std::max(1, (bytes - 54) / row);
    std::vector<unsigned char> b(54 + std::size_t(row) * height);
    b[0] = 'B';
    b[1] = 'M';
    // Header fields not written here stay 0 from the vector's initialisation, among them the
    // compression field, where 0 means uncompressed.
    put32(b, 2, std::uint32_t(b.size()));
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, width);
    put32(b, 22, height);
    put16(b, 26, 1);
    put16(b, 28, 24);
    put32(b, 34, std::uint32_t(row * height));
    for (std::size_t i = 54; i < b.size(); ++i)
        b[i] = (unsigned char)(i * 7 / 3);
    return b;
}

} // namespace

void writeScaleBank(const std::string &path, const std::string &shippedBank, int questions,
                    int pictureBytes)
{
    sqlite3 *shipped = nullptr, *db = nullptr;
    check(sqlite3_open_v2(shippedBank.c_str(), &shipped, SQLITE_OPEN_READONLY, nullptr), shipped, "open shipped");
    check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), db, "create");
    // No journal and no syncing makes the bulk insert quick, but a failure midway cannot be rolled
    // back: such a file has to be thrown away.
    check(sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr), db, "pragma");

    // The shipped bank's tables, as written there.
    sqlite3_stmt *schema = nullptr;
    // Names starting with sqlite_ belong to SQLite, which refuses to create them on request. Only
    // tables are taken, not separate indexes, views or triggers.
    check(sqlite3_prepare_v2(shipped, "SELECT sql FROM sqlite_master WHERE type = 'table' AND "
                                      "name NOT LIKE 'sqlite_%' ORDER BY rowid", -1, &schema, nullptr),
          shipped, "schema");
    while (sqlite3_step(schema) == SQLITE_ROW)
        check(sqlite3_exec(db, reinterpret_cast<const char *>(sqlite3_column_text(schema, 0)), nullptr,
                           nullptr, nullptr),
              db, "create table");
    sqlite3_finalize(schema);

    // Its texts, repeated.
    std::vector<std::vector<std::string>> texts;
    sqlite3_stmt *rows = nullptr;
    check(sqlite3_prepare_v2(shipped, "SELECT Intrebare, Sol1, Sol2, Sol3, R1, R2, R3, Rb FROM Intrebari "
                                      "ORDER BY Nr_Intreb", -1, &rows, nullptr),
          shipped, "texts");
    while (sqlite3_step(rows) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < 8; ++c) {
            const unsigned char *t = sqlite3_column_text(rows, c);
            // A null column becomes an empty string, as std::string cannot be built from a null
            // pointer.
            row.emplace_back(t ? reinterpret_cast<const char *>(t) : "");
        }
        texts.push_back(row);
    }
    sqlite3_finalize(rows);
    sqlite3_close(shipped);
    // The insert loop takes n modulo the number of texts, which must not be zero.
    if (texts.empty())
        throw std::runtime_error("the shipped bank has no questions");

    std::vector<unsigned char> picture = bitmap(pictureBytes);
    sqlite3_stmt *insert = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO Intrebari (Nr_Intreb, Intrebare, Sol1, Sol2, Sol3, Poza, "
                                 "R1, R2, R3, Rb) VALUES (?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr),
          db, "insert");
    // A single transaction spares a commit for each row.
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    for (int n = 0; n < questions; ++n) {
        const auto &t = texts[std::size_t(n) % texts.size()];
        // Bytes 54 and 55 are the first two of the pixels: question 258 gets 2 and 1.
        picture[54] = (unsigned char)n; // every picture a little different
        picture[55] = (unsigned char)(n >> 8);
        sqlite3_bind_int(insert, 1, n);
        // Texts 0 to 3 go to parameters 2 to 5, the picture to 6, and texts 4 to 7 to parameters 7
        // to 10. SQLITE_STATIC makes no copy, so the strings and the picture must stay unchanged
        // until the step is done.
        for (int c = 0; c < 4; ++c)
            sqlite3_bind_text(insert, 2 + c, t[c].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_blob(insert, 6, picture.data(), int(picture.size()), SQLITE_STATIC);
        for (int c = 4; c < 8; ++c)
            sqlite3_bind_text(insert, 3 + c, t[c].c_str(), -1, SQLITE_STATIC);
        check(sqlite3_step(insert), db, "insert row");
        sqlite3_reset(insert);
    }
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
