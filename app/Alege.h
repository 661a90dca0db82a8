#pragma once

#include "Edition.h"

#include <QMainWindow>

class QLabel;
class QMenu;
class QPlainTextEdit;

// The main menu: a menu bar built from the edition's menu tree, a picture, and the
// operating instructions, hidden until asked for.
class TfrmAlege : public QMainWindow
{
public:
    TfrmAlege(const Edition &edition, QWidget *owner);

    void setScreens(QWidget *learning, QWidget *test);

    void erminat1Click();
    void Invatare1Click();
    void estarecapreciereprocentual1Click();
    void showInstructions();
    void hideInstructions();

    QLabel *Image1;
    QPlainTextEdit *Memo1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildMenu(QMenu *menu, const std::vector<MenuEntry> &entries);
    void addMenuEntry(const MenuEntry &entry);
    void runCommand(MenuCommand command);
    void closeAfterCommand();

    const Edition &m_edition;
    QWidget *m_learning = nullptr;
    QWidget *m_test = nullptr;
};
