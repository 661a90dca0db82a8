// colreg-bank: builds, checks and dumps the question bank files of the trainer.

#include "../data/DataError.h"
#include "BankBuilder.h"
#include "BankChecker.h"
#include "BankDumper.h"
#include "BankSource.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

const char usage[] =
    "Usage:\n"
    "  colreg-bank build SOURCE_DIR OUT.mdb\n"
    "      Reads the *.txt bank sources of SOURCE_DIR and writes the bank file OUT.mdb,\n"
    "      drawing the described pictures. OUT.mdb appears only when it is complete.\n"
    "  colreg-bank check FILE.mdb [--edition ro|en]\n"
    "      Reports every fault of the bank file; exit status 1 when there is one.\n"
    "      With --edition the edition's draw range is checked (ro 0-200, en 0-273),\n"
    "      without it the numbers from 0 to the highest one found. Prints how often the\n"
    "      right variant is the longest and the shortest; with --edition a fault when\n"
    "      above 36 % or below 25 %, and for each rule or annex no question in the\n"
    "      draw range asks. A question without an explanation (R3) is a fault.\n"
    "  colreg-bank dump FILE.mdb OUT_DIR\n"
    "      Writes the bank back as OUT_DIR/bank.txt and OUT_DIR/pictures/NNN.bmp.\n";

constexpr int usageError = 2;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int failUsage(const QString &text)
{
    err() << text << "\n\n" << usage;
    return usageError;
}

int build(const QStringList &args)
{
    if (args.size() != 2)
        return failUsage(QStringLiteral("build takes a source folder and a bank file."));
    const QList<BankQuestion> questions = bank_source::readBankFolder(args[0]);
    bank_builder::build(questions, args[1]);
    out() << QStringLiteral("Wrote %1: %2 questions from %3.\n")
                 .arg(args[1])
                 .arg(questions.size())
                 .arg(args[0]);
    return 0;
}

int check(QStringList args)
{
    std::optional<bank_checker::Range> range;
    const qsizetype option = args.indexOf(QStringLiteral("--edition"));
    if (option >= 0) {
        if (option + 1 >= args.size())
            return failUsage(QStringLiteral("--edition needs ro or en."));
        range = bank_checker::editionRange(args[option + 1]);
        if (!range)
            return failUsage(QStringLiteral("Unknown edition \"%1\".").arg(args[option + 1]));
        args.remove(option, 2);
    }
    if (args.size() != 1)
        return failUsage(QStringLiteral("check takes one bank file."));
    const BankCheck result = bank_checker::check(args[0], range);
    out() << result.report(QFileInfo(args[0]).fileName());
    return result.passed() ? 0 : 1;
}

int dump(const QStringList &args)
{
    if (args.size() != 2)
        return failUsage(QStringLiteral("dump takes a bank file and a folder."));
    const int count = bank_dumper::dump(args[0], args[1]);
    out() << QStringLiteral("Wrote %1 questions into %2.\n").arg(count).arg(args[1]);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The pictures are painted into images without fonts, which needs no GUI
    // application and no display: the build runs where there is no screen.
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args[0] == u"--help" || args[0] == u"-h") {
        (args.isEmpty() ? err() : out()) << usage;
        return args.isEmpty() ? usageError : 0;
    }
    const QString command = args.takeFirst();
    try {
        if (command == u"build")
            return build(args);
        if (command == u"check")
            return check(args);
        if (command == u"dump")
            return dump(args);
        return failUsage(QStringLiteral("Unknown command \"%1\".").arg(command));
    } catch (const DataError &e) {
        err() << "colreg-bank " << command << ": " << e.text() << '\n';
        return 1;
    }
}
