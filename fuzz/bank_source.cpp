// The bank source reader: any bytes give questions and messages, never a crash; the
// questions of a file read without a fault are written back by formatBankFile into a
// text that reads back to the same questions, again without a fault.
#include "tools/bank/BankSource.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool same(const BankQuestion &x, const BankQuestion &y)
{
    return x.number == y.number && x.question == y.question && x.a == y.a && x.b == y.b &&
           x.c == y.c && x.answer == y.answer && x.rule == y.rule && x.topic == y.topic &&
           x.extra == y.extra && x.picture == y.picture && x.pictureFile == y.pictureFile &&
           x.header == y.header;
}

[[noreturn]] void fail(const char *what, const QByteArray &text)
{
    fprintf(stderr, "%s\n--- text written back ---\n%s\n", what, text.constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList errors;
    const QList<BankQuestion> questions = bank_source::parseBankFile(QStringLiteral("fuzz.txt"), text, &errors);
    for (const BankQuestion &q : questions) {
        if (q.number < 0 || q.line < 1)
            std::abort(); // every question read has its number and its line
    }
    if (!errors.isEmpty())
        return 0;

    const QByteArray written = bank_source::formatBankFile(questions, QStringLiteral("again"));
    QStringList again;
    const QList<BankQuestion> reread = bank_source::parseBankFile(QStringLiteral("again.txt"), written, &again);
    if (!again.isEmpty())
        fail(qPrintable(QStringLiteral("written back, it reads with faults: ") + again.join(u'\n')), written);
    if (reread.size() != questions.size())
        fail("written back, it holds another number of questions", written);
    for (qsizetype i = 0; i < reread.size(); ++i) {
        if (!same(reread[i], questions[i]))
            fail(qPrintable(QStringLiteral("question %1 reads back changed").arg(questions[i].number)), written);
    }
    return 0;
}
