// The yardstick of the start-up benchmark: the barest Qt Widgets program that shows a window, one line edit.
// With BRISELLA_QUIT_WHEN_SHOWN set it ends on the spot after its first paint, as Brisella does with its login
// window.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <cstdlib>

namespace {

class QuitAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLineEdit edit;
    QuitAfterFirstPaint probe;
    if (qEnvironmentVariableIsSet("BRISELLA_QUIT_WHEN_SHOWN"))
        edit.installEventFilter(&probe);
    edit.show();
    return app.exec();
}
