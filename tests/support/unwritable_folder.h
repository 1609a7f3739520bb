#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace sansu::test {

// A folder where no file can be written whole, for as long as it lives.
class UnwritableFolder {
public:
    enum class Kind {
        // A file system of 64 KB of its own (tmpfs), filled to the brim: every
        // write fails as on a full disk. Mounting needs root.
        FullFileSystem,
        // An ordinary folder, while no file of this process may grow beyond
        // 16 KB (its file size limit): a write past it fails. Works for anyone.
        FileSizeLimit,
    };

    // Both kinds, and a test's name for each, for the tests run on each.
    static constexpr Kind kKinds[] = {Kind::FullFileSystem, Kind::FileSizeLimit};
    static const char* nameOf(Kind kind) { return kind == Kind::FullFileSystem ? "FullFileSystem" : "FileSizeLimit"; }

    explicit UnwritableFolder(Kind kind);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // Empty when the folder is ready, else why it could not be made.
    const QString& unavailable() const { return unavailable_; }
    QString path() const { return dir_.path(); }
    // The names in the folder (its filler file included).
    QStringList entries() const;

private:
    QTemporaryDir dir_;
    QString unavailable_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit previousLimit_{};
    void (*previousSignal_)(int) = SIG_ERR; // SIGXFSZ's handler before, once replaced
};

} // namespace sansu::test
