#pragma once

#include "RegulationsText.h"

#include <QList>
#include <QStringList>

// What a question's R1 names, found in the text of the Regulations: the rules and annex
// sections to show, each with the paragraphs R1 names in it.
namespace regulations {

struct Passage
{
    const Part *part = nullptr;
    QStringList paragraphs; // the paragraphs to mark, "(a)", "(a)(ii)"; none: the whole part
};

struct RuleTexts
{
    QList<Passage> passages; // in R1's order, each part once
    QStringList unresolved;  // the references, as R1 writes them, that find no text

    bool isEmpty() const { return passages.isEmpty(); }
};

// "Regula 35(h)" finds Rule 35 with (h) marked; "Anexa IV §1(c)" section 1 of Annex IV
// with (c) marked; "Annex II" every section of Annex II. A paragraph the part lacks, or a
// rule or section the text lacks, is unresolved.
RuleTexts find(const RegulationsText &text, const QString &r1);

// Whether a line belongs to one of the paragraphs (or to a subparagraph of one).
bool isMarked(const Line &line, const QStringList &paragraphs);

} // namespace regulations
