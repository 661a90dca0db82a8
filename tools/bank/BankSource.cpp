/*
 * Turns text files of questions into BankQuestion records and writes such records back as text.
 * readBankFolder() hands each file to parseBankFile(), which decodes it line by line for a Reader;
 * the Reader gathers fields in one open record and checks it when the next "==" line or finish()
 * closes it. Faults are collected as "name:line: text" messages, and readBankFolder() throws them
 * together instead of returning questions. formatBankFile() goes the other way; its helpers mirror
 * the reader's rules on spaces and empty lines, so both sides have to change together.
 */
#include "BankSource.h"

#include "../../data/DataError.h"
#include "../pictures/PictureDescription.h"
#include "../sounds/SoundDescription.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>

namespace bank_source {
namespace {

// checkRecord() goes through this list, so a field named here must be present and filled.
// readField() refuses a name in neither list; a new field also has to be copied in closeRecord()
// and written in formatBankFile().
const QStringList requiredFields = {
    QStringLiteral("question"), QStringLiteral("a"),    QStringLiteral("b"),    QStringLiteral("c"),
    QStringLiteral("answer"),   QStringLiteral("rule"), QStringLiteral("topic")};
const QStringList optionalFields = {QStringLiteral("picture"),    QStringLiteral("picture-file"),
                                    QStringLiteral("header"),     QStringLiteral("sound"),
                                    QStringLiteral("sound-file"), QStringLiteral("extra")};

QString at(const QString &name, int line, const QString &text)
{
    return QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(text);
}

QString withoutTrailingSpace(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// A line of a value that ends with a backslash keeps what stands before it, spaces
// included: spaces at the end of a line are otherwise dropped, and empty lines before a
// value's first line skipped. The backslash itself is not part of the text.
const QChar keepMark = u'\\';

// Reads one file, line by line, into records.
class Reader
{
public:
    Reader(const QString &name, QStringList *errors) : m_name(name), m_errors(errors) {}

    void readLine(int number, const QString &line);
    QList<BankQuestion> finish();

private:
    struct Record
    {
        // Stays -1 when the "==" line was faulty; closeRecord() then drops the record without
        // further messages.
        int number = -1;
        int line = 0;
        QHash<QString, QString> values;
        QHash<QString, int> lines; // where each field starts
        QString current;           // the field a continuation line adds to
        bool started = false;      // `current` has a first line, even an empty kept one
    };

    void startRecord(int line, const QString &text);
    void readField(int line, const QString &text);
    void addValueLine(QString text);
    void closeRecord();
    bool checkRecord(const Record &record);
    bool checkPicture(const Record &record);
    bool checkSound(const Record &record);
    void error(int line, const QString &text) { m_errors->append(at(m_name, line, text)); }

    QString m_name;
    QStringList *m_errors;
    std::optional<Record> m_record;
    QMap<int, int> m_numbers; // number -> line of its "=="
    QList<BankQuestion> m_questions;
    bool m_outside = false; // an error about text before the first record was reported
    bool m_swallow = false; // continuation lines of a faulty line are skipped
};

// Sorts a line by how it begins. Two spaces make it a continuation whatever follows: "  # x" adds
// "# x" to the value, and a line of two spaces alone adds an empty line once the value has
// started.
void Reader::readLine(int number, const QString &raw)
{
    const QString line = withoutTrailingSpace(raw);
    if (raw.startsWith(QLatin1String("  "))) {
        if (m_swallow)
            return; // the field above was reported already
        // Reached, for example, by an indented line right below "== 5", where no field is open
        // yet. Setting m_swallow keeps the indented lines after it from being reported one by one.
        if (!m_record || m_record->current.isEmpty()) {
            error(number,
                  QStringLiteral("a continuation line (two spaces) with no field above it"));
            m_swallow = true;
            return;
        }
        addValueLine(line.mid(2));
        return;
    }
    // Returns before the resets below, so an empty line or a comment between two continuation
    // lines does not end the field.
    if (line.isEmpty() || line.startsWith(u'#'))
        return;
    m_swallow = false;
    if (m_record)
        m_record->current.clear(); // a faulty line ends the field above it, too
    if (line.startsWith(QLatin1String("==")))
        startRecord(number, line);
    else
        readField(number, line);
}

void Reader::startRecord(int line, const QString &text)
{
    closeRecord();
    // Nine digits at most, so toInt() cannot overflow: 999999999 fits in an int, while a ten-digit
    // number is refused as a faulty line. The space is optional, so "==7" is question 7.
    static const QRegularExpression header(QStringLiteral("^==\\s*(\\d{1,9})$"));
    const QRegularExpressionMatch match = header.match(text);
    if (!match.hasMatch()) {
        error(
            line,
            QStringLiteral("\"%1\": a question starts with \"== N\", N a whole number").arg(text));
        m_record = Record{}; // read on, so that its fields are not reported one by one
        m_record->line = line;
        return;
    }
    m_record = Record{match.captured(1).toInt(), line, {}, {}, {}};
    // A repeated number is reported, but the record is read on so that its own faults come out
    // too. m_numbers keeps the line of the first use.
    if (m_numbers.contains(m_record->number))
        error(line, QStringLiteral("question number %1 is given twice (first at line %2)")
                        .arg(m_record->number)
                        .arg(m_numbers.value(m_record->number)));
    else
        m_numbers.insert(m_record->number, line);
}

void Reader::readField(int line, const QString &text)
{
    static const QRegularExpression field(QStringLiteral("^([A-Za-z][A-Za-z0-9-]*):(.*)$"));
    const QRegularExpressionMatch match = field.match(text);
    if (!match.hasMatch()) {
        error(line, QStringLiteral("\"%1\" is not \"field: value\", \"== N\", a comment or a "
                                   "continuation line (two spaces)")
                        .arg(text));
        m_swallow = true;
        return;
    }
    const QString key = match.captured(1);
    if (!requiredFields.contains(key) && !optionalFields.contains(key)) {
        error(line, QStringLiteral("unknown field \"%1\" (known: %2, %3)")
                        .arg(key, requiredFields.join(QStringLiteral(", ")),
                             optionalFields.join(QStringLiteral(", "))));
        m_swallow = true;
        return;
    }
    if (!m_record) {
        // Reported once for the file; m_swallow takes the continuation lines along.
        if (!m_outside)
            error(line, QStringLiteral("field \"%1\" before the first \"== N\"").arg(key));
        m_outside = true;
        m_swallow = true;
        return;
    }
    if (m_record->values.contains(key)) {
        error(line, QStringLiteral("field \"%1\" is given twice (first at line %2)")
                        .arg(key)
                        .arg(m_record->lines.value(key)));
        m_swallow = true;
        return;
    }
    m_record->values.insert(key, QString());
    m_record->lines.insert(key, line);
    m_record->current = key;
    m_record->started = false;
    // An empty rest after the colon does not start the value, so the text may begin on the next
    // line. Spaces in front of a closing backslash survive trimmed(): "a: x  \" gives "x  ".
    addValueLine(match.captured(2).trimmed());
}

// Adds a line to the current field's value. A field may also start on the line below its
// name: until it has a first line, empty lines are skipped.
void Reader::addValueLine(QString text)
{
    // Only one backslash is taken off, so a line ending in two gives a text ending in one. A
    // backslash alone gives an empty line that still counts as the value's first.
    const bool kept = text.endsWith(keepMark);
    if (kept)
        text.chop(1);
    QString &value = m_record->values[m_record->current];
    // With "question:" followed by "  Who goes" and "  first?", the value is set to "Who goes" and
    // then gets a line break and "first?".
    if (m_record->started)
        value += u'\n' + text;
    else
        value = text;
    m_record->started = m_record->started || kept || !text.isEmpty();
}

void Reader::closeRecord()
{
    if (!m_record)
        return;
    const Record record = *m_record;
    m_record.reset();
    // A record that fails its checks is left out. One whose only faults were found line by line,
    // such as an unknown field, still gets into the list.
    if (record.number < 0 || !checkRecord(record))
        return;
    const auto value = [&record](const char *key) {
        return record.values.value(QLatin1String(key));
    };
    BankQuestion q;
    q.number = record.number;
    q.question = value("question");
    q.a = value("a");
    q.b = value("b");
    q.c = value("c");
    q.answer = value("answer");
    q.rule = value("rule");
    q.topic = value("topic");
    q.extra = value("extra");
    q.picture = value("picture");
    q.pictureFile = value("picture-file");
    q.header = value("header") == u"yes";
    q.source = m_name;
    q.line = record.line;
    q.pictureLine = record.lines.value(QStringLiteral("picture"),
                                       record.lines.value(QStringLiteral("picture-file")));
    q.sound = value("sound");
    q.soundFile = value("sound-file");
    q.soundLine = record.lines.value(QStringLiteral("sound"),
                                     record.lines.value(QStringLiteral("sound-file")));
    m_questions.append(q);
}

bool Reader::checkRecord(const Record &record)
{
    bool good = true;
    for (const QString &key : requiredFields) {
        if (!record.values.contains(key)) {
            error(record.line,
                  QStringLiteral("question %1 has no \"%2:\" field").arg(record.number).arg(key));
            good = false;
        } else if (record.values.value(key).trimmed().isEmpty()) {
            error(record.lines.value(key), QStringLiteral("field \"%1\" is empty").arg(key));
            good = false;
        }
    }
    const QString answer = record.values.value(QStringLiteral("answer"));
    // A missing or empty answer was reported above. The comparison is exact, so a small "a" is
    // refused.
    if (record.values.contains(QStringLiteral("answer")) && !answer.isEmpty() && answer != u"A" &&
        answer != u"B" && answer != u"C") {
        error(record.lines.value(QStringLiteral("answer")),
              QStringLiteral("answer \"%1\" is not A, B or C").arg(answer));
        good = false;
    }
    // A call of its own, because in one && chain a failed check would keep the next from running.
    // checkSound() stands first in the return for the same reason.
    const bool picture = checkPicture(record);
    return checkSound(record) && picture && good;
}

bool Reader::checkPicture(const Record &record)
{
    const QString picture = QStringLiteral("picture"), file = QStringLiteral("picture-file"),
                  header = QStringLiteral("header");
    if (record.values.contains(picture) && record.values.contains(file)) {
        error(record.lines.value(file),
              QStringLiteral("a question has either \"picture:\" or \"picture-file:\", not both"));
        return false;
    }
    if (record.values.contains(header)) {
        const QString value = record.values.value(header);
        if (value != u"yes" && value != u"no") {
            error(record.lines.value(header),
                  QStringLiteral("header \"%1\" is not yes or no").arg(value));
            return false;
        }
        if (value == u"yes" && !record.values.contains(picture) && !record.values.contains(file)) {
            error(record.lines.value(header), QStringLiteral("\"header: yes\" without a picture"));
            return false;
        }
    }
    if (record.values.contains(file) && record.values.value(file).isEmpty()) {
        error(record.lines.value(file), QStringLiteral("field \"picture-file\" is empty"));
        return false;
    }
    if (!record.values.contains(picture))
        return true;
    try {
        // Parsed only to report a fault against the line where the field starts; the result is
        // dropped and the question keeps the description as text.
        PictureDescription::parse(record.values.value(picture));
    } catch (const DescriptionError &e) {
        error(record.lines.value(picture), e.text());
        return false;
    }
    return true;
}

bool Reader::checkSound(const Record &record)
{
    const QString sound = QStringLiteral("sound"), file = QStringLiteral("sound-file");
    if (record.values.contains(sound) && record.values.contains(file)) {
        error(record.lines.value(file),
              QStringLiteral("a question has either \"sound:\" or \"sound-file:\", not both"));
        return false;
    }
    // Both fields are tested for emptiness before the description is parsed, so an empty one gets
    // this message and not one from the parser.
    for (const QString &key : {sound, file}) {
        if (record.values.contains(key) && record.values.value(key).isEmpty()) {
            error(record.lines.value(key), QStringLiteral("field \"%1\" is empty").arg(key));
            return false;
        }
    }
    if (!record.values.contains(sound))
        return true;
    try {
        SoundDescription::parse(record.values.value(sound));
    } catch (const SoundError &e) {
        error(record.lines.value(sound), e.text());
        return false;
    }
    return true;
}

// No "==" line follows the last question, so it is closed here; without this call it would be
// lost.
QList<BankQuestion> Reader::finish()
{
    closeRecord();
    return m_questions;
}

} // namespace

// The list returned may hold questions even when errors were added, a repeated number among them,
// so callers have to look at `errors` before using it.
QList<BankQuestion> parseBankFile(const QString &name, const QByteArray &text, QStringList *errors)
{
    Reader reader(name, errors);
    QByteArrayView rest(text);
    if (rest.startsWith("\xEF\xBB\xBF")) // a byte-order mark some editors write
        rest = rest.sliced(3);
    int number = 0;
    // The test on number lets an empty file pass once, as one empty line. A line feed at the very
    // end makes no further line, since rest is then empty.
    while (!rest.isEmpty() || number == 0) {
        ++number;
        // Cutting the bytes before decoding cannot split a character: in UTF-8 the byte 0x0A
        // stands only for the line feed.
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView bytes = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        // A new decoder for each line ties a fault to its own line. The faulty line does not reach
        // the reader but is counted, so later messages keep their right line numbers.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = decoder.decode(bytes);
        if (decoder.hasError()) {
            errors->append(at(name, number, QStringLiteral("the line is not valid UTF-8")));
            continue;
        }
        reader.readLine(number, line);
    }
    return reader.finish();
}

void checkNumbersUnique(const QList<BankQuestion> &questions, QStringList *errors)
{
    // Points into `questions`, which is not changed here. The first use of a number stays in the
    // table, so a third is also reported against the first.
    QHash<int, const BankQuestion *> first;
    for (const BankQuestion &q : questions) {
        if (const BankQuestion *earlier = first.value(q.number)) {
            errors->append(at(q.source, q.line,
                              QStringLiteral("question number %1 is given twice (first at %2:%3)")
                                  .arg(q.number)
                                  .arg(earlier->source)
                                  .arg(earlier->line)));
        } else {
            first.insert(q.number, &q);
        }
    }
}

QList<BankQuestion> readBankFolder(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        throw DataError(QStringLiteral("The bank source folder %1 does not exist.").arg(folder));
    // Sorting by name fixes the order of the questions and which of two equal numbers counts as
    // the first.
    const QStringList names =
        dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable, QDir::Name);
    if (names.isEmpty())
        throw DataError(QStringLiteral("The folder %1 holds no *.txt bank source.").arg(folder));
    QList<BankQuestion> questions;
    QStringList errors;
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            // The other files are still read, so their faults come out in the same exception.
            errors << QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
            continue;
        }
        QStringList fileErrors;
        const QList<BankQuestion> read = parseBankFile(path, file.readAll(), &fileErrors);
        questions += read;
        errors += fileErrors;
    }
    // Within a file the reader has reported them already; here across files.
    QStringList numberErrors;
    checkNumbersUnique(questions, &numberErrors);
    for (const QString &e : std::as_const(numberErrors)) {
        if (!errors.contains(e))
            errors << e;
    }
    if (!errors.isEmpty())
        throw DataError(errors.join(u'\n'));
    return questions;
}

