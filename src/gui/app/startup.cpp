#include "gui/app/startup.h"

#include "gui/app/frmavvio.h"
#include "gui/app/frmcambiapassword.h"
#include "gui/app/frmpassword.h"
#include "gui/customers/frmclienti.h"
#include "gui/notes/frmmenuricevute.h"
#include "gui/notes/frmricevute.h"
#include "gui/platform/shell.h"

ApplicationScreens::ApplicationScreens()
{
    m_login = add(std::make_unique<TfrmPassword>());
    auto* avvio = add(std::make_unique<TfrmAvvio>());
    auto* cambiaPassword = add(std::make_unique<TfrmCambiaPassword>(m_login));
    m_login->setChangePasswordScreen(cambiaPassword);
    Shell::setMainMenu(avvio);

    // The applications of the main menu.
    Shell::setApplication(Shell::Application::Anagrafica, add(std::make_unique<TfrmClienti>()));
    auto* menuRicevute = add(std::make_unique<TfrmMenuRicevute>());
    menuRicevute->setNoteEditor(add(std::make_unique<TfrmRicevute>()));
    Shell::setApplication(Shell::Application::Note, menuRicevute);
}

// Later screens go first, so nothing outlives a screen it points to.
ApplicationScreens::~ApplicationScreens()
{
    while (!m_screens.empty())
        m_screens.pop_back();
}
