/*
 * Moves over a table by holding a list of row ids and reading the current row's values by its id.
 * A move first posts a pending edit and completes the list, then sets the begin and end flags,
 * fetches the row and tells the observers. Edits gather in m_values and m_changed until a post
 * writes the marked fields or a cancel fetches the row again. A post made inside a transaction
 * also registers an undo step with the connection, which makes the edit pending again after a
 * rollback.
 */
#include "Table.h"

#include "Connection.h"
#include "DataError.h"
#include "SqlErrors.h"
#include "SqlIdentifier.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <exception>
#include <map>

Table::Table(Connection &connection, const QString &name)
    : m_connection(connection), m_name(name)
{
}

// A pending edit is discarded, never written, when the table goes away.
Table::~Table() = default;

void Table::fail(const QSqlQuery &query, const QString &what) const
{
    sql_errors::raise(query.lastError(), m_connection.filePath(), what);
}

QString Table::quotedName() const
{
    return quotedIdentifier(m_name);
}

void Table::open()
{
    if (isOpen())
        return;
    m_connection.open();
    QSqlQuery query(m_connection.database());
    query.prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    query.addBindValue(m_name);
    if (!query.exec())
        fail(query, QStringLiteral("Opening table %1").arg(m_name));
    if (!query.next())
        throw DataError(QStringLiteral("The table %1 was not found in the database file %2.")
                            .arg(m_name, m_connection.filePath()));
    m_name = query.value(0).toString(); // the spelling the schema uses
    readColumns();
    readRows(true);
    m_state = State::Browse;
    m_current = m_rowIds.isEmpty() ? -1 : 0;
    // Opening stands on the first row with the begin flag set; an empty table has both flags set
    // and no current row.
    m_bof = true;
    m_eof = m_rowIds.isEmpty();
    fetchCurrent();
    notify(TableEvent::RowChanged);
}

void Table::readColumns()
{
    QSqlQuery query(m_connection.database());
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName())))
        fail(query, QStringLiteral("Reading the columns of table %1").arg(m_name));
    std::map<int, QString> keyByOrder;
    QString integerKey;
    m_columns.clear();
    while (query.next()) {
        m_columns << query.value(1).toString();
        if (const int pk = query.value(5).toInt(); pk > 0) {
            keyByOrder[pk] = m_columns.last();
            if (query.value(2).toString().compare(u"INTEGER", Qt::CaseInsensitive) == 0)
                integerKey = m_columns.last();
        }
    }
    m_keyColumns.clear();
    for (const auto &[order, column] : keyByOrder)
        m_keyColumns << column;
    // SQLite uses an INTEGER column as the row id only when it is the whole key; as one part of a
    // longer key it is an ordinary column.
    m_rowIdKey = m_keyColumns.size() == 1 ? integerKey : QString();
}

bool Table::isRowIdKey(const QString &field) const
{
    return !m_rowIdKey.isEmpty() && m_rowIdKey.compare(field, Qt::CaseInsensitive) == 0;
}

// The one ordering shared by the row list, locate() and lookup(), so that "first row" means the
// same in all of them. A table without a declared key falls back to row id order.
QString Table::keyOrder() const
{
    if (m_keyColumns.isEmpty())
        return QStringLiteral("rowid");
    QStringList quoted;
    for (const QString &column : m_keyColumns)
        quoted << quotedIdentifier(column);
    return quoted.join(u',');
}

// Replaces the list and its index but leaves m_current alone; the caller has to set it to fit the
// new list.
void Table::readRows(bool firstOnly)
{
    QSqlQuery query(m_connection.database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT rowid FROM %1 ORDER BY %2%3")
                        .arg(quotedName(), keyOrder(),
                             firstOnly ? QStringLiteral(" LIMIT 1") : QString())))
        fail(query, QStringLiteral("Reading table %1").arg(m_name));
    m_rowIds.clear();
    while (query.next())
        m_rowIds << query.value(0).toLongLong();
    m_rowIndex.clear();
    indexRowsFrom(0);
    m_allRowsRead = !firstOnly;
}

