#pragma once

#include "records/view/records_summary.h"
#include "records/view/stamp_month.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace sansu {

// The records window's texts as a screen reader is given them: kana and
// ASCII digits, dates and counts as a pupil says them (1がつ みっか, いっこ),
// each beside the text the window shows (records_summary.h, stamp_month.h).

QString SpokenDay(const QDate& day, const QDate& today); // にせんにじゅうよねん 1がつ みっか, or 1がつ みっか this year
QString SpokenDrillTitle(const SummaryRow& row);           // ひゃくますゲーム（たしざん）
QString SpokenScoreText(int score, int most);               // 45てん、60てん ちゅう
QStringList SpokenSummaryHeadings();
QStringList SpokenSummaryCells(const SummaryRow& row, const QDate& today);
QStringList SpokenBestHeadings();
QStringList SpokenBestCells(const SheetRecord& sheet, const QDate& today);
QString SpokenBestCaption();
QString SpokenChartCaption(const SummaryRow& row);
QString SpokenChartHeading(const SummaryRow& row, bool practised);
QString SpokenMonthTitle(int year, int month); // にせんにじゅうよねん ごがつ

} // namespace sansu
