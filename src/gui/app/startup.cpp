#include "gui/app/startup.h"

#include "gui/app/dailybackup.h"
#include "gui/app/frmavvio.h"
#include "gui/app/frmcambiapassword.h"
#include "gui/app/frmpassword.h"
#include "gui/customers/frmclienti.h"
#include "gui/notes/frmmenuricevute.h"
#include "gui/notes/frmricevute.h"
#include "gui/platform/shell.h"
#include "gui/pricelist/frmexpservizi.h"
#include "gui/pricelist/frmservizi.h"
#include "gui/pricelist/frmsottoscorta.h"
#include "gui/pricelist/frmstampaservizi.h"
#include "gui/pricelist/frmtrovaservizi.h"
#include "gui/reports/frmdasaldare.h"
#include "gui/reports/frmexpricevute.h"
#include "gui/reports/frmmenurieplavoro.h"
#include "gui/reports/frmscadutinonsaldati.h"
#include "gui/reports/frmstatistiche.h"
#include "gui/reports/frmtrovaricevute.h"

namespace {

// The note editor opens the note search and the lists of notes anew each time, modally, on the year it
// holds, in its own mode ("ricevute"); a double-click puts the chosen note on the editor.
template <typename NoteList> void openNoteList(TfrmRicevute* editor)
{
    NoteList list(editor->archivePath(), editor);
    list.setMemory(TfrmTrovaRicevute::kNoteEditorMode);
    list.setNoteEditor([editor](const ChosenRecord& chosen) { editor->showNote(chosen.position, chosen.bytes); });
    list.run();
}

void openNotesExport(TfrmRicevute* editor)
{
    TfrmExpRicevute exporting(editor->archivePath(), editor);
    exporting.run();
}

} // namespace

ApplicationScreens::ApplicationScreens()
{
    m_login = add(std::make_unique<TfrmPassword>());
    auto* avvio = add(std::make_unique<TfrmAvvio>());
    auto* cambiaPassword = add(std::make_unique<TfrmCambiaPassword>(m_login));
    m_login->setChangePasswordScreen(cambiaPassword);
    Shell::setMainMenu(avvio);
    m_backup = std::make_unique<DailyBackup>();
    QObject::connect(m_login, &TfrmPassword::loggedIn, m_backup.get(), &DailyBackup::start);

    // The applications of the main menu.
    auto* clienti = add(std::make_unique<TfrmClienti>());
    Shell::setApplication(Shell::Application::Anagrafica, clienti);
    auto* servizi = add(std::make_unique<TfrmServizi>());
    // The price list's lists put the chosen item on the card that opens them.
    const auto onCard = [](TfrmServizi* card) {
        return [card](const ChosenRecord& chosen) { card->showRecord(chosen.position, chosen.bytes); };
    };
    servizi->setSearchOpener([onCard](TfrmServizi* card) { TfrmTrovaServizi::findForCard(card, onCard(card)); });
    servizi->setLowStockListOpener([onCard](TfrmServizi* card) { TfrmSottoscorta::showForCard(card, onCard(card)); });
    servizi->setPrintOpener([](TfrmServizi* card) { TfrmStampaServizi::printFields(card, card->fields()); });
    servizi->setExportOpener([](TfrmServizi* card) {
        TfrmExpServizi exporter(card);
        exporter.run();
    });
    Shell::setApplication(Shell::Application::Listino, servizi);
    auto* menuRicevute = add(std::make_unique<TfrmMenuRicevute>());
    auto* ricevute = add(std::make_unique<TfrmRicevute>());
    menuRicevute->setNoteEditor(ricevute);
    // The notes menu's income links appear once their screens are set.
    menuRicevute->setStatisticsScreen(add(std::make_unique<TfrmStatistiche>()));
    menuRicevute->setIncomeSummaryScreen(add(std::make_unique<TfrmMenuRiepLavoro>()));
    Shell::setApplication(Shell::Application::Note, menuRicevute);
    // The note editor's commands that open the screens of the note reports.
    ricevute->setSearchOpener(openNoteList<TfrmTrovaRicevute>);
    ricevute->setUnpaidListOpener(openNoteList<TfrmDaSaldare>);
    ricevute->setOverdueListOpener(openNoteList<TfrmScadutiNonSaldati>);
    ricevute->setExportOpener(openNotesExport);
    // A note double-clicked in a customer's history opens in the note editor, in its year.
    clienti->setHistoryNoteOpener([clienti, ricevute](int year, qint64 position, const QByteArray& record) {
        ricevute->openYear(QString::number(year));
        Shell::switchScreen(clienti, ricevute);
        ricevute->showNote(position, record);
    });
}

// Later screens go first, so nothing outlives a screen it points to.
ApplicationScreens::~ApplicationScreens()
{
    while (!m_screens.empty())
        m_screens.pop_back();
}
