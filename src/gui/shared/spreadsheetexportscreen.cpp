/*
 * Implements the export screen the exports share, and the question-and-message dialogue around
 * writing its file. The constructor builds the grid, the command row and the status line from a
 * SpreadsheetExportSpec, which the screen keeps for later steps. Each show that the program
 * requests reads the archive into an ExportTableModel, turning every record into a row through the
 * spec's values function. The export commits any open cell edit, then writes the model's rows to a
 * spreadsheet file in the program folder. Both long steps show their progress in panInfo through a
 * LongOperation that can stop them.
 */
#include "gui/shared/spreadsheetexportscreen.h"

#include "core/export/spreadsheetfile.h"
#include "core/lists/archivelines.h"
#include "core/store/programfolder.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/longoperation.h"
#include "gui/platform/messages.h"
#include "gui/platform/tmisc.h"
#include "gui/shared/exporttablemodel.h"
#include "gui/shared/guide.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/statushints.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

const QString kExportQuestion =
    QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
                   "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kExportDoneQuestion =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kExportStoppedMessage =
    QStringLiteral("Esportazione interrotta: il file non è stato scritto e quello di prima, se c'era, è rimasto "
                   "com'era.");

const QString kExportFailureMessage =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel "
                   "non sia già aperto.");

// The caller's paragraph comes first and the two shared ones follow it, always in the same order.
QStringList exportHelpParagraphs(const QString& first)
{
    return {
        first,
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
                       "Excel. Questa operazione crea in tempo reale un file in formato XLS contenente le schede in "
                       "archivio, che potrà essere aperto immediatamente rispondendo affermativamente al messaggio "
                       "di domanda che appare."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
                       "qualsiasi."),
    };
}

namespace {

const QString kInitialInfo = QStringLiteral("Esportazione archivio in Microsoft Excel.");

// The count is the number of rows the model holds after the reading stopped, formatted by
// LongOperation::number.
QString incompleteGridText(qint64 rows)
{
    return QStringLiteral("Griglia incompleta: lettura dell'archivio interrotta con Esc (%1 schede lette fin qui); "
                          "l'esportazione scriverebbe solo queste.")
        .arg(LongOperation::number(rows));
}

// Only the exported columns go to the model, each with its grid header and read-only flag; the
// width loop and columnOf place them at grid columns 1 onward.
QList<ExportTableModel::Column> gridColumns(const QList<ExportColumn>& columns)
{
    QList<ExportTableModel::Column> grid;
    for (const ExportColumn& column : columns)
        grid.append({column.gridHeader, column.readOnly});
    return grid;
}

// The file's columns come from the same exported columns, each with its own file header and file
// width, and without the number column.
QList<SpreadsheetColumn> fileColumns(const QList<ExportColumn>& columns)
{
    QList<SpreadsheetColumn> file;
    for (const ExportColumn& column : columns)
        file.append({column.fileHeader, column.fileWidth});
    return file;
}

} // namespace