// m_rowIndex made right again for the positions from `position` on.
void Table::indexRowsFrom(int position)
{
    for (int i = position; i < m_rowIds.size(); ++i)
        m_rowIndex[m_rowIds[i]] = i;
}

// The whole list, read the first time it is needed. Until then only the first row can
// have been current; it stays current, and stays first in the list even when another
// program deleted it meanwhile, as in a snapshot taken at opening.
void Table::readAllRows()
{
    if (m_allRowsRead)
        return;
    // The row is remembered by id, not by position, because rows added since opening may sort
    // before it. If row 7 was first and another program added one ahead of it, row 7 is found
    // again at position 1.
    const qint64 shown = m_current >= 0 ? m_rowIds[m_current] : -1;
    readRows(false);
    if (m_current < 0)
        return;
    if (!m_rowIndex.contains(shown)) {
        m_rowIds.prepend(shown);
        indexRowsFrom(0);
    }
    m_current = m_rowIndex.value(shown);
}

void Table::fetchCurrent()
{
    // Both lists get one entry per column even without a current row, so a checked column position
    // is a valid index in either.
    m_values = QList<QVariant>(m_columns.size());
    m_changed = QList<bool>(m_columns.size(), false);
    if (m_current < 0)
        return;
    if (!m_fetch) {
        m_fetch = std::make_unique<QSqlQuery>(m_connection.database());
        m_fetch->setForwardOnly(true);
        if (!m_fetch->prepare(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quotedName()))) {
            // The error is copied out before the query that holds it is destroyed. Dropping the
            // query lets the next fetch prepare it afresh instead of running a statement that
            // failed to prepare.
            const QSqlError error = m_fetch->lastError();
            m_fetch.reset();
            sql_errors::raise(error, m_connection.filePath(),
                              QStringLiteral("Reading a row of table %1").arg(m_name));
        }
    }
    QSqlQuery &query = *m_fetch;
    query.bindValue(0, m_rowIds[m_current]);
    if (!query.exec())
        fail(query, QStringLiteral("Reading a row of table %1").arg(m_name));
    if (query.next()) {
        for (int i = 0; i < m_columns.size(); ++i)
            m_values[i] = query.value(i);
    } // else deleted meanwhile by another program: shown as an empty row
    query.finish(); // ends the read, so that no lock is kept between moves
}

void Table::requireOpen() const
{
    if (!isOpen())
        throw DataError(QStringLiteral("The table %1 is not open: the database could not be "
                                       "opened when the program started.")
                            .arg(m_name));
}

// Ignores case, as SQLite does for column names. Gives -1 for an unknown name; requireField()
// turns that into an error.
int Table::fieldIndex(const QString &field) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Table::requireField(const QString &field) const
{
    requireOpen();
    const int index = fieldIndex(field);
    if (index < 0)
        throw DataError(QStringLiteral("The table %1 has no column named %2.").arg(m_name, field));
    return index;
}

void Table::requirePosition(int position) const
{
    requireOpen();
    if (position < 0 || position >= m_columns.size())
        throw DataError(QStringLiteral("The table %1 has no column at position %2: it has %3 "
                                       "columns.")
                            .arg(m_name)
                            .arg(position)
                            .arg(m_columns.size()));
}

bool Table::bof() const
{
    requireOpen();
    return m_bof;
}

bool Table::eof() const
{
    requireOpen();
    return m_eof;
}

// Counts the rows of the snapshot, so a new row counts only once it is posted.
int Table::recordCount()
{
    requireOpen();
    readAllRows();
    return int(m_rowIds.size());
}

// Every move and append: the pending edit is posted first, to the row it was made on,
// then the whole list of rows is at hand.
void Table::beforeMove()
{
    // If the post below throws, the exception ends the calling move or append before it takes its
    // own step.
    requireOpen();
    if (m_state == State::Edit || m_state == State::Insert)
        post();
    readAllRows();
}

