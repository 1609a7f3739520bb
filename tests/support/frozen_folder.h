#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <sys/mount.h>
#include <unistd.h>

namespace sansu::test {

// A folder, with the files already in it, that cannot be written while this
// lives. Permission bits bind every user but root, so as root (CI runs the
// tests as root) the folder is mounted on itself read-only; as anyone else
// the folder and its files lose their write permission.
class FrozenFolder {
public:
    explicit FrozenFolder(const QString& path)
        : path_(path)
    {
        const QByteArray at = QFile::encodeName(path_);
        if (geteuid() == 0) {
            mounted_ = mount(at.constData(), at.constData(), nullptr, MS_BIND, nullptr) == 0;
            frozen_ = mounted_
                   && mount(nullptr, at.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
            how_ = QStringLiteral("mounted on itself read-only");
            return;
        }
        for (const QFileInfo& f : QDir(path_).entryInfoList(QDir::Files))
            QFile::setPermissions(f.filePath(), QFileDevice::ReadOwner);
        frozen_ = QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        how_ = QStringLiteral("permissions 0500, its files 0400");
    }
    ~FrozenFolder()
    {
        if (mounted_) {
            umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
            return;
        }
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const QFileInfo& f : QDir(path_).entryInfoList(QDir::Files))
            QFile::setPermissions(f.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    FrozenFolder(const FrozenFolder&) = delete;
    FrozenFolder& operator=(const FrozenFolder&) = delete;

    bool frozen() const { return frozen_; }
    const QString& how() const { return how_; }

private:
    QString path_;
    QString how_;
    bool mounted_ = false;
    bool frozen_ = false;
};

} // namespace sansu::test
