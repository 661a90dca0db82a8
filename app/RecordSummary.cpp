/*
 * Turns stored answers into the Romanian sentences and short lists shown to the learner. The
 * wording is layered: a history sentence takes its counts from the times form, which hands counts
 * above two to the general count-and-noun form. Ranking missed rules first reduces each answer's
 * rule text to one name, so that different texts naming the same rule first are counted together.
 * Nothing is kept between calls.
 */
#include "RecordSummary.h"

#include "../data/Table.h"
#include "../regulations/RuleReferences.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace record_summary {
namespace {

// Romanian joins a count to its plural noun with "de" from 20 on ("20 de ori"), but not
// when the count's last two digits are 01 to 19 ("101 ori", "115 ori").
bool takesDe(int count)
{
    // 120 leaves 20 and 100 leaves 0, so both take "de"; 119 leaves 19 and does not. Counts below
    // 20, zero included, fail the first test.
    const int lastTwo = std::abs(count) % 100;
    return std::abs(count) >= 20 && (lastTwo == 0 || lastTwo >= 20);
}

} // namespace

QString countText(int count, const QString &one, const QString &many)
{
    if (count == 1)
        return u"1 "_s + one;
    return QString::number(count) + (takesDe(count) ? u" de "_s : u" "_s) + many;
}

QString timesText(int count)
{
    if (count == 1)
        return u"o dată"_s;
    if (count == 2)
        return u"de două ori"_s;
    return u"de "_s + countText(count, u"dată"_s, u"ori"_s);
}

QString historyText(const AnswerRecord::History &history)
{
    const int answers = history.answers, right = history.right;
    if (answers <= 0)
        return {};
    QString verdict;
    // A single answer is settled first, since one right out of one would also match the "de
    // fiecare dată" branch below.
    if (answers == 1)
        verdict = right > 0 ? u"corect"_s : u"greșit"_s;
    else if (right <= 0)
        verdict = u"niciodată corect"_s;
    else if (right >= answers)
        verdict = u"corect de fiecare dată"_s;
    else
        verdict = u"corect "_s + timesText(right);
    return u"Ați răspuns %1, %2."_s.arg(timesText(answers), verdict);
}

QString historyOf(const AnswerRecord &record, const Table &questions)
{
    const int number = questions.fieldIndex(u"Nr_Intreb"_s);
    if (number < 0 || !questions.hasCurrentRow())
        return {};
    return historyText(record.history(questions.value(number)));
}

QString ruleName(const QString &r1)
{
    const QStringList named = rule_references::named(r1);
    if (named.isEmpty())
        return r1.simplified();
    QString name = named.first(); // "Rule 14", "Annex I"
    return name.replace(u"Rule "_s, u"Regula "_s).replace(u"Annex "_s, u"Anexa "_s);
}

QList<RuleMisses> mostMissedRules(const QList<AnswerRecord::Answer> &answers, int count)
{
    QList<RuleMisses> rules; // in the order of their last miss
    // Maps a rule to its index in the list, which holds only while rules are appended; the sort
    // below makes it stale.
    QHash<QString, qsizetype> at;
    for (const AnswerRecord::Answer &answer : answers) {
        if (answer.right)
            continue;
        const QString rule = ruleName(answer.rule);
        if (rule.isEmpty())
            continue;
        const auto found = at.constFind(rule);
        if (found == at.cend()) {
            at.insert(rule, rules.size());
            rules.append({rule, 1});
        } else {
            ++rules[*found].wrong;
        }
    }
    // Stability keeps the order of last miss among equal counts: misses A, B, B, A, C give A 2, B
    // 2, C 1.
    std::stable_sort(rules.begin(), rules.end(),
                     [](const RuleMisses &a, const RuleMisses &b) { return a.wrong > b.wrong; });
    return rules.mid(0, count);
}

QString testDateText(const QString &test)
{
    const QDateTime started = QDateTime::fromString(test, Qt::ISODate);
    // Text that does not parse as an ISO date is shown unchanged.
    return started.isValid() ? started.toString(u"dd.MM.yyyy HH:mm"_s) : test;
}

} // namespace record_summary
