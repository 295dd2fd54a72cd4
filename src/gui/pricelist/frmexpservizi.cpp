/*
 * Fills a SpreadsheetExportSpec with the price list's texts, archive path, record size, columns
 * and values, and hands it to SpreadsheetExportScreen to build the screen. The constructor then
 * only adds the price-list picture to the command row that the base screen built.
 */
#include "gui/pricelist/frmexpservizi.h"

#include "core/pricelist/pricelistexport.h"
#include "core/store/records.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/picturebutton.h"

#include <QHBoxLayout>

namespace {

SpreadsheetExportSpec exportSpec()
{
    SpreadsheetExportSpec setup;
    setup.objectName = QStringLiteral("TfrmExpServizi");
    setup.caption = QStringLiteral(" Esporta tariffario prodotti e servizi in Microsoft Excel");
    setup.fileName = PriceListExport::kFileName;
    setup.worksheetName = PriceListExport::kWorksheetName;
    setup.helpTitle = QStringLiteral("Esportazione listino prezzi in Microsoft Excel.");
    setup.helpParagraphs = exportHelpParagraphs(
        QStringLiteral("Il pulsante Esporta archivio consente di esportare il listino prezzi dei prodotti e servizi in "
                       "un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in "
                       "grado di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft "
                       "Office)."));
    setup.archivePath = ArchivePaths::priceList();
    setup.recordSize = TRecServizio::Size;
    // Each column from PriceListExport is appended in its order, which becomes the order of the
    // export.
    for (const PriceListExport::Column& column : PriceListExport::columns())
        setup.columns.append(column);
    setup.values = PriceListExport::values;
    return setup;
}

} // namespace

TfrmExpServizi::TfrmExpServizi(QWidget* parent) : SpreadsheetExportScreen(exportSpec(), parent)
{
    // The price list's picture, between the export and the other commands.
    imgListino = new Picture(QStringLiteral("imgListino"), QStringLiteral(":/pricelist/tag.svg"), QSize(40, 40), this);
    QHBoxLayout* commands = commandRow();
    // cmdGuida's index is looked up again for each insertion: if it sits at 3, the picture takes 3
    // and pushes it to 4, and the spacing then goes in at 4, between the picture and cmdGuida.
    commands->insertWidget(commands->indexOf(cmdGuida), imgListino);
    commands->insertSpacing(commands->indexOf(cmdGuida), 24);
}
