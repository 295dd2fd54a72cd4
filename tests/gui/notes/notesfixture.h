#pragma once

#include "core/clock.h"
#include "core/store/archivio.h"
#include "core/store/records.h"
#include "gui/customers/frmtrovaclienti.h"
#include "gui/notes/frmricevute.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/platform/shell.h"
#include "support/testfolder.h"
#include "support/testseams.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

inline const QDate kToday(2016, 3, 9);

// A fresh program folder with the clock on 9 March 2016; every message is recorded and every modal
// dialog is handed to `onDialog` instead of being shown. A stand-in main menu, which the application screens
// give way to as start-up wires them.
struct NotesWorld : TestSeams
{
    TestFolder folder;
    QWidget mainMenu;

    NotesWorld()
    {
        setNow(QDateTime(kToday, QTime(10, 30)));
        answerDialogs();
    }

    Shown lastShown() const { return last(); }

    // Appends notes numbered 1..count to the year's archive, with the given paid flag text.
    void storeNotes(const QString& year, int count, const QString& paid = kNo) const
    {
        TArchivio archive(folder.file(year + QStringLiteral(".ric")), TRecRicevuta::Size);
        archive.OpenOrCreate();
        for (int i = 1; i <= count; ++i)
            archive.Append(noteRecord(i, paid));
        archive.Close();
    }

    static QByteArray noteRecord(int number, const QString& paid = kNo)
    {
        TRecRicevuta note;
        note.setText(TRecRicevuta::NumRic, QString::number(number));
        note.setText(TRecRicevuta::Data, QStringLiteral("0%1/02/2016").arg(number));
        note.setText(TRecRicevuta::LavRigo01, QStringLiteral("Lavanderia Stella"));
        note.setText(TRecRicevuta::CliRigo01, QStringLiteral("Cliente %1").arg(number));
        note.setText(TRecRicevuta::Descrizione(1), QStringLiteral("Camicia"));
        note.setText(TRecRicevuta::Importo(1), QStringLiteral("%1,00").arg(number));
        note.setText(TRecRicevuta::Totale, QStringLiteral("%1,00").arg(number));
        note.setText(TRecRicevuta::DaSaldare, paid);
        return note.bytes();
    }
};

// The note editor opened on a year, as the notes menu hands it over.
struct EditorWorld : NotesWorld
{
    TfrmRicevute editor;

    explicit EditorWorld(const QString& year = QStringLiteral("2016"), bool show = true)
    {
        editor.giveWayTo(&mainMenu);
        editor.setCustomerSearch([](QWidget* parent) { return TfrmTrovaClienti::choose(parent, Caller::NoteEditor); });
        editor.openYear(year);
        if (show)
            open();
    }

    void open()
    {
        editor.show();
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));
    }

    template <typename T = QLineEdit> T* field(const QString& name) const
    {
        T* found = editor.findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    void click(const QString& name) const { QTest::mouseClick(field<QWidget>(name), Qt::LeftButton); }

    // Fills every field that a save requires.
    void fillRequired() const
    {
        field(QStringLiteral("txtLavRigo01"))->setText(QStringLiteral("Lavanderia Stella"));
        field(QStringLiteral("txtCliRigo01"))->setText(QStringLiteral("Mario Rossi"));
        field(QStringLiteral("txtDescrizione01"))->setText(QStringLiteral("Camicia"));
        field(QStringLiteral("txtDataRitiro"))->setText(QStringLiteral("12/03/2016"));
        field(QStringLiteral("txtOraRitiro"))->setText(QStringLiteral("17:30"));
    }

    QByteArray archive() const { return folder.read(QStringLiteral("2016.ric")); }
};
