#pragma once

#include "../data/AnswerRecord.h"

#include <QList>
#include <QString>

class Table;

// What the screens tell the learner of his record, in Romanian in both editions: number
// forms, a question's history, the rules he misses most, the date of a test.
namespace record_summary {

// "1 greșeală", "7 greșeli", "20 de greșeli", "101 greșeli": a count with its noun, the
// plural joined by "de" from 20 on, except after a last two digits of 01 to 19.
QString countText(int count, const QString &one, const QString &many);

// How many times: "o dată", "de două ori", "de 3 ori", "de 20 de ori".
QString timesText(int count);

// "Ați răspuns de 3 ori, corect o dată." and its other forms; empty when never answered.
QString historyText(const AnswerRecord::History &history);

// The history of the question in the current row of `questions` (the bank or the test
// sheet, both with Nr_Intreb); empty when the row has no number or the bank keeps no record.
QString historyOf(const AnswerRecord &record, const Table &questions);

// The rule or annex an R1 names first, the deciding one, as "Regula 14" or "Anexa I",
// whatever the bank's language; another text as it is, simplified.
QString ruleName(const QString &r1);

struct RuleMisses
{
    QString rule;
    int wrong = 0;
};
// The `count` rules with the most wrong answers among `answers` (the most recent first);
// of two with as many, the one missed last comes first.
QList<RuleMisses> mostMissedRules(const QList<AnswerRecord::Answer> &answers, int count);

// A test's "Start" as the learner reads it: "16.12.2026 14:03".
QString testDateText(const QString &test);

} // namespace record_summary
