// The connection string: any text either names a data source or raises DataError, and a
// string the program builds from a folder always reads back that folder and file.
#include "data/ConnectionString.h"
#include "data/DataError.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // Any text at all, read as the program reads its own string.
    try {
        (void)connection_string::dataSource(QString::fromUtf8(bytes));
    } catch (const DataError &) {
    }

    // Folder and file name split at the first NUL; the options after the file are the
    // program's own. Whatever the folder holds, the data source reads back exactly.
    const qsizetype split = bytes.indexOf('\0');
    const QString folder = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    QString file = split < 0 ? QStringLiteral("Tarvela.mdb") : QString::fromUtf8(bytes.mid(split + 1));
    file.remove(u';');
    const QString tail = file + QStringLiteral(";Persist Security Info=False");
    const QString built = connection_string::build(folder, tail);
    QString read;
    try {
        read = connection_string::dataSource(built);
    } catch (const DataError &) {
        std::abort(); // a built string always names its data source
    }
    if (read != folder + file) {
        fprintf(stderr, "folder+file: [%s]\nbuilt: [%s]\nread back: [%s]\n",
                qPrintable(folder + file), qPrintable(built), qPrintable(read));
        std::abort();
    }
    return 0;
}
