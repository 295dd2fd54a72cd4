/*
 * Sets up the customer archive export on SpreadsheetExportScreen. exportSpec fills the spec with
 * the screen's caption, the file and worksheet names, the help, the customers archive with its
 * record size, and the columns and per-record values from CustomerExport. The constructor then
 * adds two pictures to the command row the base screen has built.
 */
#include "gui/customers/frmexpclienti.h"

#include "core/customers/customerexport.h"
#include "core/store/records.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/picturebutton.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

namespace {

SpreadsheetExportSpec exportSpec()
{
    SpreadsheetExportSpec setup;
    setup.objectName = QStringLiteral("TfrmExpClienti");
    setup.caption = QStringLiteral(" Esporta archivio clienti in Microsoft Excel");
    setup.fileName = CustomerExport::kFileName;
    setup.worksheetName = CustomerExport::kWorksheetName;
    setup.helpTitle = QStringLiteral("Esportazione archivio clienti in Microsoft Excel.");
    setup.helpParagraphs = exportHelpParagraphs(
        QStringLiteral("Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i clienti in un "
                       "foglio di lavoro di Microsoft Excel, che potr\u00E0 essere aperto con qualsiasi software in "
                       "grado di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft "
                       "Office)."));
    setup.archivePath = ArchivePaths::customers();
    setup.recordSize = TRecCliente::Size;
    for (const CustomerExport::Column& column : CustomerExport::columns())
        setup.columns.append(column);
    // Adapts CustomerExport::values to the raw record pointer the spec passes for each record.
    setup.values = [](const char* record) { return CustomerExport::values(record); };
    return setup;
}

} // namespace

TfrmExpClienti::TfrmExpClienti(QWidget* parent) : SpreadsheetExportScreen(exportSpec(), parent)
{
    // The pointing hand beside the export command.
    icoHand = new QLabel(this);
    icoHand->setObjectName(QStringLiteral("icoHand"));
    icoHand->setPixmap(QIcon(QStringLiteral(":/customers/hand.svg")).pixmap(QSize(36, 36), devicePixelRatioF()));
    // The registry's picture, between the export and the other commands.
    imgLogo = new Picture(QStringLiteral("imgLogo"), QStringLiteral(":/customers/anagrafica.svg"), QSize(40, 40), this);
    // The hand goes right after cmdEsporta. The logo goes at cmdGuida's index, which moves Guida
    // one place on. The 24-pixel spacing then goes at Guida's new index, so it sits between the
    // logo and Guida.
    QHBoxLayout* commands = commandRow();
    commands->insertWidget(commands->indexOf(cmdEsporta) + 1, icoHand);
    commands->insertWidget(commands->indexOf(cmdGuida), imgLogo);
    commands->insertSpacing(commands->indexOf(cmdGuida), 24);
}
