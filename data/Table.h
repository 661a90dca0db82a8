#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class Connection;
class QSqlQuery;

// What a table tells its observers.
enum class TableEvent {
    RowChanged,   // another row (or no row) is current, or the current row was reloaded
    FieldChanged, // a field of the current row was written
    StateChanged, // the row entered or left editing
};

class TableObserver
{
public:
    virtual ~TableObserver() = default;
    // field is the column position for FieldChanged, -1 otherwise. May throw DataError;
    // every observer is told before the first error goes on to the caller.
    virtual void tableChanged(TableEvent event, int field) = 0;
};

// A cursor over one whole table, shared by everyone who holds it: one current row,
// first/last/next/prior with beginning and end flags, locate, append/edit/post/delete,
// fields read and written by name or by position.
//
// The list of rows is a snapshot in the table's key order: opening reads its first row
// only, so that a large table opens as fast as a small one, and the first move or count
// reads the whole list. The values of a row are fetched when it becomes current, so
// only the current row sits in memory. A pending edit is posted before every move and
// discarded when the table is destroyed. Every operation on a table that is not open
// throws DataError.
class Table
{
public:
    enum class State { Closed, Browse, Edit, Insert };

    Table(Connection &connection, const QString &name);
    ~Table();
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    const QString &name() const { return m_name; }
    State state() const { return m_state; }
    bool isOpen() const { return m_state != State::Closed; }

    // Opens the connection if needed, then the table; does nothing when open already.
    void open();

    void first();
    void last();
    void next();
    void prior();
    bool bof() const;
    bool eof() const;

    // Makes the first row (in key order) whose field equals value current.
    // Returns false and leaves the current row where it was when no row matches.
    bool locate(const QString &field, const QVariant &value);

    // The value of `field` in the first row (in key order) whose `keyField` equals `key`,
    // read from the file without moving the current row or telling anyone; null when no
    // row matches. Both names must be columns of the table.
    QVariant lookup(const QString &keyField, const QVariant &key, const QString &field) const;

    // Whether the current row is still in the file: another program sharing it may have
    // deleted it since this table read its list of rows. False without a current row or
    // while a new row is not yet stored.
    bool currentRowStored() const;

    void append();
    void edit();
    // Stores the pending change. Inside a transaction (Transaction.h) that is rolled back
    // afterwards, the change becomes pending again.
    void post();
    void cancel();
    void remove();

    int recordCount();
    bool hasCurrentRow() const { return m_current >= 0 || m_state == State::Insert; }

    // True when field is the table's one INTEGER PRIMARY KEY: SQLite keeps it as the row
    // id, so it only ever holds whole numbers.
    bool isRowIdKey(const QString &field) const;

    int fieldCount() const { return int(m_columns.size()); }
    const QStringList &fieldNames() const { return m_columns; }
    int fieldIndex(const QString &name) const;

    QVariant value(int position) const;
    QVariant value(const QString &field) const { return value(requireField(field)); }
    QString text(int position) const { return value(position).toString(); }
    QString text(const QString &field) const { return value(field).toString(); }

    void setValue(int position, const QVariant &value);
    void setValue(const QString &field, const QVariant &v) { setValue(requireField(field), v); }

    void addObserver(TableObserver *observer);
    void removeObserver(TableObserver *observer);

    // While disabled (the calls nest), observers are not told of moves and changes;
    // enabling again tells them once that the row changed, if anything happened. A loop
    // through many rows uses it so that the controls showing the table are refreshed
    // once, not at every row. See also withControlsDisabled below.
    void disableControls() { ++m_controlsDisabled; }
    void enableControls();

private:
    // What a post changes, to be put back when its transaction is rolled back.
    struct Pending
    {
        State state;
        qint64 rowId; // the row current before the post; -1 when none
        bool bof, eof;
        QList<QVariant> values;
        QList<bool> changed;
    };
    void undoPost(const Pending &pending);
    void requireOpen() const;
    int requireField(const QString &field) const;
    void requirePosition(int position) const;
    void beforeMove();
    void moveTo(int row);
    void fetchCurrent();
    void postInsert();
    void postEdit();
    void notify(TableEvent event, int field = -1);
    void readColumns();
    void readRows(bool firstOnly);
    void readAllRows();
    void indexRowsFrom(int position);
    QString quotedName() const;
    QString keyOrder() const;
    [[noreturn]] void fail(const QSqlQuery &query, const QString &what) const;

    Connection &m_connection;
    QString m_name;
    State m_state = State::Closed;
    QStringList m_columns;
    QStringList m_keyColumns;
    QString m_rowIdKey; // the INTEGER PRIMARY KEY column, if the table has one
    QList<qint64> m_rowIds;       // the snapshot, in key order
    QHash<qint64, int> m_rowIndex; // row id -> position in m_rowIds
    bool m_allRowsRead = false;    // false: m_rowIds holds the first row only
    std::unique_ptr<QSqlQuery> m_fetch; // prepared once: the values of one row by row id
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    QList<QVariant> m_values;    // the current row, with pending changes
    QList<bool> m_changed;       // which fields a pending edit has written
    std::vector<TableObserver *> m_observers;
    int m_controlsDisabled = 0;
    bool m_changedWhileDisabled = false;
};

// Runs body with the table's controls disabled, and enables them again however body
// ends. When body throws, its error is the one passed on.
template <typename Body>
void withControlsDisabled(Table &table, Body body)
{
    table.disableControls();
    try {
        body();
    } catch (...) {
        try {
            table.enableControls();
        } catch (...) {
        }
        throw;
    }
    table.enableControls();
}
