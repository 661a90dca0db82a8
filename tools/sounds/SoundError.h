#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A sound description that cannot be synthesised: which word is wrong and why, written
// for the author of the bank. Whoever reads the description adds where it stands.
class SoundError : public std::exception
{
public:
    explicit SoundError(const QString &text) : m_text(text), m_utf8(text.toUtf8()) {}

    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};
