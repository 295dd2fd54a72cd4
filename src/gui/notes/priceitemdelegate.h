#pragma once

#include <QStyledItemDelegate>

class QFont;

// Draws a price-list line of the note editor as it is: the description padded or cut to 40 characters,
// "  € " and the price padded to 12, in the list's fixed-pitch font, never cut with an ellipsis (a box too
// narrow for it scrolls sideways). The line's tooltip gives the description and the price.
class PriceItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The width a whole line takes in `font`, its margins included.
    static int lineWidth(const QFont& font);

    // The tooltip of a price-list line: its description, then its price.
    static QString tooltipOf(const QString& item);
};
