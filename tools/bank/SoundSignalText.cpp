/*
 * Decides from a text's wording alone whether it describes a sound signal: a word for a blast is
 * enough, while a bell or gong counts only beside a word for sounding it.
 */
#include "SoundSignalText.h"

#include <QRegularExpression>

namespace sound_signal_text {
namespace {

QRegularExpression words(const char *pattern)
{
    // Unicode properties make \b and \w treat Romanian letters such as ț as word characters.
    return QRegularExpression(QString::fromUtf8(pattern),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::UseUnicodePropertiesOption);
}

} // namespace

bool namesSignal(const QString &text)
{
    static const QRegularExpression blasts = words("\\b(blasts?|sunet(e|ul|ele|ului)?)\\b");
    static const QRegularExpression metal = words("\\b(bells?|gongs?|clopot\\w*|gong\\w*)\\b");
    static const QRegularExpression sounding =
        words("\\b(ring|rings|rang|rung|ringing|strokes?|struck|sounded|sounding|"
              "bătut|bate|bateți|bătând|lovitur\\w*|sun\\w*)\\b");
    return blasts.match(text).hasMatch() ||
           (metal.match(text).hasMatch() && sounding.match(text).hasMatch());
}

} // namespace sound_signal_text
