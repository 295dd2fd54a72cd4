#include "gui/notes/priceitemdelegate.h"

#include "core/notes/pricelistitems.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {
constexpr int kPadding = 6;
}

void PriceItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);

    const QString item = index.data().toString();
    const QString price = QStringLiteral("\u20AC ") + PriceListItems::priceOf(item);
    const QFontMetrics metrics(option.font);
    const QRect area = option.rect.adjusted(kPadding, 0, -kPadding, 0);
    const int priceWidth = metrics.horizontalAdvance(QString(PriceListItems::kPriceWidth + 2, u'0'));
    const QRect priceArea(area.right() - priceWidth, area.top(), priceWidth, area.height());
    const QRect descriptionArea(area.left(), area.top(), area.width() - priceWidth - kPadding, area.height());

    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::black));
    painter->drawText(descriptionArea, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(PriceListItems::descriptionOf(item), Qt::ElideRight, descriptionArea.width()));
    painter->drawText(priceArea, Qt::AlignRight | Qt::AlignVCenter,
                      metrics.elidedText(price, Qt::ElideLeft, priceArea.width()));
    painter->restore();
}

QSize PriceItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const QFontMetrics metrics(option.font);
    return {
        metrics.horizontalAdvance(QString(PriceListItems::kDescriptionWidth + PriceListItems::kPriceWidth + 4, u'0')),
        metrics.height() + 6};
}

QString PriceItemDelegate::tooltipOf(const QString& item)
{
    return PriceListItems::descriptionOf(item) + QStringLiteral("  \u20AC ") + PriceListItems::priceOf(item);
}

bool PriceItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), tooltipOf(index.data().toString()), view->viewport(), option.rect);
    return true;
}
