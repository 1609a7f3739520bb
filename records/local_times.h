#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <limits>

namespace sansu {

// The local date and time of many moments, as the records need them for a
// table, a chart or a CSV file. The C library's local time looks at the
// time-zone file again on every call; here the zone's offset is found once
// and kept until the zone's next change of offset (summer time), so that a
// hundred thousand sheets cost one look-up, not a hundred thousand.
class LocalTimes {
public:
    explicit LocalTimes(QTimeZone zone = QTimeZone::systemTimeZone())
        : zone_(std::move(zone))
    {
    }

    // The wall-clock date and time at `msSinceEpoch` (a UTC QDateTime
    // holding the local date and time, for date(), time() and toString()).
    QDateTime wall(qint64 msSinceEpoch)
    {
        if (msSinceEpoch < from_ || msSinceEpoch >= to_)
            lookUp(msSinceEpoch);
        return QDateTime::fromMSecsSinceEpoch(msSinceEpoch + offsetMs_, Qt::UTC);
    }
    QDate day(qint64 msSinceEpoch) { return wall(msSinceEpoch).date(); }

private:
    void lookUp(qint64 ms)
    {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms, zone_);
        offsetMs_ = qint64(at.offsetFromUtc()) * 1000;
        const QTimeZone::OffsetData before = zone_.previousTransition(at.addMSecs(1));
        const QTimeZone::OffsetData after = zone_.nextTransition(at);
        from_ = before.atUtc.isValid() ? before.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        to_ = after.atUtc.isValid() ? after.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    }

    QTimeZone zone_;
    qint64 from_ = 0;
    qint64 to_ = 0;
    qint64 offsetMs_ = 0;
};

} // namespace sansu
