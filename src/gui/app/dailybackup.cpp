/*
 * Runs DailyCopy::make on a QtConcurrent thread and collects its result on the main thread, either
 * when the watcher reports the end or at once in waitForFinished. m_pending makes sure the result
 * is collected once, whichever path comes first.
 */
#include "gui/app/dailybackup.h"

#include "gui/platform/messages.h"

#include <QApplication>
#include <QtConcurrent/QtConcurrentRun>

DailyBackup::DailyBackup(QWidget* owner, QObject* parent) : QObject(parent), m_owner(owner)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &DailyBackup::collect);
}

DailyBackup::~DailyBackup()
{
    // The worker reads m_cancel through the request's pointer, so the flag is set and the wait
    // finished before the flag itself is destroyed.
    m_cancel = true;
    m_future.waitForFinished();
}

void DailyBackup::start()
{
    if (m_pending)
        return;
    DailyCopy::Request request = DailyCopy::requestForToday();
    request.cancel = &m_cancel;
    m_day = request.day;
    m_pending = true;
    // The lambda copies the request; only its cancel pointer refers back to this object.
    m_future = QtConcurrent::run([request] { return DailyCopy::make(request); });
    m_watcher.setFuture(m_future);
}

void DailyBackup::waitForFinished()
{
    m_future.waitForFinished();
    collect();
}

void DailyBackup::collect()
{
    if (!m_pending)
        return;
    m_pending = false;
    m_last = m_future.result();
    const QString notice = m_last.notice();
    // m_toldOn keeps the day of the last notice, so a second troubled copy on the same day stays
    // silent.
    if (!notice.isEmpty() && m_toldOn != m_day) {
        m_toldOn = m_day;
        QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : m_owner.data();
        Messages::warning(parent, notice);
    }
    emit finished();
}
