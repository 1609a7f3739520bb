// The records as the two databases keep them: one table of cases, run on the
// SQLite file of the machine and on a school's PostgreSQL server.
#include "test_databases.h"

#include "records/csv_export.h"
#include "records/pupil_name.h"
#include "records/records_file.h"
#include "records/records_schema.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

// Runs one set of storage tests twice, on an SQLite file in a temporary folder and on a PostgreSQL
// server, with the test parameter choosing which. Most tests take a database at the current schema
// version from openOk(), while those about versions use bare() to make or inspect a schema no step
// has touched. Sheets go in, come back by pupil key and are compared whole, and the CSV test reads
// its export back through a small parser. Connections opened in turn within one test reach the
// same database, so what one leaves behind is what the next finds.
enum class Backend { SQLite, PostgreSQL };

// Names a pupil may type: quotes and SQL, backslashes, a thousand
// characters, emoji, control characters, formula starts, widths to fold.
const QString kAwkwardNames[] = {
    QStringLiteral("O'Brien \"Bob\"; DROP TABLE sheets; --"),
    QStringLiteral("x'); DELETE FROM sheets WHERE ('1'='1"),
    QStringLiteral("C:\\Users\\たろう\\'\\"),
    QString(1000, QChar(u'あ')),
    QStringLiteral("🦊🍙 はなこ 👩‍👩‍👧"),
    QStringLiteral("a\x01" "b\tc\nd\x7f" "e\r"),
    QStringLiteral("=HYPERLINK(\"http://x\";\"y\")"),
    QStringLiteral("+1-2"),
    QStringLiteral("@SUM(A1)"),
    QStringLiteral("-5"),
    QStringLiteral("  ﾀﾛｳ　"),
    QString(),
};

class Storage : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        // The SQLite cases need no server, so they run where none is set up, and schema_ stays
        // null for them.
        if (GetParam() == Backend::SQLite)
            return;
        SANSU_NEED_TEST_SERVER(server);
        schema_ = std::make_unique<ServerSchema>(*server);
    }

    // A connection to this test's database, made or brought up to date.
    RecordsDatabase::Opening open()
    {
        // Each call opens the same file in folder_ again, so a test can prepare it through one
        // connection and examine it through a later one.
        if (GetParam() == Backend::SQLite)
            return OpenRecordsFile(folder_.path()).opening;
        return RecordsDatabase::openServer(Options(schema_->connectionString()));
    }
    std::unique_ptr<RecordsDatabase> openOk()
    {
        RecordsDatabase::Opening o = open();
        // ASSERT_ macros work only in functions returning void, so a failed opening is reported
        // here and may still return null. Callers assert the pointer before they use it.
        EXPECT_EQ(o.status, RecordsDatabase::Status::Open) << o.error.toStdString();
        // The move is written out because db is a member of a local: it would not be moved by
        // itself, and a unique_ptr cannot be copied.
        return std::move(o.db);
    }

    // A bare connection, with no step of the schema taken.
    QSqlDatabase bare(const QString& name)
    {
        const bool file = GetParam() == Backend::SQLite;
        // Qt registers the connection under this name for the whole process. The caller passes a
        // fresh UUID and removes the name once its own copy of the connection is gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(file ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
        if (file)
            db.setDatabaseName(RecordsFilePath(folder_.path()));
        else
            db.setConnectOptions(Options(schema_->connectionString()));
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        return db;
    }

    QTemporaryDir folder_;
    std::unique_ptr<ServerSchema> schema_;
};

