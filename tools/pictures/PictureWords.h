#pragma once

#include "DescriptionError.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// The words of picture descriptions and the values they stand for, read both ways.
namespace picture_words {

template <typename T> using Words = std::initializer_list<std::pair<const char *, T>>;

// The value of a word; `noun` names it in the message ("time", "kind", ...). Throws
// DescriptionError listing the known words when it is not one of them.
template <typename T> T lookUp(const Words<T> &words, const QString &noun, const QString &value)
{
    QStringList known;
    for (const auto &[word, item] : words) {
        if (value == QLatin1String(word))
            return item;
        known << QString::fromLatin1(word);
    }
    throw DescriptionError(QStringLiteral("unknown %1 \"%2\" in the picture (known: %3)")
                               .arg(noun, value, known.join(QStringLiteral(", "))));
}

// The word of a value, for messages.
template <typename T> QString wordOf(const Words<T> &words, T item)
{
    for (const auto &[word, value] : words) {
        if (value == item)
            return QString::fromLatin1(word);
    }
    return {};
}

} // namespace picture_words
