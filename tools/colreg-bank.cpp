// colreg-bank: builds, checks, dumps and merges the question bank files of the trainer;
// draws its pictures and synthesises its sounds for their authors.

#include "../data/DataError.h"
#include "../data/PictureValue.h"
#include "bank/BankBuilder.h"
#include "bank/BankChecker.h"
#include "bank/BankDumper.h"
#include "bank/BankFile.h"
#include "bank/BankFingerprint.h"
#include "bank/BankMerge.h"
#include "bank/BankSource.h"
#include "pictures/PictureDescription.h"
#include "pictures/PictureRenderer.h"
#include "sounds/SoundDescription.h"
#include "sounds/SoundSynthesiser.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

namespace {

const char usage[] =
    "Usage:\n"
    "  colreg-bank build SOURCE_DIR OUT.mdb [--earlier LIST]\n"
    "      Reads the *.txt bank sources of SOURCE_DIR and writes the bank file OUT.mdb,\n"
    "      drawing the described pictures. OUT.mdb appears only when it is complete.\n"
    "      LIST holds the fingerprints of the questions of the banks shipped before\n"
    "      (banks/earlier/), which the bank keeps for merges.\n"
    "  colreg-bank check FILE.mdb [--edition ro|en] [--source SOURCE_DIR]\n"
    "      Reports every fault of the bank file; exit status 1 when there is one.\n"
    "      With --edition the edition's draw range is checked (ro 0-200, en 0-273),\n"
    "      without it the numbers from 0 to the highest one found. Prints how often the\n"
    "      right variant is the longest and the shortest; with --edition a fault when\n"
    "      above 36 % or below 25 %, and for each rule or annex no question in the\n"
    "      draw range asks. A question without an explanation (R3) is a fault.\n"
    "      With --source it also reads the bank's sources and prints how many side\n"
    "      views are drawn from a bearing in degrees.\n"
    "  colreg-bank dump FILE.mdb OUT_DIR\n"
    "      Writes the bank back as OUT_DIR/bank.txt and OUT_DIR/pictures/NNN.bmp.\n"
    "  colreg-bank draw OUT.png 'DESCRIPTION' ['DESCRIPTION' ...]\n"
    "      Draws one picture description into OUT.png (or a BMP when OUT ends in .bmp,\n"
    "      the bytes a bank would store); with several, a contact sheet of them.\n"
    "  colreg-bank sound OUT.wav 'DESCRIPTION'\n"
    "      Synthesises one sound description into OUT.wav, the bytes a bank would store.\n"
    "  colreg-bank merge COPY.mdb SHIPPED.mdb\n"
    "      Brings the questions of SHIPPED.mdb into COPY.mdb (a learner's copy, a\n"
    "      teacher's edited bank): questions never changed take the shipped version,\n"
    "      changed ones stay and are listed, new ones arrive; the record of answers,\n"
    "      the learners and a test left in the sheet stay. COPY.mdb is replaced only\n"
    "      when the merge is complete and kept beside it as COPY.mdb.backup-<date>-<time>.\n"
    "      Exit status 0 when merged, 3 when COPY.mdb held everything already (it is left\n"
    "      untouched), 1 when COPY.mdb is damaged (refused, and left as it is).\n"
    "  colreg-bank fingerprints FILE.mdb\n"
    "      Prints the fingerprint of every question: \"NUMBER FINGERPRINT\" a line.\n";

// Kept apart from 1, which main returns for a DataError and check for a bank with faults, so a
// script can tell a mistyped command from bad data.
constexpr int usageError = 2;
constexpr int nothingToMerge = 3;

// The stream is made on first use and shared by the commands. Its text is buffered until the
// stream is destroyed at normal exit, so output still in the buffer is lost if the process aborts.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    // Buffered separately from out(), so lines of the two streams need not reach a terminal in the
    // order they were written.
    static QTextStream stream(stderr);
    return stream;
}

// Returns the exit status instead of throwing, so a command must write "return failUsage(...)" to
// stop there.
int failUsage(const QString &text)
{
    err() << text << "\n\n" << usage;
    return usageError;
}