TEST_P(Storage, AwkwardNamesAreKeptAndShownAsTyped)
{
    const auto db = openOk();
    ASSERT_TRUE(db);
    // The number gives each sheet its own uid; with one number for all, the later sheets would
    // count as repeats of the first.
    int n = 0;
    for (const QString& typed : kAwkwardNames) {
        SCOPED_TRACE(typed.left(40).toStdString());
        const SheetRecord sheet = MakeSheet(++n, typed);
        ASSERT_TRUE(db->insert(sheet)) << db->lastError().toStdString();
        const auto found = db->sheetsOf(PupilKey(typed));
        ASSERT_TRUE(found) << db->lastError().toStdString();
        // Exactly one sheet per key also means that no two names in the list may fold to the same
        // key. A new entry has to keep to that.
        ASSERT_EQ(found->size(), 1u);
        EXPECT_EQ(found->front(), sheet);
        EXPECT_EQ(found->front().pupilName, PupilName(typed));
    }
    // Nothing typed ran as SQL: every sheet is there.
    EXPECT_EQ(db->count(), n);
}

TEST_P(Storage, SpellingsOfOneNameAreOnePupilAndASheetIsKeptOnce)
{
    const auto db = openOk();
    ASSERT_TRUE(db);
    const SheetRecord half = MakeSheet(1, QStringLiteral("ﾀﾛｳ"));
    const SheetRecord full = MakeSheet(2, QStringLiteral("　タロウ "));
    const SheetRecord other = MakeSheet(3, QStringLiteral("ハナコ"));
    // Sheet 2 goes in before sheet 1, so the order read back below cannot be mere order of
    // insertion. Sheet 1 goes in twice, and the repeat must succeed too: four inserts, three rows.
    for (const SheetRecord& s : {full, other, half, half})
        ASSERT_TRUE(db->insert(s)) << db->lastError().toStdString();
    EXPECT_EQ(db->count(), 3);
    const auto taro = db->sheetsOf(PupilKey(QStringLiteral("タロウ")));
    ASSERT_TRUE(taro);
    // In the order graded, each with the name as that sign-in typed it.
    EXPECT_EQ(*taro, (std::vector<SheetRecord>{half, full}));
    // The lookup folds in the other direction as well: a half-width key finds the sheet typed in
    // full width.
    EXPECT_EQ(db->sheetsOf(PupilKey(QStringLiteral("ﾊﾅｺ")))->size(), 1u);
}

