#pragma once

#include <QString>

// The connection string in the form the program has always used:
// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<folder><file>;Persist Security Info=False".
namespace connection_string {

inline constexpr auto prefix = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=";

// Joins the prefix, the program folder and the edition's tail ("Tarvela.mdb;Persist ...").
// A folder holding a character that means something in the string (";", a quote, leading
// or trailing spaces) gets the whole data source quoted, so that it reads back exactly.
QString build(const QString &folder, const QString &tail);

// The value of "Data Source" (the database file's path), unquoted.
// Throws DataError when the string names no data source.
QString dataSource(const QString &connectionString);

} // namespace connection_string
