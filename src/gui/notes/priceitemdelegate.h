#pragma once

#include <QStyledItemDelegate>

// Draws a price-list line of the note editor as two columns: the description on the left (cut with an
// ellipsis when the box is narrow) and the euro price on the right, so the price always shows. The line's
// tooltip gives the whole description and the price.
class PriceItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The tooltip of a price-list line: its description in full, then its price.
    static QString tooltipOf(const QString& item);
};
