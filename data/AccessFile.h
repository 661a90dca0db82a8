#pragma once

#include <QString>

// Question banks of older trainers were Microsoft Access (Jet or ACE) files, which SQLite
// cannot read. Such a file is recognised by its first bytes, so that the user is told what
// the file is and what to do, instead of being told that it is damaged.
namespace access_file {

// Whether bytes 4 to 18 of the file read "Standard Jet DB" (Access 97 to 2003, .mdb)
// or "Standard ACE DB" (Access 2007 and later, .accdb).
bool isAccessDatabase(const QString &path);

// What the user reads about such a file.
QString notReadText(const QString &path);

} // namespace access_file
