/*
 * Paints each price-list row as one line of text over the style's usual background, sizes every
 * row to the width of a full line, and replaces the tooltip with the row's description and price.
 */
#include "gui/notes/priceitemdelegate.h"

#include "core/notes/pricelistitems.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kPadding = 6;
// Characters in a full line: the description, the four characters of the "  € " separator, and the
// price.
constexpr int kItemLength = PriceListItems::kDescriptionWidth + 4 + PriceListItems::kPriceWidth;

} // namespace

void PriceItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // With the text cleared, the style draws only the background and the selection; the text is
    // drawn below without elision.
    background.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);

    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::black));
    painter->drawText(option.rect.adjusted(kPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data().toString());
    painter->restore();
}

QSize PriceItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {lineWidth(option.font), QFontMetrics(option.font).height() + 6};
}

int PriceItemDelegate::lineWidth(const QFont& font)
{
    // The width is measured on a string of zeros as long as a line, which matches any line in a
    // fixed-pitch font; the padding is added on both sides.
    return QFontMetrics(font).horizontalAdvance(QString(kItemLength, u'0')) + 2 * kPadding;
}

QString PriceItemDelegate::tooltipOf(const QString& item)
{
    return PriceListItems::descriptionOf(item) + QStringLiteral("  \u20AC ") + PriceListItems::priceOf(item);
}

bool PriceItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    // Other help events, and tooltips over no item, keep the base class behaviour.
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), tooltipOf(index.data().toString()), view->viewport(), option.rect);
    return true;
}
