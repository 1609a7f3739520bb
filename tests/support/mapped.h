#pragma once

#include <QByteArray>
#include <QFile>

namespace sansu::test {

// Whether a library or plug-in whose path holds `name` is in this process.
inline bool Mapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace sansu::test
