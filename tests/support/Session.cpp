/*
 * Runs a trainer against a temporary program folder: the bank is prepared first, then the trainer
 * is built on it and its main screen shown.
 */
#include "Session.h"

#include "Fixtures.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "ui/Screens.h"

Session::Session(const Edition &edition, const std::function<void(const QString &)> &prepare)
    : m_edition(edition)
{
    if (prepare)
        prepare(bankPath());
    restart();
}

Session::~Session() = default;

void Session::restart()
{
    // The old trainer must be gone before the new one is built; assignment alone would let both
    // exist on the same folder for a while.
    trainer.reset();
    trainer = std::make_unique<Trainer>(m_edition, folder());
    screens::show(trainer->frmMain);
}

QString Session::bankPath() const
{
    // Takes the file name as the text before the first semicolon.
    return folder() + m_edition.connectionTail.section(u';', 0, 0);
}

std::function<void(const QString &)> fullBank(int questions)
{
    return [questions](const QString &path) { fixtures::writeNumberedBank(path, 0, questions - 1); };
}
