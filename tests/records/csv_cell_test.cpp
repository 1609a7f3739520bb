// A text cell of the CSV export is quoted, and one a spreadsheet could take
// for a formula (a sign it starts formulas with, in its ASCII or full-width
// form, or a blank or line end it may skip before one) gets a leading
// apostrophe; any other text is kept as it is.
#include "records/csv_export.h"

#include <gtest/gtest.h>

namespace sansu {
namespace {

TEST(CsvCell, TextsThatCouldStartAFormulaAreGuarded)
{
    const struct {
        QString text;
        bool guarded;
    } cases[] = {
        {QStringLiteral("=1+1"), true},
        {QStringLiteral("+81-3"), true},
        {QStringLiteral("-5"), true},
        {QStringLiteral("@SUM(A1:A9)"), true},
        {QStringLiteral("\t=1"), true},
        {QStringLiteral("\r=1"), true},
        {QStringLiteral("\n=1"), true},
        {QStringLiteral(" =1+1"), true},
        {QStringLiteral("\u3000=1+1"), true}, // ideographic space
        {QStringLiteral("＝HYPERLINK(\"http://x\")"), true},
        {QStringLiteral("＋1"), true},
        {QStringLiteral("－1"), true},
        {QStringLiteral("＠SUM(A1)"), true},
        {QStringLiteral("たろう"), false},
        {QStringLiteral("ﾀﾛｳ"), false},
        {QStringLiteral("a=b"), false},
        {QStringLiteral("たろう＝1"), false},
        {QStringLiteral("\"=1\""), false}, // the cell's text begins with a quote, not the sign
        {QString(), false},
    };
    for (const auto& c : cases) {
        QString quoted = c.text;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        const QString expected = QLatin1Char('"') + (c.guarded ? QStringLiteral("'") : QString()) + quoted
                               + QLatin1Char('"');
        EXPECT_EQ(CsvWriter::textCell(c.text), expected) << c.text.toStdString();
    }
}

} // namespace
} // namespace sansu
