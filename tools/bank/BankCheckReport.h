#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

// What the bank checker found in a bank file: every violation of what the program needs
// of its bank, and a few counts for the summary.
struct BankCheckReport
{
    struct Violation
    {
        std::optional<int> number; // the question it concerns, if one
        QString text;
    };

    QList<Violation> violations;
    int questions = 0;
    std::array<int, 3> letters{}; // right answers A, B, C
    // Of the questions with a right letter: those whose right variant is strictly the
    // longest or strictly the shortest of the three texts. Far above a third for the
    // longest, a candidate scores by picking the longest answer without knowing a rule.
    int judged = 0, longestRight = 0, shortestRight = 0;
    int explained = 0;                       // questions with an explanation in R3
    int references = 0, referencesFound = 0; // named in R1; found in the Regulations' text
    int pictures = 0;
    int headers = 0;                      // pictures behind the picture header
    int sounds = 0;                       // questions with a sound in Sunet
    int firstNumber = 0, lastNumber = -1; // the range whose numbers were checked
    QString rangeNote;                    // how that range was chosen
    // Read from the bank's source when the check is given it: how many side views are
    // drawn from a bearing in degrees (aspect=045), of how many side views.
    std::optional<int> bearingViews;
    int sideViews = 0;
    // Whether the bank keeps the learner's record of answers, and how many it holds.
    bool recordKept = false;
    int recordedAnswers = 0;
    QString recordMissing; // the record's columns Rezultate lacks
    // The fingerprints of earlier banks' questions the bank carries, and how many of its
    // own questions are as one of them.
    int earlierPrints = 0, asEarlier = 0;

    bool passed() const { return violations.isEmpty(); }
    // The violations, one a line, then the summary.
    QString report(const QString &fileName) const;
};
