#pragma once

#include <QString>
#include <QStringList>

namespace sansu {

// Where one of the program's modules (a shared object loaded on first use)
// may be, in the order to try: where the package installs it when the
// program runs from its installed place, else a build tree's plugins/ beside
// the program or beside its tests' folder.
QStringList ModuleFiles(const QString& file);

// The first of those places that holds the module and may be loaded
// (CheckLoadable: no other user could have written it or can replace it),
// with every link followed; empty when there is none. Each place passed
// over is added to `tried`, with why when the module there is refused.
QString FindModule(const QString& file, QStringList& tried);

} // namespace sansu
