/*
 * Moves a card screen through the records of its archive and stores the card's record back. Each
 * action builds a TArchivio from the binding's path and record size, opens it, does its work and
 * closes it. The current position lives only as text in lblPosizione: position() reads it, and it
 * is rewritten after every successful read or save, followed by recordPlaced. Archive errors end
 * in a message over the card screen instead of propagating.
 */
#include "gui/widgets/cardbrowser.h"

#include "core/store/archivio.h"
#include "gui/platform/messages.h"

#include <QLabel>

CardBrowser::CardBrowser(QWidget* screen, QLabel* lblPosizione, Binding binding)
    : QObject(screen), m_screen(screen), m_lblPosizione(lblPosizione), m_binding(std::move(binding))
{
}

qint64 CardBrowser::position() const
{
    // toLongLong gives 0 for empty or non-numeric text, which the card treats as a new record.
    return m_lblPosizione->text().trimmed().toLongLong();
}

void CardBrowser::first()
{
    browse(Move::First);
}

void CardBrowser::previous()
{
    browse(Move::Previous);
}

void CardBrowser::next()
{
    browse(Move::Next);
}

void CardBrowser::last()
{
    browse(Move::Last);
}

void CardBrowser::read(TArchivio& archive, qint64 position)
{
    const QByteArray record = archive.ReadAt(position);
    archive.Close();
    m_binding.showRecord(record);
    m_lblPosizione->setText(QString::number(position));
    emit recordPlaced(position);
}

void CardBrowser::browse(Move move)
{
    try {
        TArchivio archive(m_binding.path(), m_binding.recordSize);
        archive.OpenOrCreate();
        const qint64 count = archive.Count();
        const qint64 current = position();
        const bool onNewRecord = current == 0;

        // Previous on the first record, and Next on the last, do nothing at all.
        if ((move == Move::Previous && current == 1) ||
            (move == Move::Next && !onNewRecord && count > 0 && current >= count)) {
            archive.Close();
            return;
        }
        if (count == 0) {
            // Next on an empty archive also clears the position, leaving the card on a new record.
            if (move == Move::Next)
                m_lblPosizione->clear();
            archive.Close();
            Messages::information(m_screen, kArchiveEmptyMessage);
            return;
        }
        // Target 1 covers First, and also Previous or Next from a new record; e.g. Previous from 5
        // reads 4, and Next from 5 of 9 reads 6.
        qint64 target = 1;
        if (move == Move::Last)
            target = count;
        else if (move == Move::Previous && !onNewRecord)
            target = current - 1;
        else if (move == Move::Next && !onNewRecord)
            target = current + 1;
        read(archive, target);
    } catch (const ArchiveError&) {
        Messages::error(m_screen, kArchiveFailureMessage);
    }
}

qint64 CardBrowser::count()
{
    try {
        TArchivio archive(m_binding.path(), m_binding.recordSize);
        archive.OpenOrCreate();
        const qint64 n = archive.Count();
        archive.Close();
        return n;
    } catch (const ArchiveError&) {
        Messages::error(m_screen, kArchiveFailureMessage);
        // -1 tells callers the count failed, which keeps it apart from an empty archive's 0.
        return -1;
    }
}

bool CardBrowser::save(Confirmation confirmation)
{
    const QByteArray record = m_binding.buildRecord();
    const qint64 current = position();
    qint64 stored = 0;
    try {
        TArchivio archive(m_binding.path(), m_binding.recordSize);
        archive.OpenOrCreate();
        // A card with a position overwrites that record; a new card appends and takes the position
        // that Append returns.
        if (current > 0) {
            archive.WriteAt(current, record);
            stored = archive.Position();
        } else {
            stored = archive.Append(record);
        }
        archive.Close();
    } catch (const ArchiveSyncError& written) {
        // The record is in the file though not surely on the disk: the card points at it, so that
        // saving again overwrites it rather than adding it a second time.
        m_lblPosizione->setText(QString::number(written.position()));
        emit recordPlaced(written.position());
        Messages::notice(m_screen, m_binding.saveFailureKind, kArchiveFailureMessage);
        return false;
    } catch (const ArchiveError&) {
        Messages::notice(m_screen, m_binding.saveFailureKind, kArchiveFailureMessage);
        return false;
    }
    m_lblPosizione->setText(QString::number(stored));
    emit recordPlaced(stored);
    // The confirmation wording says whether the record was rewritten or inserted.
    if (confirmation == Confirmation::Shown)
        Messages::information(m_screen, current > 0 ? kRecordSavedMessage : kRecordInsertedMessage);
    return true;
}
