/*
 * Writes two notes into a 2015 archive and one customer record, then goes through start-up's
 * screens. From the customer card's first record, the history dialog is answered by picking its
 * first listed note. The note editor must then be visible with year 2015 in its title, position 2
 * and the customer's name, while the card is hidden.
 */
#include "core/store/records.h"
#include "gui/app/startup.h"
#include "gui/customers/frmstoricocliente.h"
#include "support/guitestbase.h"
#include "support/testfolder.h"
#include "support/testseams.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>

// Start-up's wiring: a note double-clicked in a customer's history opens in the note editor, in its year and
// with its position, in place of the customer card.
class TestHistoryToEditor : public GuiTestBase
{
    Q_OBJECT

private slots:
    void chosenNoteOpensInTheEditor();
};

void TestHistoryToEditor::chosenNoteOpensInTheEditor()
{
    TestSeams seams;
    TestFolder folder;
    QByteArray notes;
    for (const char* customer : {"Anna Bianchi", "Mario Rossi"}) {
        TRecRicevuta note;
        // Numbers count the records already in the buffer: an empty buffer gives note 1, and one
        // record's Size gives note 2.
        note.setText(TRecRicevuta::NumRic, QStringLiteral("%1").arg(notes.size() / TRecRicevuta::Size + 1));
        note.setText(TRecRicevuta::CliRigo01, QString::fromLatin1(customer));
        notes += note.bytes();
    }
    folder.write(QStringLiteral("2015.ric"), notes);
    TRecCliente customer;
    customer.setText(TRecCliente::Cliente, QStringLiteral("Mario Rossi"));
    folder.write(QStringLiteral("Contatti.pro"), customer.bytes());

    ApplicationScreens screens;
    // Asking for the main menu makes the application screens behind it, so the card can then be
    // found among the top-level widgets.
    screens.mainMenu();
    const auto window = [](const char* name) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String(name))
                return window;
        }
        return static_cast<QWidget*>(nullptr);
    };
    QWidget* card = window("TfrmClienti");
    QVERIFY(card);
    card->show();
    card->findChild<QToolButton*>(QStringLiteral("cmdPrimo"))->click();
    // This runs in place of the modal history dialog: it fills the list, selects its first row and
    // opens that note, returning the result the dialog set.
    seams.answerDialogs([](QDialog* dialog) {
        auto* history = qobject_cast<TfrmStoricoCliente*>(dialog);
        history->fill();
        auto* list = history->findChild<QListView*>(QStringLiteral("lstRecords"));
        list->setCurrentIndex(list->model()->index(0, 0));
        history->openChosenNote();
        return history->result();
    });
    card->findChild<QToolButton*>(QStringLiteral("cmdStorico"))->click();

    QWidget* editor = window("TfrmRicevute");
    QVERIFY(editor && editor->isVisible());
    QVERIFY(!card->isVisible());
    QCOMPARE(editor->windowTitle(), QStringLiteral(" Brisella - Emissione note di tintoria anno 2015"));
    // Position 2 is where the customer's note sits in the archive, after the other customer's
    // note.
    QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("2"));
    QCOMPARE(editor->findChild<QLineEdit*>(QStringLiteral("txtCliRigo01"))->text(), QStringLiteral("Mario Rossi"));
}

QTEST_MAIN(TestHistoryToEditor)
#include "test_history_to_editor.moc"
