#pragma once

#include "BoundField.h"
#include "ExplanationLayout.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QShortcut;
class QStackedWidget;
class RuleTextView;

// The "why" of a question, read-only: the rule it tests (R1) and its topic (R2) on the
// head line, its explanation (R3) in the body, then a line of the learner's history with the
// question; wrapped, and scrolled when the panel is too small. Bound to a data source, it
// shows that source's current row while revealed and follows it; concealed, it is hidden
// and empty. Its letters are as large as the screen asks (setLargestPixelSize) and shrink,
// down to smallestPixelSize, until everything fits.
//
// Its room is its rectangle, or a shape a screen gives it (setShape): the panel is then
// masked to that shape and puts its head where the body keeps the most lines.
//
// "Textul regulii" shows, in the explanation's place, the text of the rules R1 names with
// the named paragraphs marked; pressed again, or Escape, brings the explanation back.
//
// The panel never takes the keyboard focus (its button does). To a screen reader it is a
// notification named with all it shows: revealing it, or opening the rule's text, makes the
// reader say it without the focus moving.
class ExplanationPanel : public QWidget
{
public:
    explicit ExplanationPanel(QWidget *parent = nullptr);

    void bind(DataSource &source);
    // Says which text the rule's text is (the edition's words).
    void setRuleTextHeading(const QString &heading);

    // Shows the current row's rule, topic and explanation and has a screen reader say
    // them after `spoken`. A source without a current row leaves the panel concealed.
    void reveal(const QString &spoken);
    void conceal();
    bool revealed() const { return m_revealed; }

    // One line of plain text below the explanation while the panel is revealed; empty text
    // hides the line; conceal() clears it.
    void setHistory(const QString &text);

    void showRuleText();
    void showExplanation();
    bool ruleTextShown() const;
    QPushButton *ruleTextButton() const { return m_ruleButton; }
    // Presses the button wherever the focus is, and leaves it there.
    static QKeySequence ruleTextShortcut();

    static constexpr int smallestPixelSize = explanation_layout::smallestPixelSize;
    static constexpr int defaultPixelSize = explanation_layout::largestPixelSize;
    void setLargestPixelSize(int pixelSize);
    int pixelSize() const { return m_pixelSize; }

    // Takes the shape (in the parent's coordinates) as its room, the head at `preferred`
    // while everything shows whole there.
    void setShape(const explanation_layout::Shape &shape, explanation_layout::HeadAt preferred);
    // The room it covers, in its own coordinates, and where its parts are.
    QRegion occupied() const { return m_shape.region(); }
    const explanation_layout::Parts &parts() const { return m_parts; }

    // What the panel shows now, for the tests.
    QString ruleLine() const;
    QString explanation() const;
    QString history() const;
    QScrollArea *explanationView() const { return m_explanationView; }
    RuleTextView *ruleTextView() const { return m_ruleView; }

    static const QString accessibleBaseName;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showRow();
    void setRuleLine(const QString &text);
    void fitText();
    void applyPixelSize(int pixelSize);
    void announce(const QString &name, const QString &description);
    void backToExplanation();
    QString explanationSpoken() const;

    BoundField m_rule, m_topic, m_explanation;
    QLabel *m_ruleLine, *m_body, *m_history;
    QPushButton *m_ruleButton;
    QStackedWidget *m_pages;
    QScrollArea *m_explanationView;
    RuleTextView *m_ruleView;
    QShortcut *m_escape;
    QString m_spoken;
    bool m_revealed = false;
    bool m_shaped = false; // else its room is its rectangle
    explanation_layout::Shape m_shape;
    explanation_layout::HeadAt m_preferred = explanation_layout::HeadAt::Top;
    explanation_layout::Parts m_parts;
    int m_largestPixelSize = defaultPixelSize;
    int m_pixelSize = defaultPixelSize;
};
