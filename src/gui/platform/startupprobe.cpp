#include "gui/platform/startupprobe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

// Watches a window's events and runs its work on the event loop's next turn after the first paint, so
// that paint is finished and on screen first.
class FirstPaintWatcher : public QObject
{
public:
    FirstPaintWatcher(QWidget* window, std::function<void()> work) : QObject(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

namespace StartupProbe {

void afterFirstPaint(QWidget* window, std::function<void()> work)
{
    new FirstPaintWatcher(window, std::move(work));
}

void quitWhenShown(QWidget* window)
{
    // The process ends on the spot, as the benchmark's bare program does: what start-up defers to after the
    // first paint, and the tearing down, are not start-up.
    if (qEnvironmentVariableIsSet("BRISELLA_QUIT_WHEN_SHOWN"))
        afterFirstPaint(window, [] { std::_Exit(0); });
}

} // namespace StartupProbe
