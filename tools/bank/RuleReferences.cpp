#include "RuleReferences.h"

#include <QRegularExpression>

namespace rule_references {

QStringList named(const QString &r1)
{
    // "Rule 7", "Rules 11" (of "Rules 11–18"), "Regula 7", "Regulile 11"; "Annex III",
    // "Anexa III". The annex numeral ends at a word boundary, so "Annex IV" is not read
    // as "Annex I".
    static const QRegularExpression reference(QStringLiteral(
        "\\b(?:(Rules?|Regula|Regulile)\\s+(\\d{1,2})|(Annex|Anexa)\\s+(IV|I{1,3})\\b)"));
    QStringList names;
    for (const QRegularExpressionMatch &match : reference.globalMatch(r1)) {
        const QString name = match.capturedLength(2) > 0
                                 ? QStringLiteral("Rule %1").arg(match.captured(2).toInt())
                                 : QStringLiteral("Annex %1").arg(match.captured(4));
        if (!names.contains(name))
            names << name;
    }
    return names;
}

const QStringList &all()
{
    static const QStringList names = [] {
        QStringList list;
        for (int rule = 1; rule <= 38; ++rule)
            list << QStringLiteral("Rule %1").arg(rule);
        for (const char *annex : {"I", "II", "III", "IV"})
            list << QStringLiteral("Annex %1").arg(QLatin1String(annex));
        return list;
    }();
    return names;
}

} // namespace rule_references
