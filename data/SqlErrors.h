#pragma once

#include <QString>

class QSqlError;

// Turns an SQLite error into a DataError whose text names the file or table and says
// what is wrong in words a user can act on.
namespace sql_errors {

[[noreturn]] void raise(const QSqlError &error, const QString &filePath, const QString &what);

} // namespace sql_errors
