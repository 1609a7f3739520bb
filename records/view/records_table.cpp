#include "records/view/records_table.h"

#include "frame/look.h"

#include <QEvent>
#include <QPainter>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <QStyledItemDelegate>

namespace sansu {
namespace {

// What the size of a cell of the table's font depends on: its text and
// alignment, its room, and what a style sheet may style it by (state, place
// in the row, features such as wrapping).
struct CellLook {
    QString text;
    int alignment = 0;
    QSize room;
    int features = 0;
    int state = 0;
    int position = 0;
    bool operator==(const CellLook&) const = default;
};

size_t qHash(const CellLook& look, size_t seed = 0)
{
    return qHashMulti(seed, look.text, look.alignment, look.room.width(), look.room.height(), look.features, look.state,
                      look.position);
}

// The toolkit's delegate, remembering the size of each look it measured.
// The table's cells hold text only, in the table's font: a cell with a font,
// a picture, a check box or a size of its own is measured every time.
class KeptSizes : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        for (const int role : {Qt::FontRole, Qt::DecorationRole, Qt::CheckStateRole, Qt::SizeHintRole})
            if (index.data(role).isValid())
                return QStyledItemDelegate::sizeHint(option, index);
        // Sizes measured in another font are let go of.
        if (option.font != font_) {
            sizes_.clear();
            font_ = option.font;
        }
        const CellLook key{.text = index.data(Qt::DisplayRole).toString(),
                           .alignment = index.data(Qt::TextAlignmentRole).toInt(),
                           .room = option.rect.size(),
                           .features = static_cast<int>(option.features),
                           .state = static_cast<int>(option.state),
                           .position = static_cast<int>(option.viewItemPosition)};
        if (const auto kept = sizes_.constFind(key); kept != sizes_.constEnd())
            return *kept;
        // A few dozen looks are kept; a table whose texts keep changing starts afresh.
        if (sizes_.size() > 4096)
            sizes_.clear();
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        sizes_.insert(key, size);
        return size;
    }

private:
    mutable QFont font_;
    mutable QHash<CellLook, QSize> sizes_;
};

// The toolkit's header, remembering its size: the table asks for it at
// every change of its geometry (some twenty times as it opens), and the
// header measures its headings again each time. What it measures is its
// headings' texts in its font and style, so those let it measure afresh.
class KeptHeader : public QHeaderView {
public:
    explicit KeptHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
        // As the table's own header is.
        setSectionsClickable(true);
        setHighlightSections(true);
        connect(this, &QHeaderView::sectionCountChanged, this, [this] { kept_ = {}; });
    }

    void setModel(QAbstractItemModel* model) override
    {
        QHeaderView::setModel(model);
        kept_ = {};
        if (model)
            connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { kept_ = {}; });
    }

    QSize sizeHint() const override
    {
        if (!kept_.isValid())
            kept_ = QHeaderView::sizeHint();
        return kept_;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            kept_ = {};
        return QHeaderView::event(event);
    }

private:
    mutable QSize kept_;
};

} // namespace

RecordsTable::RecordsTable(QWidget* parent)
    : QTableWidget(parent)
{
    setHorizontalHeader(new KeptHeader(this));
    setItemDelegate(new KeptSizes(this));
}

void RecordsTable::fitToTexts(int firstColumn)
{
    for (int c = firstColumn; c < columnCount(); ++c)
        resizeColumnToContents(c);
    resizeRowsToContents();
}

int RecordsTable::widthOfColumns() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columnCount(); ++c)
        width += c == 0 && horizontalHeader()->sectionResizeMode(0) == QHeaderView::Stretch
                   ? std::max(sizeHintForColumn(0), horizontalHeader()->sectionSizeHint(0))
                   : columnWidth(c);
    return width;
}

void RecordsTable::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    if (!hasFocus())
        return;
    // Round the row chosen; a table without rows, round the whole of it.
    const int row = currentRow();
    QRect shown = viewport()->rect();
    if (row >= 0 && columnCount() > 0)
        shown = visualRect(model()->index(row, 0)).united(visualRect(model()->index(row, columnCount() - 1)));
    if (shown.isEmpty())
        return;
    QPainter painter(viewport());
    const QColor ring(FocusRing(ShownColours()));
    for (int d = 0; d < kFocusRingWidth; ++d) {
        const QRect band = shown.adjusted(d, d, -d, -d);
        painter.fillRect(band.left(), band.top(), band.width(), 1, ring);
        painter.fillRect(band.left(), band.bottom(), band.width(), 1, ring);
        painter.fillRect(band.left(), band.top(), 1, band.height(), ring);
        painter.fillRect(band.right(), band.top(), 1, band.height(), ring);
    }
}

void RecordsTable::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    viewport()->update();
}

void RecordsTable::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    viewport()->update();
}

void RecordsTable::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    // The ring leaves the row it stood round.
    viewport()->update();
}

void RecordsTable::bringIntoView(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    executeDelayedItemsLayout();
    scrollTo(model()->index(row, 0), QAbstractItemView::PositionAtCenter);
}

} // namespace sansu
