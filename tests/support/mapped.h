#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace sansu::test {

// Whether a library or plug-in whose path holds `name` is in this process.
inline bool Mapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// The files this process has mapped, each once.
inline QStringList MappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList files;
    if (maps.open(QIODevice::ReadOnly))
        for (const QByteArray& line : maps.readAll().split('\n'))
            if (const qsizetype at = line.indexOf('/'); at >= 0)
                if (const QString file = QString::fromLocal8Bit(line.mid(at)); !files.contains(file))
                    files << file;
    return files;
}

} // namespace sansu::test
