#pragma once

#include <QString>

namespace sansu {

class RecordsView;

// The module of the records window and report, loaded on first use from the
// program's folder tree: where the package installs it, or beside the
// program in a build tree, and only when no other user could have written it
// (FindModule). Null, with the reason in `error`, when it cannot be loaded.
RecordsView* LoadRecordsView(QString* error = nullptr);

} // namespace sansu