TEST_P(Storage, AnOlderDatabaseIsBroughtUpToDateAndKeepsItsSheets)
{
    const QString name = QUuid::createUuid().toString();
    const SheetRecord sheet = MakeSheet(7);
    {
        QSqlDatabase db = bare(name);
        QString error;
        // The last argument stops the migration at version 1, which leaves a database as the first
        // schema had it.
        ASSERT_EQ(Migrate(db, &error, 1), MigrationResult::Done) << error.toStdString();
        ASSERT_EQ(SchemaVersion(db), 1);
        QSqlQuery q(db);
        // The row is written by hand because opening through RecordsDatabase would first bring the
        // schema up to date. The twelve values must follow the order of SheetColumns().
        q.prepare(QStringLiteral("INSERT INTO sheets (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(SheetColumns()));
        for (const QVariant& v : {QVariant(sheet.uid), QVariant(sheet.pupilKey), QVariant(sheet.pupilName),
                                  QVariant(sheet.form), QVariant(sheet.title), QVariant(sheet.level),
                                  QVariant(sheet.operation), QVariant(sheet.score), QVariant(sheet.most),
                                  QVariant(sheet.seconds), QVariant(sheet.gradedAt), QVariant(sheet.version)})
            q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    // The name is removed only after the block has destroyed both the query and the connection; Qt
    // warns and breaks queries still open on a connection removed in use.
    QSqlDatabase::removeDatabase(name);

    const auto db = openOk();
    ASSERT_TRUE(db);
    EXPECT_EQ(SchemaVersion(db->connection()), CurrentSchemaVersion());
    // Comparing the whole record shows that the steps after version 1 changed no field of a sheet
    // already there.
    EXPECT_EQ(db->sheetsOf(sheet.pupilKey), std::vector<SheetRecord>{sheet});
}

// Before the program left out what shows nothing, a name with a zero-width
// space or a right-to-left override was a pupil of its own: the pupil who
// signs in with the name they see finds those sheets, under that spelling.
TEST_P(Storage, SheetsKeptUnderANameWithCharactersThatShowNothingAreFoundUnderTheNameSeen)
{
    const QString name = QUuid::createUuid().toString();
    const std::vector<std::pair<QString, QString>> kept{
        // the name as typed then, the key it was kept under then
        {QStringLiteral("たろ\u200Bう"), QStringLiteral("たろ\u200Bう")},
        {QStringLiteral("\u202Eﾀﾛｳ"), QStringLiteral("\u202Eタロウ")},
        {QStringLiteral("はなこ"), QStringLiteral("はなこ")},
    };
    {
        QSqlDatabase db = bare(name);
        QString error;
        // Version 2 is the last stop before the keys are made anew, so the keys written below stay
        // as they are until openOk() runs the remaining steps.
        ASSERT_EQ(Migrate(db, &error, 2), MigrationResult::Done) << error.toStdString();
        for (std::size_t i = 0; i < kept.size(); ++i) {
            SheetRecord s = MakeSheet(static_cast<int>(i) + 1);
            QSqlQuery q(db);
            // The second sheet goes to the outbox and the other two to the sheets table, so both
            // tables have a key to be mended.
            q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(i == 1 ? QStringLiteral("outbox") : QStringLiteral("sheets"), SheetColumns()));
            // A null QString would be bound as SQL NULL, so a missing operation is bound as an
            // empty string.
            for (const QVariant& v : {QVariant(s.uid), QVariant(kept[i].second), QVariant(kept[i].first),
                                      QVariant(s.form), QVariant(s.title), QVariant(s.level),
                                      QVariant(s.operation.isNull() ? QStringLiteral("") : s.operation),
                                      QVariant(s.score), QVariant(s.most), QVariant(s.seconds), QVariant(s.gradedAt),
                                      QVariant(s.version)})
                q.addBindValue(v);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }
    QSqlDatabase::removeDatabase(name);

    const auto db = openOk();
    ASSERT_TRUE(db);
    // The key kept was たろ, a zero-width space, then う. Only if the opening rewrote it does the
    // plain たろう find the sheet.
    const auto taro = db->sheetsOf(PupilKey(QStringLiteral("たろう")));
    ASSERT_TRUE(taro);
    ASSERT_EQ(taro->size(), 1u);
    EXPECT_EQ(taro->front().pupilName, kept[0].first) << "the name keeps its spelling";
    EXPECT_EQ(db->sheetsOf(PupilKey(QStringLiteral("タロウ")), RecordsDatabase::Table::Outbox)->size(), 1u);
    // A key with nothing hidden in it must come through the same step unchanged.
    EXPECT_EQ(db->sheetsOf(QStringLiteral("はなこ"))->size(), 1u);
    EXPECT_EQ(PupilShown(taro->front().pupilName), QStringLiteral("たろう")) << "and is shown as seen";
}

TEST_P(Storage, ADatabaseOfANewerProgramIsLeftAlone)
{
    {
        // The block closes this connection before the database is opened again, so the second
        // opening meets the raised version as a later run of the program would.
        const auto db = openOk();
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->insert(MakeSheet(1)));
        QSqlQuery q(db->connection());
        q.prepare(QStringLiteral("UPDATE records_schema SET version = ?"));
        q.addBindValue(CurrentSchemaVersion() + 1);
        ASSERT_TRUE(q.exec());
    }
    const RecordsDatabase::Opening again = open();
    EXPECT_EQ(again.status, RecordsDatabase::Status::Newer);
    // No database is handed out with the status, so a caller cannot write to a schema it does not
    // know.
    EXPECT_FALSE(again.db);
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = bare(name);
        // The version is read through a bare connection, since open() refuses this database. Still
        // one above the current version, it shows that the refused opening did not set it back.
        EXPECT_EQ(SchemaVersion(db), CurrentSchemaVersion() + 1);
    }
    QSqlDatabase::removeDatabase(name);
}

// The cells of a CSV text (RFC 4180), row by row.
std::vector<QStringList> ParseCsv(const QString& text)
{
    // One row is open from the start, and each line end outside quotes opens the next.
    std::vector<QStringList> rows(1);
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one: "a""b" gives a"b. The index steps over
            // the second, which would otherwise end the quoted part.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                cell += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                cell += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            rows.back() << cell;
            cell.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            rows.back() << cell;
            cell.clear();
            rows.emplace_back();
            ++i;
        } else {
            cell += c;
        }
    }
    // Text that ends in a line end leaves an empty row open, which is dropped: "a,b" with CRLF
    // gives one row, not two. Without the last line end, the cell still being read is added first.
    if (!rows.back().isEmpty() || !cell.isEmpty())
        rows.back() << cell;
    else
        rows.pop_back();
    return rows;
}

