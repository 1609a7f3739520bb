#include "shell/print_job.h"

#include <QDir>
#include <QLibrary>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cups/cups.h>

namespace sansu {
namespace {

// The print server's library is loaded with the first page sent, not with the
// program: together with what it brings (encryption, Kerberos, service
// discovery, each initialised as it loads) it made a start-up about a tenth
// slower. Null when it cannot be loaded; the page then is not printed.
decltype(&cupsPrintFile) CupsPrintFile()
{
    static const auto printFile = [] {
        static QLibrary library(QStringLiteral("cups"), 2);
        return library.load() ? reinterpret_cast<decltype(&cupsPrintFile)>(library.resolve("cupsPrintFile")) : nullptr;
    }();
    return printFile;
}

} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    // The bytes go to a new file beside the target, which takes the target's
    // name only once all of them are on the disk; on any failure it is removed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        file.cancelWriting(); // commit() then removes the new file
    return file.commit();
}

bool SubmitToQueue(const QString& queue, const QString& title, const QByteArray& pdf)
{
    if (queue.isEmpty() || pdf.isEmpty())
        return false;
    const QTemporaryDir spool(QDir::tempPath() + QStringLiteral("/sansu6-print-XXXXXX"));
    if (!spool.isValid())
        return false;
    const QString file = spool.filePath(QStringLiteral("page.pdf"));
    const auto printFile = CupsPrintFile();
    if (!printFile || !WriteWholeFile(file, pdf))
        return false;
    // The print server reads the whole file before it answers with the job's
    // number; 0 is its refusal.
    const int job = printFile(queue.toLocal8Bit().constData(), QFile::encodeName(file).constData(),
                                  title.toUtf8().constData(), 0, nullptr);
    return job > 0;
}

} // namespace sansu
