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
#include "gui/reports/frmmenurieplavoro.h"
#include "gui/reports/frmstatistiche.h"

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
    Shell::setApplication(Shell::Application::Anagrafica, add(std::make_unique<TfrmClienti>()));
    auto* servizi = add(std::make_unique<TfrmServizi>());
    // The price list's lists put the chosen item on the card that opens them.
    const auto onCard = [](TfrmServizi* card) {
        return [card](const ChosenRecord& chosen) { card->showItem(chosen.position, chosen.bytes); };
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
    // The note editor's commands that open screens of other areas are wired here, by their setters, once
    // the screen behind them exists; until then the command stays out of the editor's toolbar:
    //   ricevute->setSearchOpener(...)      cmdTrova      the note search
    //   ricevute->setUnpaidListOpener(...)  cmdDaSaldare  the notes still to be paid
    //   ricevute->setOverdueListOpener(...) cmdScaduti    the unpaid notes past their pick-up date
    //   ricevute->setExportOpener(...)      cmdEsporta    the notes export
    // An opener receives the editor: [](TfrmRicevute* editor) { TfrmTrova search(editor); search.run(); }.
}

// Later screens go first, so nothing outlives a screen it points to.
ApplicationScreens::~ApplicationScreens()
{
    while (!m_screens.empty())
        m_screens.pop_back();
}