int build(QStringList args)
{
    QList<std::pair<qint64, QString>> earlier;
    // The option may stand anywhere among the arguments. It is taken out together with its value,
    // so that what remains can be counted and read by position: "SRC OUT.mdb --earlier LIST"
    // shrinks from four arguments to two.
    const qsizetype option = args.indexOf(QStringLiteral("--earlier"));
    if (option >= 0) {
        // Guards the read of args[option + 1]: with "SRC OUT.mdb --earlier" the option is at index
        // 2 of 3 arguments, and 2 + 1 is already past the end.
        if (option + 1 >= args.size())
            return failUsage(QStringLiteral("--earlier needs a list of fingerprints."));
        earlier = bank_fingerprint::readList(args[option + 1]);
        args.remove(option, 2);
    }
    // Only the first --earlier was removed, so a repeated one is still counted here and refused.
    if (args.size() != 2)
        return failUsage(QStringLiteral("build takes a source folder and a bank file."));
    // Faults in the sources throw from here, before the builder is called with the output path.
    const QList<BankQuestion> questions = bank_source::readBankFolder(args[0]);
    bank_builder::build(questions, args[1], earlier);
    out() << QStringLiteral("Wrote %1: %2 questions from %3.\n")
                 .arg(args[1])
                 .arg(questions.size())
                 .arg(args[0]);
    return 0;
}

int check(QStringList args)
{
    // Stays empty without --edition; that emptiness later selects the narrower scope of the check
    // as well.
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
    std::optional<QString> source;
    // Searched only after --edition and its value are gone, so the index fits the shortened list.
    // In "--edition --source DIR" the word "--source" has been taken as the edition's name by
    // then.
    const qsizetype sourceOption = args.indexOf(QStringLiteral("--source"));
    if (sourceOption >= 0) {
        if (sourceOption + 1 >= args.size() || args[sourceOption + 1].isEmpty())
            return failUsage(QStringLiteral("--source needs the bank's source folder."));
        source = args[sourceOption + 1];
        args.remove(sourceOption, 2);
    }
    if (args.size() != 1)
        return failUsage(QStringLiteral("check takes one bank file."));
    // An edition's bank is the one learners get: it is judged as teaching, too.
    BankCheckReport result = bank_checker::check(
        args[0], range, range ? bank_checker::Scope::Teaching : bank_checker::Scope::ProgramNeeds);
    // Adds to the same result, so it must run before the report is printed and the verdict is
    // read.
    if (source)
        bank_checker::countBearings(*source, result);
    out() << result.report(QFileInfo(args[0]).fileName());
    // A faulty bank is an ordinary result here, not an exception: the report goes to standard
    // output and the status is 1.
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

void writeFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile collects the bytes in a temporary file and puts it in place only at commit(). When
    // open, write or commit fails, the chain stops, the temporary file is dropped and an earlier
    // file at this path keeps its contents.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw DataError(QStringLiteral("could not write %1: %2").arg(path, file.errorString()));
}

int merge(const QStringList &args)
{
    if (args.size() != 2)
        return failUsage(
            QStringLiteral("merge takes the bank to merge into and the shipped bank."));
    const bank_merge::Report report = bank_merge::merge(args[0], args[1]);
    out() << report.text();
    // An untouched bank gets a status of its own, so a caller can tell it from a merge without
    // reading the text. A refused bank arrives as a DataError and ends in main.
    return report.rewritten ? 0 : nothingToMerge;
}

int fingerprints(const QStringList &args)
{
    if (args.size() != 1)
        return failUsage(QStringLiteral("fingerprints takes one bank file."));
    const BankFile bank(args[0], BankFile::Mode::ReadOnly);
    for (const auto &[number, print] : bank_fingerprint::ofBank(bank))
        out() << number << ' ' << print << '\n';
    return 0;
}

