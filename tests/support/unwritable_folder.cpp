/*
 * Provides a folder where writing fails, either through a file size limit on the whole process or
 * through a tiny file system filled to the brim. The constructor records why a kind cannot be had
 * in unavailable_, and the destructor undoes just the steps that succeeded.
 */
#include "support/unwritable_folder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace sansu::test {
namespace {

constexpr rlim_t kFileSizeLimit = 16 * 1024;

// Writes into `file` until the file system has no room left; true when it ran full.
bool FillUp(const QString& file)
{
    // Unbuffered, so a full file system shows in the write itself and not in a later flush.
    QFile filler(file);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    for (int i = 0; i < 1024; ++i) // 4 MB at most: the file system is far smaller
        if (filler.write(block) != block.size())
            return true;
    return false;
}

} // namespace

UnwritableFolder::UnwritableFolder(Kind kind)
{
    if (!dir_.isValid()) {
        unavailable_ = QStringLiteral("no temporary folder");
        return;
    }
    if (kind == Kind::FileSizeLimit) {
        getrlimit(RLIMIT_FSIZE, &previousLimit_);
        // A write past the limit fails with EFBIG instead of ending the process.
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops. The hard limit stays, so the destructor can raise the soft
        // one again without privileges.
        const rlimit limit{.rlim_cur = kFileSizeLimit, .rlim_max = previousLimit_.rlim_max};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            unavailable_ = QStringLiteral("setrlimit: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        limited_ = true;
        return;
    }
    if (geteuid() != 0) {
        unavailable_ = QStringLiteral("mounting a small file system needs root");
        return;
    }
    const QByteArray where = QFile::encodeName(dir_.path());
    if (mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0) {
        unavailable_ = QStringLiteral("mount tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    // Set before filling, so the mount is taken away even when the filling fails.
    mounted_ = true;
    if (!FillUp(dir_.filePath(QStringLiteral("filler"))))
        unavailable_ = QStringLiteral("the small file system did not run full");
}

UnwritableFolder::~UnwritableFolder()
{
    // The limit is lifted before the signal's old handling returns; otherwise a write in between
    // could end the process.
    if (limited_)
        setrlimit(RLIMIT_FSIZE, &previousLimit_);
    if (previousSignal_ != SIG_ERR)
        std::signal(SIGXFSZ, previousSignal_);
    if (mounted_)
        umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

QStringList UnwritableFolder::entries() const
{
    // Hidden and system entries count too, so leftover temporary files show up. On the small file
    // system the list includes the filler.
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace sansu::test