// m_spec is a copy held by the screen, because the help button, the reading, the writing and
// columnOf all use it after the constructor has returned; the model is a child of the screen.
SpreadsheetExportScreen::SpreadsheetExportScreen(const SpreadsheetExportSpec& setup, QWidget* parent)
    : SharedDialog(setup.objectName, setup.caption, parent), m_spec(setup),
      m_model(new ExportTableModel(gridColumns(setup.columns), this))
{
    grdRecords = new QTableView(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setModel(m_model);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    // Rows keep a fixed height of 21 pixels and are never resized to fit their contents.
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A cell opens for editing on a double-click, on the edit key or on any typed key; what is
    // typed goes into the model, which is where writeFile reads the rows from.
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    // Column 0 is the number column, and exported column i sits at grid column i + 1: the spec's
    // first column gives its width to grid column 1.
    grdRecords->setColumnWidth(0, setup.numberColumn.gridWidth);
    for (int i = 0; i < setup.columns.size(); ++i)
        grdRecords->setColumnWidth(i + 1, setup.columns.at(i).gridWidth);

    cmdEsporta = new PictureButton(QStringLiteral("cmdEsporta"), QStringLiteral(":/icons/export.svg"),
                                   QStringLiteral("Esporta archivio"), this, 40);
    cmdGuida = new PictureButton(QStringLiteral("cmdGuida"), QStringLiteral(":/icons/guide.svg"),
                                 QStringLiteral("Guida"), this, 40);
    cmdEsci = new PictureButton(QStringLiteral("cmdEsci"), QStringLiteral(":/icons/exit.svg"), QStringLiteral("Esci"),
                                this, 40);
    connect(cmdEsporta, &QToolButton::clicked, this, &SpreadsheetExportScreen::exportFile);
    // Each click opens a new modal guide window over this screen, with the spec's help title and
    // paragraphs.
    connect(cmdGuida, &QToolButton::clicked, this,
            [this] { showGuide(this, m_spec.helpTitle, m_spec.helpParagraphs); });
    // Esci closes the screen by rejecting it, and that ends run().
    connect(cmdEsci, &QToolButton::clicked, this, &QDialog::reject);

    panInfo = new QLabel(kInitialInfo, this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setProperty("role", QStringLiteral("statusLine"));
    panInfo->setFrameShape(QFrame::StyledPanel);
    panInfo->setMinimumHeight(24);
    auto* hints = new StatusHints(panInfo);
    hints->add(cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    hints->add(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    hints->add(cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    hints->clearOver(this);
    hints->clearOver(grdRecords->viewport());

    // The command row goes into the body layout below the grid; commandRow() hands it to derived
    // screens so they can add buttons to it.
    m_commands = new QHBoxLayout;
    m_commands->addWidget(cmdEsporta);
    m_commands->addStretch(1);
    m_commands->addWidget(cmdGuida);
    m_commands->addWidget(cmdEsci);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new ScreenBanner(setup.caption, this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 0, 12, 0);
    body->addWidget(grdRecords, 1);
    body->addLayout(m_commands);
    layout->addLayout(body, 1);
    layout->addWidget(panInfo);
    // The size is fixed, and SharedDialog::showEvent centres the screen from this rectangle.
    setFixedSize(1100, 680);
}

int SpreadsheetExportScreen::run()
{
    return Dialogs::exec(this);
}

void SpreadsheetExportScreen::showEvent(QShowEvent* event)
{
    SharedDialog::showEvent(event);
    // Only a show the program asks for reads the archive, so restoring a minimised screen does not
    // read it again.
    if (!event->spontaneous())
        fill();
}

void SpreadsheetExportScreen::fill()
{
    // The model is told before and after the reading, which appends rows one at a time in between.
    // endFilling runs whether or not the reading was stopped.
    m_model->beginFilling();
    const SelectedRecords read = readIntoGrid();
    m_model->endFilling();
    // The progress has gone with the reading; what stays is the usual line, or the grid being incomplete.
    panInfo->setText(read.stopped ? incompleteGridText(m_model->rowCount()) : kInitialInfo);
}

SelectedRecords SpreadsheetExportScreen::readIntoGrid()
{
    // The first lambda puts each progress text into panInfo, and the second builds that text from
    // the records done and the total. The result of carryOn tells readSelected whether to go on.
    LongOperation operation([this](const QString& progress) { panInfo->setText(progress); },
                            [](qint64 done, qint64 total) {
                                return LongOperation::progressText(QStringLiteral("Lettura dell'archivio in corso"),
                                                                   done, total);
                            });
    // Each record that is read becomes one grid row through the spec's values function, in the
    // order readSelected delivers the records.
    return readSelected(
        m_spec.archivePath, m_spec.recordSize, {},
        [this](qint64, const char* record) { m_model->appendRow(m_spec.values(record)); },
        [&operation](qint64 done, qint64 total) { return operation.carryOn(done, total); });
}

int SpreadsheetExportScreen::columnOf(const QString& name) const
{
    // The number column's name is tried first and maps to 0. The exported columns then map to
    // their index plus one, so the third gives 3, and a name that matches nothing gives -1.
    if (name == m_spec.numberColumn.name)
        return 0;
    for (int i = 0; i < m_spec.columns.size(); ++i) {
        if (m_spec.columns.at(i).name == name)
            return i + 1;
    }
    return -1;
}

QString SpreadsheetExportScreen::filePath() const
{
    // The path depends only on the spec's file name, so every export from this screen writes to
    // the same file in the program folder.
    return ProgramFolder::file(m_spec.fileName);
}

// commitData is a protected slot of the view, so it is reached through the meta-object system; it
// hands the open editor's text to the model before the file reads the rows.
void SpreadsheetExportScreen::commitOpenEdit()
{
    // A cell still being typed in counts as edited: the file holds what the grid shows.
    if (QWidget* editor = grdRecords->indexWidget(grdRecords->currentIndex()))
        QMetaObject::invokeMethod(grdRecords, "commitData", Q_ARG(QWidget*, editor));
}

bool SpreadsheetExportScreen::writeFile()
{
    // The worksheet name and the file columns come from the spec, so the grid's number column is
    // not among them.
    const SpreadsheetFile file(m_spec.worksheetName, fileColumns(m_spec.columns));
    LongOperation operation([this](const QString& progress) { panInfo->setText(progress); },
                            [](qint64 done, qint64 total) {
                                return LongOperation::progressText(QStringLiteral("Esportazione in corso"), done, total,
                                                                   QStringLiteral("righe"));
                            });
    // The file asks the model for each row's texts by row index and reports its progress to
    // carryOn, which can stop it. Both the boolean result and any ExportError go on to
    // runSpreadsheetExport.
    return file.write(
        filePath(), m_model->rowCount(), [this](qsizetype row) { return m_model->values(int(row)); },
        [&operation](qsizetype done, qsizetype total) { return operation.carryOn(done, total); });
}

void runSpreadsheetExport(QWidget* parent, const QString& path, const std::function<bool()>& write)
{
    // If the user declines the first question, the function returns before write runs.
    if (!Messages::question(parent, kExportQuestion))
        return;
    try {
        // A false result means the user stopped the writing. The stopped message says the earlier
        // file, if there was one, is unchanged, and no offer to open it follows.
        if (!write()) {
            Messages::plain(parent, kExportStoppedMessage);
            return;
        }
    } catch (const ExportError&) {
        Messages::plain(parent, kExportFailureMessage);
        return;
    }
    // The offer to open the file comes only after a complete write; answering no leaves the
    // written file closed.
    if (Messages::question(parent, kExportDoneQuestion))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void SpreadsheetExportScreen::exportFile()
{
    // The open edit is committed inside write, so it happens only after the user has confirmed the
    // first question.
    runSpreadsheetExport(this, filePath(), [this] {
        commitOpenEdit();
        return writeFile();
    });
}
