#pragma once

#include "core/lists/listrows.h"
#include "core/lists/quickfind.h"
#include "core/lists/summarylines.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class SummaryListModel;

// The list part of a summary list screen: the two quick-find instructions, txtTrova with btnTrova,
// the list lstRecords of lines in "Courier New" 12 and, on lists that open a card, the
// double-click instruction lblRigo03. The income summary uses it on its own; the other list
// screens through SummaryListScreen.
class SummaryListPanel : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        LineOrder order = LineOrder::Sorted;
        // The width of every line in logical pixels (wider than the window, so long lines scroll
        // sideways); it grows further to fit the longest line.
        int itemWidth = 1600;
        bool opensCards = true;       // shows lblRigo03 and reports double-clicks and Enter on a line
        bool enterMovesToFind = true; // Enter in txtTrova, after finding, moves the focus to btnTrova
    };

    explicit SummaryListPanel(const Options& options, QWidget* parent = nullptr);

    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QListView* lstRecords;
    QLabel* lblRigo03; // nullptr on lists that open no card

    SummaryListModel* model() const { return m_model; }

    // Takes the rows of a filling, sizes them and shows the scroll bars.
    void setRows(ListRows rows);
    // Replaces the lines by whole texts without records behind them.
    void setLines(const QStringList& lines);
    void clear();
    // Every line in the list's order (built on the spot: the list keeps no text per line).
    QStringList lines() const;

    // Forgets the last quick-find key and empties txtTrova, as when a list screen is shown.
    void resetQuickFind();
    // btnTrova: selects the next line holding the text of txtTrova.
    void quickFind();

    int selectedRow() const;
    QString selectedLine() const;
    // The 1-based archive position of the record behind the selected line, 0 when none is selected.
    qint64 selectedPosition() const;
    void selectRow(int row);

signals:
    // The list was double-clicked, on a line or below the last one, or Enter was pressed in it (lists
    // that open a card).
    void lineChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sizeRows();

    Options m_options;
    SummaryListModel* m_model;
    QuickFind m_quickFind;
};
