#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// An error of the data layer. Its text is written for the person at the screen:
// which file or table, and what is wrong.
class DataError : public std::exception
{
public:
    explicit DataError(const QString &text) : m_text(text), m_utf8(text.toUtf8()) {}

    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};
