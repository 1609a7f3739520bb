/*
 * Makes up graded sheets for tests out of a seeded generator. RealisticHistory walks the sheets
 * from the oldest day to the newest and derives score and time from how far along it is.
 * RealisticClass calls it for each pupil who has sheets, with a seed of the pupil's own, then
 * stretches the dates over the asked period and marks the sheets with the class. Draws all move
 * the one generator on, so a draw added or left out changes the sheets after it.
 */
#include "support/records_history.h"

#include "records/pupil_name.h"
#include "shell/menu_page.h"

#include <QDateTime>
#include <algorithm>
#include <random>

namespace sansu::test {

std::vector<SheetRecord> RealisticHistory(const QString& pupilName, int sheets, const QDate& until, unsigned seed)
{
    const std::vector<DrillInfo> drills = MenuDrills();
    // The drills in favour: a few often, the rest now and then.
    const std::vector<int> weights{9, 7, 6, 8, 3, 2, 4, 1, 2, 1, 3, 5, 6, 2, 4};
    std::mt19937 random(seed);
    // Takes one weight for each drill, in the order of MenuDrills, so the list above must be at
    // least as long as the menu.
    std::discrete_distribution<std::size_t> pickDrill(weights.begin(), weights.begin() + drills.size());
    std::uniform_int_distribution<int> noise(-12, 12);
    // A few sheets a day; a history of more sheets than eleven years of
    // that (a benchmark's) has more sheets a day, not days before the program was.
    const int days = std::clamp(sheets / 3, 1, 4000);
    std::vector<SheetRecord> history;
    for (int n = 0; n < sheets; ++n) {
        const int day = n * days / sheets; // 0 .. days-1, a few sheets a day
        const double progress = static_cast<double>(day) / days;
        const DrillInfo& drill = drills[pickDrill(random)];
        // Level 1 alone for the first three tenths of the days, then up to 2, and from six tenths
        // on up to 3. A drill without levels has 0 and takes no draw here.
        const int level = drill.hasLevel ? 1 + static_cast<int>(random() % (progress < 0.3 ? 1 : progress < 0.6 ? 2 : 3)) : 0;
        const int most = drill.form == QLatin1String("Form16") ? 1 + static_cast<int>(random() % 6) : 100;
        // Half way through at level 2 the aim is 87 - 8 = 79; noise of 5 makes it 84, which gives
        // 84 of 100 or 5 of 6. Level 0 gets 8 more than level 1.
        const int aim = static_cast<int>(60 + 55 * progress) - 8 * (level - 1);
        const int score = std::clamp(most * std::clamp(aim + noise(random), 0, 100) / 100, 0, most);
        const int seconds = std::max(25, static_cast<int>((260 - 140 * progress) * (1 + 0.3 * level)) + 2 * noise(random));
        QString operation;
        if (drill.form == QLatin1String("Form14"))
            operation = random() % 2 ? QStringLiteral("ひき算") : QStringLiteral("たし算");
        else if (drill.form == QLatin1String("Form15"))
            operation = QStringList{QStringLiteral("たし算"), QStringLiteral("ひき算"), QStringLiteral("かけ算"),
                                    QStringLiteral("わり算")}[static_cast<int>(random() % 4)];
        // The last day is `until` itself. Sheets of one day are not in order of time: of 90
        // sheets, number 3 is at 18:39 and number 4 at 15:52 on the same day.
        const QDateTime at(until.addDays(day - days + 1), QTime(15 + n % 4, (n * 13) % 60));
        history.push_back({.uid = QStringLiteral("%1-%2").arg(seed).arg(n),
                           .pupilKey = PupilKey(pupilName),
                           .pupilName = PupilName(pupilName),
                           .form = drill.form,
                           .title = drill.title,
                           .level = level,
                           .operation = operation,
                           .score = score,
                           .most = most,
                           .seconds = seconds,
                           .gradedAt = at.toMSecsSinceEpoch(),
                           .version = QStringLiteral("1.0.0")});
    }
    return history;
}

QStringList ClassNames(int pupils)
{
    // The space that ends a piece keeps its last name apart from the first of the next.
    const QStringList names = QStringLiteral(
        "あおい えいた かいと さくら しょうた すず そうた たいが ちひろ つばさ ななみ はると ひなた ふうか "
        "ほのか まお みなと めい ゆいと ゆずき よしき りこ りょう れん わかな あかり いつき うた けんと こはる "
        "さら じゅん せな だいち")
                                  .split(u' ');
    QStringList out;
    // After the 34 names the list starts again with the pupil's number added: pupil 34 is あおい34.
    for (int i = 0; i < pupils; ++i)
        out << (i < names.size() ? names[i] : QStringLiteral("%1%2").arg(names[i % names.size()]).arg(i));
    return out;
}

std::vector<SheetRecord> RealisticClass(const QString& className, int pupils, const QDate& until, int days)
{
    std::vector<SheetRecord> sheets;
    const QStringList names = ClassNames(pupils);
    // In 30 days pupil 1 has 90 * 37 / 100 = 33 sheets, and pupil 0 the least, 3.
    for (int p = 0; p < pupils; ++p) {
        // From a few sheets to three a day; one pupil of ten has none yet in the period.
        const int count = p % 10 == 7 ? 0 : std::max(3, (days * 3 * ((p * 37) % 100)) / 100);
        // An empty history would have no oldest sheet to read below.
        if (count == 0)
            continue;
        std::vector<SheetRecord> history = RealisticHistory(names[p], count, until, 100u + static_cast<unsigned>(p));
        const qint64 first = QDateTime(until.addDays(1 - days), QTime(0, 0)).toMSecsSinceEpoch();
        const qint64 span = QDateTime(until, QTime(23, 0)).toMSecsSinceEpoch() - first;
        const auto [least, most] = std::minmax_element(history.begin(), history.end(), [](const SheetRecord& a, const SheetRecord& b) {
            return a.gradedAt < b.gradedAt;
        });
        // Copied out first, since the loop rewrites gradedAt in the very sheet `least` points to.
        const qint64 oldest = least->gradedAt;
        const qint64 reach = std::max<qint64>(1, most->gradedAt - oldest);
        for (SheetRecord& s : history) {
            // The pupil's weeks, fitted into the period.
            // In floating point: the product of two spans of years in
            // milliseconds is beyond 64 bits.
            s.gradedAt = first + static_cast<qint64>(static_cast<double>(s.gradedAt - oldest) * static_cast<double>(span)
                                                     / static_cast<double>(reach));
            s.className = className;
            // Pupils of every class get the same seeds, from 100 up, so the class name keeps the
            // uids of two classes apart.
            s.uid = QStringLiteral("%1-%2").arg(className, s.uid);
            sheets.push_back(s);
        }
    }
    return sheets;
}

} // namespace sansu::test
