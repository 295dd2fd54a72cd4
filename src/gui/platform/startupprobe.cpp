#include "gui/platform/startupprobe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <vector>

namespace {

// Watches a window's events and, on the event loop's next turn after its first paint (so that paint is
// finished and on screen first), runs the work handed to it, in order. One per window.
class FirstPaintWatcher : public QObject
{
public:
    explicit FirstPaintWatcher(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    static FirstPaintWatcher* of(QWidget* window)
    {
        for (QObject* child : window->children()) {
            if (auto* watcher = dynamic_cast<FirstPaintWatcher*>(child))
                return watcher;
        }
        return new FirstPaintWatcher(window);
    }

    void append(std::function<void()> work) { m_work.push_back(std::move(work)); }
    void prepend(std::function<void()> work) { m_work.insert(m_work.begin(), std::move(work)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                for (const std::function<void()>& work : m_work)
                    work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::vector<std::function<void()>> m_work;
};

} // namespace

namespace StartupProbe {

void afterFirstPaint(QWidget* window, std::function<void()> work)
{
    FirstPaintWatcher::of(window)->append(std::move(work));
}

void quitWhenShown(QWidget* window)
{
    // The process ends on the spot, as the benchmark's bare program does, before anything deferred to after the
    // first paint: that work is not start-up, and neither is the tearing down.
    if (qEnvironmentVariableIsSet("BRISELLA_QUIT_WHEN_SHOWN"))
        FirstPaintWatcher::of(window)->prepend([] { std::_Exit(0); });
}

} // namespace StartupProbe
