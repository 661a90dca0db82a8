/*
 * Turns the references in a question's R1 into passages: pointers to parts of the Regulations,
 * with the paragraphs to mark. find looks up what the parser yields and hands the hits to add,
 * which merges those of one part; isMarked then tests single lines. The pointers lead into the
 * text passed in, so it must outlive the result.
 */
#include "RuleTexts.h"

#include "RuleReferences.h"

namespace regulations {
namespace {

void add(RuleTexts &found, const Part *part, const QString &paragraph)
{
    for (Passage &passage : found.passages) {
        if (passage.part != part)
            continue;
        // A part already named whole stays whole; named whole now, it becomes whole.
        if (paragraph.isEmpty())
            passage.paragraphs.clear();
        else if (!passage.paragraphs.isEmpty() && !passage.paragraphs.contains(paragraph))
            passage.paragraphs << paragraph;
        return;
    }
    found.passages << Passage{part, paragraph.isEmpty() ? QStringList() : QStringList{paragraph}};
}

} // namespace

RuleTexts find(const RegulationsText &text, const QString &r1)
{
    RuleTexts found;
    for (const rule_references::Reference &reference : rule_references::parse(r1)) {
        const Part *part = text.part(reference.part());
        if (part && (reference.paragraph.isEmpty() || part->hasParagraph(reference.paragraph))) {
            add(found, part, reference.paragraph);
            continue;
        }
        // "Annex II" has no part of its own name, so its sections are added whole. "Annex II(a)"
        // names a paragraph without a section and stays unresolved.
        const QList<const Part *> sections = reference.section == 0 && reference.paragraph.isEmpty()
                                                 ? text.sectionsOf(reference.rule)
                                                 : QList<const Part *>();
        if (sections.isEmpty())
            found.unresolved << reference.written;
        for (const Part *section : sections)
            add(found, section, QString());
    }
    return found;
}

// A prefix test is enough because labels end in ")": "(a)" covers "(a)(ii)", but "(i)" does not
// match "(ii)". An empty list marks nothing.
bool isMarked(const Line &line, const QStringList &paragraphs)
{
    for (const QString &paragraph : paragraphs)
        if (line.paragraph.startsWith(paragraph))
            return true;
    return false;
}

} // namespace regulations
