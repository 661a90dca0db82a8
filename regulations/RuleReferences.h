#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rules, annex sections and paragraphs a question's R1 names ("Rule 10(j), Rule 18(a)",
// "Regula 35(h)", "Anexa IV §1(c)"), read in the English form of both banks: "Rule 35",
// "Annex IV §1", paragraph "(c)". The bank checker counts the rules and annexes and checks
// that each reference finds its text; the screens show those texts.
namespace rule_references {

struct Reference
{
    QString written;   // as R1 has it: "Regula 35(h)"
    QString rule;      // the rule or annex: "Rule 35", "Annex IV"
    int section = 0;   // the annex section, 0 when none is named
    QString paragraph; // the labels from the outside in: "(h)", "(a)(ii)"; empty: all of it

    // The rule or annex section the reference lies in: "Rule 35", "Annex IV §1"; an annex
    // without a section is the annex: "Annex IV".
    QString part() const;
};

// Every reference of R1, in its order. "Rules 11–18" names Rule 11.
QList<Reference> parse(const QString &r1);

// The rules and annexes R1 names, each once, in their order: "Rule 10", "Annex IV".
QStringList named(const QString &r1);

// Every rule and annex of the regulations, in their order: Rule 1 to Rule 38, then
// Annex I to Annex IV.
const QStringList &all();

} // namespace rule_references
