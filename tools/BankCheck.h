#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

// What the bank checker found in a bank file: every violation of what the program needs
// of its bank, and a few counts for the summary.
struct BankCheck
{
    struct Violation
    {
        std::optional<int> number; // the question it concerns, if one
        QString text;
    };

    QList<Violation> violations;
    int questions = 0;
    std::array<int, 3> letters{}; // right answers A, B, C
    int pictures = 0;
    int headers = 0;                      // pictures behind the picture header
    int firstNumber = 0, lastNumber = -1; // the range whose numbers were checked
    QString rangeNote;                    // how that range was chosen

    bool passed() const { return violations.isEmpty(); }
    // The violations, one a line, then the summary.
    QString report(const QString &fileName) const;
};