namespace {

// One line of a value as the reader takes it back unchanged: a line that is empty, ends
// with a space or ends with the mark itself gets the mark.
QString keptLine(const QString &line)
{
    // "ab " becomes "ab \", and the reader takes the backslash off again. An empty line becomes a
    // lone backslash; without it, one at the start of a value would be skipped.
    const bool mark = line.isEmpty() || line.back().isSpace() || line.endsWith(keepMark);
    return mark ? line + keepMark : line;
}

void writeField(QString &out, const char *key, const QString &value)
{
    out += QLatin1String(key) + u':';
    if (value.isEmpty()) {
        out += u'\n';
        return;
    }
    const QStringList lines = value.split(u'\n');
    // Spaces after the colon are not read as text: a first line that starts with spaces
    // goes below the name, where only the two spaces of a continuation are dropped.
    const QString &first = lines.first();
    // The value " x" is written as the bare name and, below it, three spaces and "x": the reader
    // drops two and keeps one. Behind the colon, trimmed() would have removed it.
    out += !first.isEmpty() && first.front().isSpace() ? QLatin1String("\n  ") : QLatin1String(" ");
    out += keptLine(first) + u'\n';
    // The two spaces also keep text from being read as something else: "== 3" inside a value does
    // not start a question.
    for (qsizetype i = 1; i < lines.size(); ++i)
        out += QLatin1String("  ") + keptLine(lines[i]) + u'\n';
}

} // namespace

