/*
 * Builds the list part of a summary list screen and wires its quick find and its line-chosen
 * signal. The panel owns a SummaryListModel shown in a list view with uniform rows. Each setRows
 * or setLines works out a single row size from the longest line. Trova searches the model's rows
 * from the selected row through a QuickFind that keeps its last key, then selects the row it
 * returns. With opensCards set, event filters turn a left double-click or Enter on the list into
 * lineChosen.
 */
#include "gui/shared/summarylistpanel.h"

#include "gui/platform/messages.h"
#include "gui/shared/summarylistmodel.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/textbutton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kEmptyListMessage = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

QLabel* instruction(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace

SummaryListPanel::SummaryListPanel(const Options& options, QWidget* parent)
    : QWidget(parent), lblRigo03(nullptr), m_options(options), m_model(new SummaryListModel(options.order, this))
{
    lblRigo01 = instruction(QStringLiteral("lblRigo01"),
                            QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da "
                                           "cercare e premere il pulsante Trova."),
                            this);
    lblRigo02 = instruction(QStringLiteral("lblRigo02"),
                            QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                           "ricerca, fare di nuovo clic su Trova."),
                            this);

    txtTrova = new QLineEdit(this);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    btnTrova = makeTextButton(QStringLiteral("btnTrova"), QStringLiteral("Trova"), this);
    connect(btnTrova, &QPushButton::clicked, this, &SummaryListPanel::quickFind);
    // Enter finds at once; where the Enter chain goes on to btnTrova, a second Enter finds the next line.
    EnterChain::onEnter(txtTrova, [this] {
        quickFind();
        if (m_options.enterMovesToFind)
            btnTrova->setFocus();
    });

    lstRecords = new QListView(this);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setModel(m_model);
    // Uniform item sizes let the view use one row's size for every row, which matches the single
    // size hint the model reports.
    lstRecords->setUniformItemSizes(true);
    lstRecords->setFont(QFont(QStringLiteral("Courier New"), 12));
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no eliding and the horizontal bar always on, long lines stay whole and scroll sideways
    // instead of being cut.
    lstRecords->setTextElideMode(Qt::ElideNone);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(txtTrova, 1);
    findRow->addWidget(btnTrova);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblRigo01);
    layout->addWidget(lblRigo02);
    layout->addLayout(findRow);
    layout->addWidget(lstRecords, 1);
    if (options.opensCards) {
        lblRigo03 =
            instruction(QStringLiteral("lblRigo03"),
                        QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."), this);
        lblRigo03->setProperty("role", QStringLiteral("warning"));
        layout->addWidget(lblRigo03);
        // Any double-click on the list counts, also below the last line: the selected line, or none,
        // is what the owner opens. Enter on the list opens the selected line the same way.
        lstRecords->viewport()->installEventFilter(this);
        // Mouse events arrive at the viewport and key presses at the view itself, so each one gets
        // its own filter.
        lstRecords->installEventFilter(this);
    }
    // The rows get a size from the list's font before any filling.
    sizeRows();
}

bool SummaryListPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A left double-click anywhere in the viewport emits lineChosen and is consumed; other buttons
    // and events pass on to the view.
    if (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit lineChosen();
        return true;
    }
    // Return and Enter on the list emit lineChosen and are consumed; every other key, the arrows
    // included, reaches the view.
    if (watched == lstRecords && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit lineChosen();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SummaryListPanel::setRows(ListRows rows)
{
    m_model->setRows(std::move(rows));
    sizeRows();
}

void SummaryListPanel::setLines(const QStringList& lines)
{
    m_model->setLines(lines);
    sizeRows();
}

void SummaryListPanel::clear()
{
    // Clearing keeps the last row size, which is worked out again on the next setRows or setLines.
    m_model->clear();
}

QStringList SummaryListPanel::lines() const
{
    return m_model->rows().lines();
}

void SummaryListPanel::sizeRows()
{
    const QFontMetrics metrics(lstRecords->font());
    // Width is the longest line's character count times the advance of 'M', plus 8. A
    // 120-character line with a 10-pixel advance gives 1208, so the default itemWidth of 1600
    // still wins. Height is the font height plus 2.
    const int longest = int(m_model->longestLine()) * metrics.horizontalAdvance(QLatin1Char('M')) + 8;
    m_model->setRowSize(QSize(std::max(m_options.itemWidth, longest), metrics.height() + 2));
}

void SummaryListPanel::resetQuickFind()
{
    m_quickFind.reset();
    txtTrova->clear();
}

void SummaryListPanel::quickFind()
{
    // The search gets the rows, the selected row (-1 when none) and the typed text. An empty list
    // shows a message and leaves the selection as it was.
    const QuickFind::Result result = m_quickFind.find(m_model->rows(), selectedRow(), txtTrova->text());
    if (result.status == QuickFind::Status::EmptyList) {
        Messages::plain(this, kEmptyListMessage);
        return;
    }
    // Every status other than EmptyList ends with result.row selected and scrolled into view.
    selectRow(int(result.row));
}

int SummaryListPanel::selectedRow() const
{
    const QModelIndexList selected = lstRecords->selectionModel()->selectedIndexes();
    // Single selection allows at most one selected index. When none is selected the result is -1,
    // which lineAt turns into an empty text and selectedPosition into 0.
    return selected.isEmpty() ? -1 : selected.first().row();
}

QString SummaryListPanel::selectedLine() const
{
    return m_model->lineAt(selectedRow());
}

qint64 SummaryListPanel::selectedPosition() const
{
    const int row = selectedRow();
    return row >= 0 && row < m_model->rows().size() ? m_model->rows().position(row) : 0;
}

void SummaryListPanel::selectRow(int row)
{
    // The current index and the selection are set together: keyboard moves start from the current
    // index, while selectedRow reads the selection.
    const QModelIndex index = m_model->index(row);
    lstRecords->setCurrentIndex(index);
    lstRecords->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    lstRecords->scrollTo(index);
}