TEST_P(Storage, CsvHoldsEverySheetOnceWithNamesAsTypedAndNoFormula)
{
    const auto db = openOk();
    ASSERT_TRUE(db);
    std::vector<SheetRecord> sheets;
    int n = 0;
    for (const QString& typed : kAwkwardNames)
        sheets.push_back(MakeSheet(++n, typed));
    // All sheets go in with one call here, unlike the one by one inserts above. The rows are later
    // matched to this vector by position, so the numbers must rise in the order listed.
    ASSERT_TRUE(db->insert(sheets)) << db->lastError().toStdString();

    const QString path = folder_.filePath(QStringLiteral("class.csv"));
    // ExportRecords returns its error as text, and an empty text means it succeeded.
    ASSERT_EQ(ExportRecords(*db, path), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    // The three bytes of the mark are cut off, or they would become part of the first column's
    // name.
    const std::vector<QStringList> rows = ParseCsv(QString::fromUtf8(bytes.mid(3)));
    // One row more than there are sheets, for the column names. A name whose line break escaped
    // its quotes would add rows and fail here.
    ASSERT_EQ(rows.size(), sheets.size() + 1);
    EXPECT_EQ(rows[0], CsvWriter::columnNames());
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const SheetRecord& s = sheets[i];
        const QStringList& row = rows[i + 1];
        SCOPED_TRACE(s.pupilName.left(40).toStdString());
        ASSERT_EQ(row.size(), CsvWriter::columnNames().size());
        QString name = row[0];
        // A spreadsheet would run a cell that begins like a formula.
        const bool formulaStart = !s.pupilName.isEmpty() && QStringLiteral("=+-@\t\r").contains(s.pupilName[0]);
        // The name -5 must stand in the file as '-5. The apostrophe is required first and then
        // taken off, so that the comparison below is with the name alone.
        if (formulaStart) {
            ASSERT_TRUE(name.startsWith(u'\'')) << name.toStdString();
            name.remove(0, 1);
        }
        EXPECT_EQ(name, PupilShown(s.pupilName));
        EXPECT_EQ(row[1], s.title);
        EXPECT_EQ(row[2], s.form);
        EXPECT_EQ(row[3].toInt(), s.level);
        EXPECT_EQ(row[4], s.operation);
        EXPECT_EQ(row[5].toInt(), s.score);
        EXPECT_EQ(row[6].toInt(), s.most);
        EXPECT_EQ(row[7].toInt(), s.seconds);
        // The cell holds local time in whole seconds, so the milliseconds are cut from the
        // expected value: 5250 is compared as 5000.
        EXPECT_EQ(QDateTime::fromString(row[8], QStringLiteral("yyyy-MM-dd HH:mm:ss")).toMSecsSinceEpoch(),
                  s.gradedAt - s.gradedAt % 1000);
        EXPECT_EQ(row[9], s.version);
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, Storage, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const ::testing::TestParamInfo<Backend>& info) {
                             // The database's name ends the test's name in place of an index, so a
                             // failure tells which one it was. Test names may hold only letters,
                             // digits and underscores.
                             return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

} // namespace
} // namespace sansu::test
