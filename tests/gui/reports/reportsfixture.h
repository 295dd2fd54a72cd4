#pragma once

#include "core/notes/notearchive.h"
#include "gui/notes/notesfixture.h"
#include "support/guitestbase.h"

#include <QComboBox>
#include <QPushButton>

// The notes' test world (clock on 9 March 2016, messages and dialogs recorded) with the year archives the
// report screens read.
struct ReportsWorld : NotesWorld
{
    void writeYear(const QString& year, std::initializer_list<NoteFixture> notes, const QByteArray& tail = {}) const
    {
        folder.write(year + QStringLiteral(".ric"), notesBytes(notes, tail));
    }

    // Shows an application screen as the notes menu hands over to it.
    static void open(QWidget& screen, QWidget& from)
    {
        Shell::switchScreen(&from, &screen);
        QApplication::setActiveWindow(&screen);
        QVERIFY(QTest::qWaitForWindowActive(&screen));
    }
};

inline void clickPicture(QWidget* picture)
{
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
}
