#include "RuleReferences.h"

#include <QRegularExpression>

namespace rule_references {

QString Reference::part() const
{
    return section > 0 ? QStringLiteral("%1 §%2").arg(rule).arg(section) : rule;
}

QList<Reference> parse(const QString &r1)
{
    // "Rule 7", "Rules 11" (of "Rules 11–18"), "Regula 7", "Regulile 11"; "Annex III",
    // "Anexa III §2"; then the paragraph's labels, "(a)(ii)". The numbers end where their
    // digits do ("Rule 125" is no rule) and the annex numeral at a word boundary, so
    // "Annex IV" is not read as "Annex I".
    static const QRegularExpression reference(QStringLiteral(
        "\\b(?:(?:Rules?|Regula|Regulile)\\s+(\\d{1,2})(?!\\d)|(?:Annex|Anexa)\\s+(IV|I{1,3})\\b"
        "(?:\\s*§\\s*(\\d{1,2}))?)((?:\\([a-z]{1,4}\\))*)"));
    QList<Reference> references;
    for (const QRegularExpressionMatch &match : reference.globalMatch(r1)) {
        Reference found;
        found.written = match.captured(0);
        found.rule = match.capturedLength(1) > 0
                         ? QStringLiteral("Rule %1").arg(match.captured(1).toInt())
                         : QStringLiteral("Annex %1").arg(match.captured(2));
        found.section = match.captured(3).toInt();
        found.paragraph = match.captured(4);
        references << found;
    }
    return references;
}

QStringList named(const QString &r1)
{
    QStringList names;
    for (const Reference &reference : parse(r1))
        if (!names.contains(reference.rule))
            names << reference.rule;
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
