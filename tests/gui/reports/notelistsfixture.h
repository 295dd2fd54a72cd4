#pragma once

#include "core/lists/archivelines.h"
#include "core/notes/notesamples.h"
#include "gui/shared/summarylistpanel.h"
#include "gui/shared/summarylistscreen.h"
#include "support/guitestbase.h"
#include "support/summarylisttesting.h"
#include "support/testfolder.h"
#include "support/testseams.h"

#include <QListView>
#include <QTest>

inline const QDate kNoteListsToday(2015, 3, 10);

// A fresh program folder for the notes of 2015, the clock on 10 March 2015, every message, question and
// opened file recorded.
struct NoteListsWorld : TestSeams
{
    TestFolder folder;

    NoteListsWorld() { setNow(QDateTime(kNoteListsToday, QTime(18, 45))); }

    QString archivePath() const { return folder.file(QStringLiteral("2015.ric")); }
    void writeNotes(const QList<NoteSamples::Note>& notes) const
    {
        folder.write(QStringLiteral("2015.ric"), NoteSamples::archiveBytes(notes));
    }
    void append(const QByteArray& bytes) const
    {
        folder.write(QStringLiteral("2015.ric"), folder.read(QStringLiteral("2015.ric")) + bytes);
    }
};

// Records what a list hands back to the note editor.
struct EditorStandIn
{
    QList<ChosenRecord> received;
    void listenTo(SummaryListScreen& list)
    {
        QObject::connect(&list, &SummaryListScreen::recordChosen,
                         [this](const ChosenRecord& chosen) { received.append(chosen); });
    }
};
