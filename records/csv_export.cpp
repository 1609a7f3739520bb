/*
 * Turns sheet records into CSV text and writes it out through a memory buffer. The constructor
 * fills in the header row, write adds one row per sheet, and flushIfFull passes the buffer on once
 * it is large enough. finish must come last: it writes what is left and tells whether every write
 * succeeded. ExportRecords drives this from the database and commits the file only after that.
 */
#include "records/csv_export.h"

#include "records/export_file.h"
#include "records/pupil_name.h"
#include "records/records_database.h"

#include <QDateTime>
#include <QSaveFile>

namespace sansu {
namespace {

constexpr qsizetype kBufferBytes = 1 << 16;

} // namespace

CsvWriter::CsvWriter(QIODevice& out)
    : out_(out)
{
    // The spare 1024 bytes give room for the row that takes the buffer past the limit, as the size
    // is checked only after a row is added.
    buffer_.reserve(kBufferBytes + 1024);
    buffer_ += "\xEF\xBB\xBF";
    QStringList names;
    for (const QString& name : columnNames())
        names << textCell(name);
    buffer_ += names.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

QStringList CsvWriter::columnNames()
{
    // The order here must match the order of the cells in write; a new column needs a change in
    // both.
    return {QStringLiteral("名前"),   QStringLiteral("ドリル"), QStringLiteral("画面"),   QStringLiteral("レベル"),
            QStringLiteral("計算"),   QStringLiteral("点"),     QStringLiteral("満点"),   QStringLiteral("秒"),
            QStringLiteral("日時"),   QStringLiteral("バージョン"), QStringLiteral("クラス")};
}

QString CsvWriter::textCell(const QString& text)
{
    QString cell = text;
    cell.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // The signs a spreadsheet starts a formula with, also in their
    // full-width forms (a name typed with a Japanese input method keeps
    // them), and the blanks and line ends it may skip before such a sign.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r\n \u3000\uFF1D\uFF0B\uFF0D\uFF20");
    // Only the first character decides: =1+1 becomes "'=1+1", while 1+1 gets the quotes alone.
    if (!cell.isEmpty() && formulaStarts.contains(cell.front()))
        cell.prepend(QLatin1Char('\''));
    return QLatin1Char('"') + cell + QLatin1Char('"');
}

void CsvWriter::write(const SheetRecord& s)
{
    const QString when = times_.wall(s.gradedAt).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A level of 0 or less leaves its cell empty.
    const QString row = textCell(PupilShown(s.pupilName)) + QLatin1Char(',') + textCell(s.title) + QLatin1Char(',')
                      + textCell(s.form) + QLatin1Char(',') + (s.level > 0 ? QString::number(s.level) : QString())
                      + QLatin1Char(',') + textCell(s.operation) + QLatin1Char(',') + QString::number(s.score)
                      + QLatin1Char(',') + QString::number(s.most) + QLatin1Char(',') + QString::number(s.seconds)
                      + QLatin1Char(',') + textCell(when) + QLatin1Char(',') + textCell(s.version) + QLatin1Char(',')
                      + textCell(s.className);
    buffer_ += row.toUtf8();
    buffer_ += "\r\n";
    flushIfFull();
}

void CsvWriter::flushIfFull()
{
    if (buffer_.size() < kBufferBytes)
        return;
    // After one failed or short write ok_ stays false and nothing more is written, yet the buffer
    // is still cleared so that it cannot grow with the remaining rows.
    ok_ = ok_ && out_.write(buffer_) == buffer_.size();
    buffer_.clear();
}

bool CsvWriter::finish()
{
    ok_ = ok_ && out_.write(buffer_) == buffer_.size();
    buffer_.clear();
    return ok_;
}

QString ExportRecords(RecordsDatabase& db, const QString& path, const std::optional<QString>& className,
                      qint64* written)
{
    // The file appears whole or not at all, readable by its user alone.
    QSaveFile file(path);
    if (!OpenExportFile(file))
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    CsvWriter csv(file);
    qint64 rows = 0;
    // Returning here leaves the file uncommitted, so QSaveFile drops what was written and a file
    // already at the path stays as it was.
    if (!db.forEachSheet(
            [&csv, &rows](const SheetRecord& s) {
                csv.write(s);
                ++rows;
            },
            RecordsDatabase::Table::Sheets, className))
        return QStringLiteral("cannot read the records: %1").arg(db.lastError());
    if (!csv.finish() || !file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    if (written)
        *written = rows;
    return {};
}

} // namespace sansu
