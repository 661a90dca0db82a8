/*
 * Words the checker's findings as plain text, violations first and the summary after them. It only
 * formats the figures already in the report and judges nothing itself.
 */
#include "BankCheckReport.h"

namespace {

QString share(int part, int whole)
{
    const double percent = whole > 0 ? 100.0 * part / whole : 0;
    return QStringLiteral("%1 (%2 %)").arg(part).arg(percent, 0, 'f', 1);
}

// The side views of the source drawn from a bearing in degrees, when the source was read.
void addBearingFigures(const BankCheckReport &r, QStringList &lines)
{
    if (r.bearingViews)
        lines << QStringLiteral("Side views from a bearing in degrees (source): %1 of %2.")
                     .arg(*r.bearingViews)
                     .arg(r.sideViews);
}

} // namespace

QString BankCheckReport::report(const QString &fileName) const
{
    QStringList lines;
    // A violation without a number concerns the bank as a whole and is printed without a question
    // in front.
    for (const Violation &v : violations)
        lines << (v.number ? QStringLiteral("question %1: %2").arg(*v.number).arg(v.text) : v.text);
    // Only questions with a valid letter are in these counts, so the sum can be below the number
    // of questions. The three shares are of this sum.
    const int answered = letters[0] + letters[1] + letters[2];
    lines << QStringLiteral("%1: %2 questions; numbers %3 to %4 checked (%5).")
                 .arg(fileName)
                 .arg(questions)
                 .arg(firstNumber)
                 .arg(lastNumber)
                 .arg(rangeNote);
    lines << QStringLiteral("Right answers: A %1, B %2, C %3.")
                 .arg(share(letters[0], answered), share(letters[1], answered),
                      share(letters[2], answered));
    // The shares are of the judged questions, not of all of them: a row whose Rb is unusable has
    // no right variant to measure.
    lines << QStringLiteral("Right variant strictly the longest: %1; strictly the shortest: %2.")
                 .arg(share(longestRight, judged), share(shortestRight, judged));
    lines << QStringLiteral("Explanations (R3): %1 of %2.").arg(explained).arg(questions);
    lines << QStringLiteral("Rule references (R1): %1 of %2 found in the text of the "
                            "Regulations.")
                 .arg(referencesFound)
                 .arg(references);
    lines << QStringLiteral("Pictures: %1 (%2 behind the picture header).")
                 .arg(pictures)
                 .arg(headers);
    lines << QStringLiteral("Sounds: %1.").arg(sounds);
    // Adds no line when the source was not read.
    addBearingFigures(*this, lines);
    lines << (recordKept ? QStringLiteral("Record of answers (Rezultate): kept, %1 answer(s).")
                               .arg(recordedAnswers)
                         : QStringLiteral("Record of answers (Rezultate): not kept, no column %1.")
                               .arg(recordMissing));
    lines << QStringLiteral("Earlier banks: %1 fingerprint(s); %2 of %3 questions as one of them.")
                 .arg(earlierPrints)
                 .arg(asEarlier)
                 .arg(questions);
    lines << (violations.isEmpty() ? QStringLiteral("No violations.")
                                   : QStringLiteral("%1 violation(s).").arg(violations.size()));
    // The last line ends with a newline too, so the text can be written out as it is.
    return lines.join(u'\n') + u'\n';
}