// Callers set m_bof and m_eof before this call, because the observers told here may read them.
void Table::moveTo(int row)
{
    m_current = row;
    fetchCurrent();
    notify(TableEvent::RowChanged);
}

void Table::first()
{
    beforeMove();
    const bool empty = m_rowIds.isEmpty();
    m_bof = true;
    m_eof = empty;
    moveTo(empty ? -1 : 0);
}

void Table::last()
{
    beforeMove();
    const bool empty = m_rowIds.isEmpty();
    m_bof = empty;
    m_eof = true;
    moveTo(empty ? -1 : int(m_rowIds.size()) - 1);
}

// The end flag is set only by a step past the last row, and the current row then stays the last
// one. With three rows, next() at position 2 keeps position 2, sets m_eof and tells no observer. A
// loop that runs until eof() therefore sees the last row too.
void Table::next()
{
    beforeMove();
    if (m_eof)
        return;
    m_bof = false;
    if (m_current + 1 < m_rowIds.size())
        moveTo(m_current + 1);
    else
        m_eof = true;
}

// Mirrors next(). After a loop has run off the end of three rows the current row is still position
// 2, so prior() goes to position 1.
void Table::prior()
{
    beforeMove();
    if (m_bof)
        return;
    m_eof = false;
    if (m_current > 0)
        moveTo(m_current - 1);
    else
        m_bof = true;
}

// Posts a pending edit before searching, even if nothing is found then. A null value finds no row,
// since in SQL nothing equals null.
bool Table::locate(const QString &field, const QVariant &value)
{
    beforeMove();
    const int column = requireField(field);
    QSqlQuery query(m_connection.database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? ORDER BY %3 LIMIT 1")
                      .arg(quotedName(), quotedIdentifier(m_columns[column]), keyOrder()));
    query.addBindValue(value);
    if (!query.exec())
        fail(query, QStringLiteral("Searching table %1").arg(m_name));
    if (!query.next())
        return false;
    const auto found = m_rowIndex.constFind(query.value(0).toLongLong());
    if (found == m_rowIndex.constEnd())
        return false; // added by another program after this table was opened
    m_bof = m_eof = false;
    moveTo(*found);
    return true;
}

// Reads stored values only: a pending edit of this table is not seen. A null result can also mean
// that the matching row holds null in that field.
QVariant Table::lookup(const QString &keyField, const QVariant &key, const QString &field) const
{
    const int keyColumn = requireField(keyField);
    const int column = requireField(field);
    QSqlQuery query(m_connection.database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4 LIMIT 1")
                      .arg(quotedIdentifier(m_columns[column]), quotedName(),
                           quotedIdentifier(m_columns[keyColumn]), keyOrder()));
    query.addBindValue(key);
    if (!query.exec())
        fail(query, QStringLiteral("Reading table %1").arg(m_name));
    return query.next() ? query.value(0) : QVariant();
}

bool Table::currentRowStored() const
{
    requireOpen();
    if (m_current < 0 || m_state == State::Insert)
        return false;
    QSqlQuery query(m_connection.database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(quotedName()));
    query.addBindValue(m_rowIds[m_current]);
    if (!query.exec())
        fail(query, QStringLiteral("Reading table %1").arg(m_name));
    return query.next();
}

// Nothing is written yet, and m_current stays on the row that was current before, which is where
// cancel() returns to. Clearing m_changed matters because post() names only marked fields.
void Table::append()
{
    beforeMove();
    m_state = State::Insert;
    m_values = QList<QVariant>(m_columns.size());
    m_changed = QList<bool>(m_columns.size(), false);
    notify(TableEvent::RowChanged);
}

