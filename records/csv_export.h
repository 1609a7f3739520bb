#pragma once

#include "records/local_times.h"
#include "records/sheet_record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

namespace sansu {

class RecordsDatabase;

// The sheets as a CSV file for a spreadsheet: UTF-8 with a byte-order mark
// (so that spreadsheet programs read the Japanese names right), one row per
// sheet after a row of column names, lines ended by CR LF. Every text is
// quoted; a text that begins with =, +, -, @ (or their full-width forms
// ＝ ＋ － ＠), a blank, an ideographic space, a tab, a carriage return or a
// line feed gets a leading apostrophe, so that no spreadsheet runs it as a
// formula. A new file can be read by its user alone (export_file.h).
class CsvWriter {
public:
    explicit CsvWriter(QIODevice& out);
    void write(const SheetRecord& sheet);
    bool finish(); // false when writing failed

    static QStringList columnNames();
    // One cell of text, quoted and made formula-safe.
    static QString textCell(const QString& text);

private:
    void flushIfFull();

    QIODevice& out_;
    LocalTimes times_;
    QByteArray buffer_;
    bool ok_ = true;
};

// Writes every sheet of `db` (of one class, when `className` is given) to
// the file `path`; `written` counts the rows. Returns an empty text, or
// what went wrong (English, for the command line).
QString ExportRecords(RecordsDatabase& db, const QString& path, const std::optional<QString>& className = std::nullopt,
                      qint64* written = nullptr);

} // namespace sansu
