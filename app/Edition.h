#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

// What a main menu entry does when chosen.
enum class MenuCommand {
    OpenSubmenu,
    Separator,
    EndProgram,
    ShowLearning,
    ShowTest,
    ShowInstructions,
    HideInstructions,
};

struct MenuEntry
{
    QString item;    // the entry's object name
    QString caption; // exactly as shown, with its spaces
    MenuCommand command;
    std::vector<MenuEntry> submenu;
};

// A label's place and text size on a screen laid out at 96 pixels per inch.
struct LabelLayout
{
    QPoint position;
    int pixelSize;
};

// Every difference between the Romanian and the English program, held as data, in the
// order of the list of differences. edition_ro.cpp and edition_en.cpp define the two
// values; each program links one of them; no other file asks which edition it is.
struct Edition
{
    // Program and database
    QString programName;                // the program file and its title
    QString connectionTail;             // the database file name and the options after it
    bool opensConnectionExplicitly;     // else the first table opens the connection
    int drawRange;                      // numbers 0 .. drawRange-1 are drawn

    // Welcome screen
    QString welcomeCaption;
    QString welcomeTextResource;
    QRect welcomeImage, welcomeMemo, welcomeOk;

    // Main menu
    QString menuCaption;
    std::vector<MenuEntry> menuTree;
    bool menuClosesAfterCommand;
    bool menuPictureStretched;
    QRect menuImage, menuMemo;

    // Learning browser
    QString browserCaption;
    QString browserHeading;
    bool browserHasBottomLabel;         // the English "A" label along the bottom edge
    bool browserLetterBoxShownAtStart;
    bool browserTerminatHidesFirst;
    struct BrowserLayout
    {
        QRect heading;
        LabelLayout questionLabel, variantsLabel;
        QString labelAName; // the object name of the "a)" label
        LabelLayout labelA, labelB, labelC;
        int headingSize, memoSize;
        QRect question, variantA, variantB, variantC, picture;
        QRect verify, letterBox, first, previous, next, last, back, end;
    } browser;

    // Test screen
    QString testCaption;
    QString testTitle;
    QString questionsLeftLabel;
    QString minutesPanelAtStart;
    QString greeting;
    bool clockRefreshedAtStart;
    QColor variantColour;

    // The explanation panel of both screens
    QString ruleTextHeading; // above the text of the rule ("Textul regulii")
};

extern const Edition edition_ro;
extern const Edition edition_en;