void Table::edit()
{
    requireOpen();
    // A row already being edited or inserted stays as it is, with the values written so far.
    if (m_state != State::Browse)
        return;
    if (m_current < 0)
        throw DataError(QStringLiteral("The table %1 is empty: there is no row to change.")
                            .arg(m_name));
    m_state = State::Edit;
    notify(TableEvent::StateChanged);
}

// A closed table is refused by the position check, so past the Browse test the state is Edit or
// Insert. A field is marked as changed even when it is given the value it already had.
void Table::setValue(int position, const QVariant &value)
{
    requirePosition(position);
    if (m_state == State::Browse)
        throw DataError(QStringLiteral("The table %1 is not being edited: a field can only "
                                       "be written after edit or append.")
                            .arg(m_name));
    m_values[position] = value;
    m_changed[position] = true;
    notify(TableEvent::FieldChanged, position);
}

QVariant Table::value(int position) const
{
    requirePosition(position);
    return m_values.value(position);
}

void Table::post()
{
    requireOpen();
    if (m_state == State::Browse)
        return;
    // Taken before the row is stored, because postInsert() moves m_current and clears both flags,
    // and the marks are reset further down.
    const Pending pending{
        m_state, m_current >= 0 ? m_rowIds[m_current] : -1, m_bof, m_eof, m_values, m_changed};
    if (m_state == State::Insert)
        postInsert();
    else
        postEdit();
    // Reached only when the row was stored; if storing throws, no undo step is registered. The
    // step holds a pointer to this table, so the table must still exist when a rollback runs it.
    if (m_connection.inTransaction())
        m_connection.onRollback([this, pending] { undoPost(pending); });
    m_state = State::Browse;
    std::fill(m_changed.begin(), m_changed.end(), false);
    notify(TableEvent::StateChanged);
}

// The transaction that held a post was rolled back: the row the post stored is gone from
// the file (a new row) or back as it was (a change), so the change is pending again, on
// the row it was made on, as if the post had failed.
void Table::undoPost(const Pending &pending)
{
    // Undo steps run newest first, which is why the inserted row is expected at the end of the
    // list. After inserts of rows 11 and 12, the first step takes off 12 and the second 11.
    if (pending.state == State::Insert && !m_rowIds.isEmpty()) {
        const qint64 inserted = m_rowIds.takeLast();
        m_rowIndex.remove(inserted);
    }
    // Looked up by id, since the saved row is identified by that and not by its position; -1 means
    // no current row.
    m_current = int(m_rowIndex.value(pending.rowId, -1));
    m_bof = pending.bof;
    m_eof = pending.eof;
    m_state = pending.state;
    m_values = pending.values;
    m_changed = pending.changed;
    notify(TableEvent::RowChanged);
}

// Only the fields that were written are named, so SQLite fills the others with their column
// defaults. If none was written, the statement has to take its DEFAULT VALUES form, because an
// empty column list is not valid SQL.
void Table::postInsert()
{
    QStringList names;
    QList<QVariant> values;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_changed[i]) {
            names << quotedIdentifier(m_columns[i]);
            values << m_values[i];
        }
    }
    QSqlQuery query(m_connection.database());
    if (names.isEmpty()) {
        query.prepare(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedName()));
    } else {
        const QString marks = QStringList(names.size(), QStringLiteral("?")).join(u',');
        query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quotedName(), names.join(u','), marks));
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        fail(query, QStringLiteral("Saving a new row of table %1").arg(m_name));
    const qint64 rowId = query.lastInsertId().toLongLong();
    // The new row goes to the end of the list whatever its key, so positions already in the index
    // stay right. With three rows listed it gets position 3. append() has read the whole list by
    // then.
    m_rowIndex.insert(rowId, int(m_rowIds.size()));
    m_rowIds << rowId;
    m_current = int(m_rowIds.size()) - 1;
    m_bof = m_eof = false;
}

