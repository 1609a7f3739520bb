#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <sys/mount.h>
#include <unistd.h>

namespace sansu::test {

// A folder the test process cannot write to. Permission bits bind every user
// but root, so as root (CI runs the tests as root) the folder is a read-only
// file system of its own (an empty tmpfs mounted read-only, taken away at the
// end); where mounting is not allowed, the folder sits below a plain file
// and can never be made.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path)
        : path_(path)
    {
        QDir().mkpath(path_);
        if (geteuid() != 0) {
            QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            how_ = QStringLiteral("permissions 0500");
        } else if (mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", MS_RDONLY, "size=64k") == 0) {
            mounted_ = true;
            how_ = QStringLiteral("a read-only tmpfs");
        } else {
            QDir(path_).removeRecursively();
            QFile blocker(path_ + QStringLiteral(".file"));
            blocker.open(QIODevice::WriteOnly);
            path_ = blocker.fileName() + QStringLiteral("/sansu6");
            how_ = QStringLiteral("a plain file in the way");
        }
    }
    ~ReadOnlyFolder()
    {
        if (mounted_)
            umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
        else
            QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    const QString& path() const { return path_; }
    // How the folder was made read-only, for a failure message.
    const QString& how() const { return how_; }

private:
    QString path_;
    QString how_;
    bool mounted_ = false;
};

} // namespace sansu::test
