#pragma once

#include <QString>
#include <QStringList>

// The rules and annexes a question's R1 names ("Rule 10(j), Rule 18(a)", "Regula 36",
// "Anexa IV §1"), in the English form of both banks: "Rule 10", "Rule 18", "Annex IV".
// The bank checker counts them to tell which rules a test can ask.
namespace rule_references {

QStringList named(const QString &r1);

// Every rule and annex of the regulations, in their order: Rule 1 to Rule 38, then
// Annex I to Annex IV.
const QStringList &all();

} // namespace rule_references
