#pragma once

#include <QStringList>

namespace sansu {

// Where one of the program's modules (a shared object loaded on first use)
// may be, in the order to try: where the package installs it, then a build
// tree's plugins/ beside the program or beside its tests' folder.
QStringList ModuleFiles(const QString& file);

} // namespace sansu
