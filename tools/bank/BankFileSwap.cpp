/*
 * Replaces a bank file by changing names: the new file is flushed to the disk, the old one gets a
 * second name as its backup, and a rename puts the new one in place. A writer clears leftovers
 * with removeUnfinished, creates its file from unfinishedTemplate, and hands it to
 * replaceKeepingBackup once it is complete and closed.
 */
#include "BankFileSwap.h"

#include "../../data/DataError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace bank_file_swap {
namespace {

const QString unfinishedSuffix = QStringLiteral(".merging-");

QString backupName(const QString &path)
{
    // Two backups within one second share a stamp: the second name then ends in -2, the next in
    // -3.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = path + QStringLiteral(".backup-") + stamp;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path + QStringLiteral(".backup-%1-%2").arg(stamp).arg(n);
    return name;
}

// On the disk, not only in the system's cache, before the names change.
void sync(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        throw DataError(QStringLiteral("%1 could not be written to the disk.").arg(path));
}

} // namespace

QString unfinishedTemplate(const QString &bank)
{
    // In the bank's own folder, so that the later rename stays within one file system;
    // QTemporaryFile fills in the six X.
    return QFileInfo(bank).absoluteFilePath() + unfinishedSuffix + QStringLiteral("XXXXXX");
}

void removeUnfinished(const QString &bank)
{
    const QFileInfo info(bank);
    const QDir folder = info.absoluteDir();
    for (const QString &name :
         folder.entryList({info.fileName() + unfinishedSuffix + u'*'}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
}

QString replaceKeepingBackup(const QString &written, const QString &bank)
{
    // Contents first: if the name changed before they were on the disk, a power cut could leave
    // the bank's name on an incomplete file.
    sync(written);
    const QString backup = backupName(bank);
    const QByteArray from = QFile::encodeName(bank), to = QFile::encodeName(backup);
    if (::link(from.constData(), to.constData()) != 0 && !QFile::copy(bank, backup))
        throw DataError(
            QStringLiteral("No backup of %1 can be made beside it, so it was not merged.")
                .arg(bank));
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(written).toStdString(), from.toStdString(), error);
    if (error)
        throw DataError(QStringLiteral("%1 cannot be replaced by the merged bank: %2")
                            .arg(bank, QString::fromStdString(error.message())));
    // The new name is an entry in the folder, so the folder is flushed as well.
    sync(QFileInfo(bank).absolutePath());
    return backup;
}

} // namespace bank_file_swap
