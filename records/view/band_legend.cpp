/*
 * Builds the legend as a row of labels, one for each of kScoreBands, owned through the given
 * parent.
 */
#include "records/view/band_legend.h"

#include "records/score_band.h"
#include "records/view/records_look.h"

#include <QHBoxLayout>
#include <QLabel>

namespace sansu {

QWidget* BandLegendRow(QWidget* parent)
{
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("legend"));
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    for (ScoreBand band : kScoreBands) {
        auto* l = new QLabel(QStringLiteral("%1 %2").arg(BandMark(band), BandLegend(band)), legend);
        l->setFont(RecordsTextFont());
        // Padded with zeros to six hex digits: 0xFF80 is written #00ff80.
        l->setStyleSheet(QStringLiteral("background: #%1; color: black; border: 1px solid #808080; padding: 2px 6px;")
                             .arg(BandColour(band), 6, 16, QLatin1Char('0')));
        row->addWidget(l);
    }
    // Takes up the spare width, so that the labels stay together at the start.
    row->addStretch(1);
    return legend;
}

} // namespace sansu