void Table::postEdit()
{
    QStringList assignments;
    QList<QVariant> values;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_changed[i]) {
            assignments << quotedIdentifier(m_columns[i]) + QStringLiteral(" = ?");
            values << m_values[i];
        }
    }
    if (assignments.isEmpty())
        return; // an untouched row is left as it was
    QSqlQuery query(m_connection.database());
    query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                      .arg(quotedName(), assignments.join(QStringLiteral(", "))));
    for (const QVariant &value : values)
        query.addBindValue(value);
    // Bound last because the row id's placeholder comes after those of the assignments.
    query.addBindValue(m_rowIds[m_current]);
    if (!query.exec())
        fail(query, QStringLiteral("Saving a change to table %1").arg(m_name));
    // No row matched the id, so the edit can never be stored. It is dropped before the error is
    // thrown; left pending, it would be posted again, and fail again, at each later move.
    if (query.numRowsAffected() == 0) {
        cancel();
        throw DataError(QStringLiteral("The row of table %1 being saved was deleted by another "
                                       "program; the change was not saved.")
                            .arg(m_name));
    }
}

void Table::cancel()
{
    requireOpen();
    if (m_state == State::Browse)
        return;
    // The state changes before the observers are told, so they see a table that is no longer being
    // edited. The fetch replaces the pending values with the stored ones; after append() these
    // belong to the row that was current before it.
    m_state = State::Browse;
    fetchCurrent();
    notify(TableEvent::RowChanged);
}

// Removing a row that is still being inserted only cancels it, as the file does not hold it yet. A
// pending edit of a stored row is dropped with the row and not posted, but it survives if the
// deletion fails.
void Table::remove()
{
    requireOpen();
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_current < 0)
        throw DataError(QStringLiteral("The table %1 is empty: there is no row to delete.")
                            .arg(m_name));
    // The list may hold only the first row so far; without the rest, the table would look empty
    // after that row is deleted.
    readAllRows();
    QSqlQuery query(m_connection.database());
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quotedName()));
    query.addBindValue(m_rowIds[m_current]);
    if (!query.exec())
        fail(query, QStringLiteral("Deleting a row of table %1").arg(m_name));
    m_state = State::Browse;
    m_rowIndex.remove(m_rowIds[m_current]);
    m_rowIds.removeAt(m_current);
    // The rows behind the deleted one have moved down by one, so their indexed positions are
    // renewed.
    indexRowsFrom(m_current);
    const bool empty = m_rowIds.isEmpty();
    m_bof = m_eof = empty;
    // The row that followed takes the deleted one's position. If the last of three rows was
    // deleted, min(2, 1) gives position 1, the new last row.
    moveTo(empty ? -1 : std::min(m_current, int(m_rowIds.size()) - 1));
}

void Table::addObserver(TableObserver *observer)
{
    m_observers.push_back(observer);
}

void Table::removeObserver(TableObserver *observer)
{
    std::erase(m_observers, observer);
}

void Table::enableControls()
{
    // The order of the tests counts: a call without a matching disable must not take the counter
    // below 0. After two disables the first enable lowers it from 2 to 1 and returns; the second
    // reaches 0 and goes on if something happened meanwhile.
    if (m_controlsDisabled == 0 || --m_controlsDisabled > 0 || !m_changedWhileDisabled)
        return;
    m_changedWhileDisabled = false;
    notify(TableEvent::RowChanged);
}

void Table::notify(TableEvent event, int field)
{
    // The kind of event and the field are not kept; enabling reports a single RowChanged in their
    // place.
    if (m_controlsDisabled > 0) {
        m_changedWhileDisabled = true;
        return;
    }
    std::exception_ptr firstError;
    // Loops over a copy, so that an observer may add or remove observers during its call without
    // upsetting the loop.
    const auto observers = m_observers;
    for (TableObserver *observer : observers) {
        try {
            observer->tableChanged(event, field);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    // The change itself is already made when this error reaches the caller: post(), for example,
    // has stored its row by then.
    if (firstError)
        std::rethrow_exception(firstError);
}
