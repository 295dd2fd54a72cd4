/*
 * Builds a small laundry setup and saves screenshots of the main windows. It writes the shop's
 * header lines and a ten-item price list, then stores notes for 2016. It then shows the menu, the
 * note editor filled with a sample customer and three items, the calendar and the numbering
 * window, and saves each window as a PNG. Every grab after the menu follows processEvents, so
 * pending layout, focus and resize work is painted before the window is captured.
 */
#include "gui/notes/frmcalendario.h"
#include "gui/notes/frmmenuricevute.h"
#include "gui/notes/frmnumerazione.h"
#include "notesfixture.h"
#include <QListView>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Set before any window is built, so the forms handle numbers and dates in the Italian style
    // the sample texts use, such as "3,50" and "15/03/2016".
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    NotesWorld world;
    world.folder.write("Lavanderia.ini",
                       "[Dati Lavanderia]\r\nRigo 1=Lavanderia Stella Blu\r\nRigo 2=Via Garibaldi 12\r\nRigo 3=20121 "
                       "Milano (MI)\r\nRigo 4=Tel. 02 1234567\r\nRigo 5=P. IVA 01234567890\r\n");
    // The price list is an archive of TRecServizio::Size-byte records, with one record appended
    // per item. Close follows the loop so the file is complete before any window is opened.
    TArchivio pl(world.folder.file("Magazzino.pro"), TRecServizio::Size);
    pl.OpenOrCreate();
    const char* items[][2] = {{"Camicia", "3,50"},
                              {"Giacca", "8,00"},
                              {"Pantalone", "5,50"},
                              {"Abito da sera", "18,00"},
                              {"Piumone matrimoniale", "25,00"},
                              {"Cappotto lana", "14,00"},
                              {"Tenda (al metro)", "6,00"},
                              {"Cravatta seta", "4,00"},
                              {"Stiratura camicia", "2,00"},
                              {"Tappeto (al mq)", "12,00"}};
    for (auto& it : items) {
        TRecServizio r;
        r.setText(TRecServizio::Descrizione, it[0]);
        r.setText(TRecServizio::Prezzo, it[1]);
        pl.Append(r.bytes());
    }
    pl.Close();
    world.storeNotes("2016", 4);
    TfrmRicevute editor;
    TfrmMenuRicevute menu;
    // The menu is given the editor before it is shown, and its screenshot is taken before the
    // editor opens its year.
    menu.setNoteEditor(&editor);
    menu.setWindowState(Qt::WindowNoState);
    menu.resize(1280, 770);
    menu.show();
    menu.grab().save("/tmp/notesshots/menu.png");
    editor.openYear("2016");
    editor.show();
    editor.setWindowState(Qt::WindowNoState);
    editor.resize(1280, 770);
    editor.txtCliRigo01->setText("Mario Rossi");
    editor.txtCliRigo02->setText("Via Roma 1");
    editor.txtCliRigo03->setText("20100 Milano MI");
    editor.txtCliRigo04->setText("Tel. 333 1234567");
    editor.txtCliRigo05->setText("Codice fiscale: RSSMRA80A01F205X");
    editor.txtDescrizione01->setText("Camicia");
    editor.txtImporto01->setText("3,50");
    editor.txtDescrizione02->setText("Giacca");
    editor.txtImporto02->setText("8,00");
    editor.txtDescrizione03->setText("Piumone matrimoniale");
    editor.txtImporto03->setText("25,00");
    editor.txtDataRitiro->setText("15/03/2016");
    editor.txtOraRitiro->setText("17:30");
    // Row 2 is selected and the total is computed after all three amounts are set, so the captured
    // editor shows a total for these lines.
    editor.lstRecords->setCurrentIndex(editor.lstRecords->model()->index(2, 0));
    editor.computeTotal();
    editor.txtDescrizione04->setFocus();
    // Making the editor the active window lets the focus on the fourth description line appear in
    // the grab.
    QApplication::setActiveWindow(&editor);
    app.processEvents();
    editor.grab().save("/tmp/notesshots/editor.png");
    // A second grab at a larger size shows how the same form stretches.
    editor.resize(1680, 1000);
    app.processEvents();
    editor.grab().save("/tmp/notesshots/editor_large.png");
    // Both dialogs are parented to the editor and shown on top of it in turn.
    TfrmCalendario cal(&editor);
    cal.show();
    app.processEvents();
    cal.grab().save("/tmp/notesshots/calendar.png");
    TfrmNumerazione num(&editor);
    num.lblMemory->setText("ricevute");
    num.show();
    app.processEvents();
    num.grab().save("/tmp/notesshots/numbering.png");
    return 0;
}
