#pragma once

// Small helpers the benchmark files share.
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace sansu::bench {

// Lets closed windows go and the repaints and other posted work run.
inline void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The median of `values` (0 for none).
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

} // namespace sansu::bench