// The questions are not checked here: an empty required field is written as a bare name, which the
// reader refuses.
QByteArray formatBankFile(const QList<BankQuestion> &questions, const QString &comment)
{
    QString out;
    for (const QString &line : comment.split(u'\n', Qt::SkipEmptyParts))
        out += QLatin1String("# ") + line + u'\n';
    for (const BankQuestion &q : questions) {
        out += u'\n' + QStringLiteral("== %1\n").arg(q.number);
        writeField(out, "question", q.question);
        writeField(out, "a", q.a);
        writeField(out, "b", q.b);
        writeField(out, "c", q.c);
        writeField(out, "answer", q.answer);
        writeField(out, "rule", q.rule);
        writeField(out, "topic", q.topic);
        // Optional fields are written only when filled: the reader refuses an empty picture-file,
        // sound or sound-file, while a field left out reads back as empty.
        if (!q.picture.isEmpty())
            writeField(out, "picture", q.picture);
        if (!q.pictureFile.isEmpty())
            writeField(out, "picture-file", q.pictureFile);
        // Left out when false, which reads back the same as "header: no".
        if (q.header)
            writeField(out, "header", QStringLiteral("yes"));
        if (!q.sound.isEmpty())
            writeField(out, "sound", q.sound);
        if (!q.soundFile.isEmpty())
            writeField(out, "sound-file", q.soundFile);
        if (!q.extra.isEmpty())
            writeField(out, "extra", q.extra);
    }
    return out.toUtf8();
}

} // namespace bank_source
