#pragma once

#include <QList>
#include <QString>

#include <stdexcept>

// The text of the Regulations as resources/common/regulations.txt holds it (its head says
// the format): the rules and the annex sections, each a list of lines in their order, each
// line belonging to one paragraph. No widgets: the screens and the bank tool both read it.
namespace regulations {

// One line of a rule or section: the start of a paragraph ("(a) When two ..."), or a line
// of its text without a label (a list item, a table row, the rule's own opening).
struct Line
{
    QString paragraph; // the paragraph it belongs to, "(a)(i)"; empty: the part's own text
    QString label;     // "(i)" on the line that starts the paragraph, else empty
    QString text;      // without the label
    int depth = 0;     // indentation: 0 for "(a)" and for the part's own text, 1 for "(a)(i)"
};

// A rule ("Rule 14") or an annex section ("Annex I §2").
struct Part
{
    QString name;       // "Rule 14", "Annex I §2"
    QString title;      // "Head-on Situation"; may be empty for a section
    QString annex;      // for a section: "Annex I"
    QString annexTitle; // for a section: the annex's title
    QList<Line> lines;

    // Whether a paragraph ("(a)", "(a)(ii)") is there.
    bool hasParagraph(const QString &paragraph) const;
};

// A line of the source that breaks the format.
class FormatError : public std::runtime_error
{
public:
    FormatError(int line, const QString &what);
    int line;
};

class RegulationsText
{
public:
    // Reads a text in the resource's format. Throws FormatError.
    static RegulationsText parse(const QString &source);

    // The text shipped with the programs, read from the resource the first time it is
    // asked for (never at start-up).
    static const RegulationsText &shipped();

    const QList<Part> &parts() const { return m_parts; }
    // The rule or section named so ("Rule 14", "Annex I §2"), or null.
    const Part *part(const QString &name) const;
    // The sections of an annex ("Annex I"), in their order.
    QList<const Part *> sectionsOf(const QString &annex) const;

private:
    QList<Part> m_parts;
};

} // namespace regulations
