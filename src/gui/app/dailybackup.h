#pragma once

#include "core/backup/dailycopy.h"

#include <QDate>
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <atomic>

// The day's safety copy, started after each successful login and made on a worker thread, so the main
// menu is usable at once. When the copy went to another folder than the chosen one, or is incomplete,
// or failed, the user is told in one message, once a day.
class DailyBackup : public QObject
{
    Q_OBJECT

public:
    // `owner` carries the notice when no window of the program is active (the main menu).
    explicit DailyBackup(QWidget* owner = nullptr, QObject* parent = nullptr);
    // Stops a copy in progress (it leaves nothing half-made behind) and waits for it.
    ~DailyBackup() override;

    // Starts the day's copy unless one is being made; returns at once.
    void start();
    // Waits for the copy in progress, then reports it as the end of the copy does.
    void waitForFinished();
    const DailyCopy::Result& lastResult() const { return m_last; }

signals:
    void finished();

private:
    void collect();

    QPointer<QWidget> m_owner;
    QFuture<DailyCopy::Result> m_future;
    QFutureWatcher<DailyCopy::Result> m_watcher;
    std::atomic_bool m_cancel{false};
    bool m_pending = false;
    QDate m_day;
    QDate m_toldOn;
    DailyCopy::Result m_last;
};