// Several pictures side by side in rows, a few pixels apart.
QImage contactSheet(const QList<QImage> &pictures)
{
    // The gap also runs round the outer edge of the sheet, not only between pictures.
    constexpr int gap = 6, perRow = 6;
    // The first picture sets the size of each cell, so a larger one would overlap its neighbours.
    // The list must not be empty; draw() ensures this by asking for at least one description.
    const QSize size = pictures.first().size();
    const int columns = std::min<int>(perRow, pictures.size());
    // Rounds up, so a part-filled last row gets its space: 7 pictures give (7 + 5) / 6 = 2 rows.
    const int rows = int((pictures.size() + perRow - 1) / perRow);
    // One leading gap, then a picture and a gap for each column: three columns of pictures 174
    // wide make 6 + 3 * 180 = 546.
    QImage sheet(gap + columns * (size.width() + gap), gap + rows * (size.height() + gap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(0x50, 0x50, 0x50));
    QPainter painter(&sheet);
    for (int i = 0; i < pictures.size(); ++i) {
        // The index counts along the rows: i = 7 falls in column 1 of row 1, which for pictures of
        // 174 by 464 is the point (186, 476).
        const QPoint at(gap + (i % perRow) * (size.width() + gap),
                        gap + (i / perRow) * (size.height() + gap));
        painter.drawImage(at, pictures[i]);
    }
    return sheet;
}

int draw(const QStringList &args)
{
    if (args.size() < 2)
        return failUsage(QStringLiteral("draw takes an output file and one or more pictures."));
    // All descriptions are parsed before the first is drawn, so a mistake in the last one costs no
    // rendering and leaves the output file alone.
    QList<PictureDescription> descriptions;
    for (int i = 1; i < args.size(); ++i) {
        try {
            descriptions << PictureDescription::parse(args[i]);
        } catch (const DescriptionError &e) {
            // Turned into the DataError that main reports. Since args[0] is the output path, i is
            // already the picture's position counted from 1.
            throw DataError(QStringLiteral("picture %1: %2").arg(i).arg(e.text()));
        }
    }
    const QString &path = args[0];
    const bool bmp = path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive);
    QByteArray bytes;
    // Only a single picture takes the bank's own BMP encoder. A contact sheet named .bmp goes
    // through QImage::save below, in the sheet's full colour.
    if (descriptions.size() == 1 && bmp) {
        bytes = picture_value::encodeBmp(PictureRenderer::render(descriptions.first()));
    } else {
        QList<QImage> pictures;
        for (const PictureDescription &d : std::as_const(descriptions))
            pictures << PictureRenderer::render(d);
        const QImage image = pictures.size() == 1 ? pictures.first() : contactSheet(pictures);
        // Encoding goes to memory first, so a failed encoding throws before the output file is
        // opened.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, bmp ? "BMP" : "PNG"))
            throw DataError(QStringLiteral("could not encode the picture for %1").arg(path));
    }
    writeFile(path, bytes);
    out() << QStringLiteral("Wrote %1: %2 picture(s).\n").arg(path).arg(descriptions.size());
    return 0;
}

int sound(const QStringList &args)
{
    if (args.size() != 2)
        return failUsage(QStringLiteral("sound takes an output file and one sound."));
    SoundDescription description;
    try {
        // A faulty description throws before any sound is made or file written, and is passed on
        // as a DataError for main to report.
        description = SoundDescription::parse(args[1]);
    } catch (const SoundError &e) {
        throw DataError(QStringLiteral("sound: %1").arg(e.text()));
    }
    writeFile(args[0], sound_synthesiser::wav(description));
    out() << QStringLiteral("Wrote %1: %2 s.\n").arg(args[0]).arg(description.length, 0, 'f', 1);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The pictures are painted into images without fonts, which needs no GUI
    // application and no display: the build runs where there is no screen.
    QCoreApplication app(argc, argv);
    // Drops the program's own name, so the command comes first.
    QStringList args = app.arguments().mid(1);
    // Being called with nothing is an error, with the usage on the error stream and status 2;
    // asking for help is not, so it prints to standard output and returns 0. The empty test must
    // come first, as args[0] needs an element.
    if (args.isEmpty() || args[0] == u"--help" || args[0] == u"-h") {
        (args.isEmpty() ? err() : out()) << usage;
        return args.isEmpty() ? usageError : 0;
    }
    const QString command = args.takeFirst();
    // The commands do not catch DataError from the bank code themselves, so this is where it
    // becomes a message and status 1. Work inside a command must therefore be left in a state that
    // an exception can unwind.
    try {
        if (command == u"build")
            return build(args);
        if (command == u"check")
            return check(args);
        if (command == u"dump")
            return dump(args);
        if (command == u"draw")
            return draw(args);
        if (command == u"sound")
            return sound(args);
        if (command == u"merge")
            return merge(args);
        if (command == u"fingerprints")
            return fingerprints(args);
        return failUsage(QStringLiteral("Unknown command \"%1\".").arg(command));
    } catch (const DataError &e) {
        err() << "colreg-bank " << command << ": " << e.text() << '\n';
        return 1;
    }
}
