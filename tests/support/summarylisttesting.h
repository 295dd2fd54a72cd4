#pragma once

#include "gui/shared/summarylistpanel.h"
#include "gui/shared/summarylistscreen.h"

#include <QByteArray>
#include <QListView>
#include <QRandomGenerator>
#include <QTest>

// What the list screen tests share: a double-click on a line, and the bytes of a damaged archive.

// Double-clicks the first line that starts with `start` (or the one after `skipped` such lines), as the user
// does; false when no line does.
inline bool chooseLine(SummaryListScreen& list, const QString& start, int skipped = 0)
{
    const QStringList lines = list.lines();
    for (int row = 0; row < lines.size(); ++row) {
        if (lines.at(row).startsWith(start) && skipped-- == 0) {
            list.panel()->selectRow(row);
            const QRect rect = list.findChild<QListView*>("lstRecords")
                                   ->visualRect(list.findChild<QListView*>("lstRecords")->currentIndex());
            QTest::mousePress(list.findChild<QListView*>("lstRecords")->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(list.findChild<QListView*>("lstRecords")->viewport(), Qt::LeftButton, {}, rect.center());
            return true;
        }
    }
    return false;
}

// `size` random bytes, the same on every run.
inline QByteArray noise(int size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator random(20150503);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}
