#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace sansu {

// The rows a damaged SQLite file still holds, read from its pages as SQLite
// lays them out, without SQLite: SQLite stops reading a table at its first
// damaged page, and one overwritten page then hides every row behind it.
// Every page of a table's tree that still reads as one gives its rows; so do
// the pages a damaged tree no longer leads to; the log beside the file (its
// committed pages) counts as part of it. Rows are given as they are: their
// values are checked by whoever takes them.
struct SalvagedRow {
    QString table; // the table whose tree the row's page is in; empty when that cannot be told
    // Texts as QString, whole numbers as qlonglong, real numbers as double,
    // blobs as QByteArray, NULL as a null QVariant.
    std::vector<QVariant> values;
};
std::vector<SalvagedRow> SalvageRows(const QString& path);

} // namespace sansu
