#include "gui/reports/dropdownkeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class DropDownFilter : public QObject
{
public:
    DropDownFilter(QComboBox* box, std::function<void()> onEnter, std::function<bool(const QString&)> valid)
        : QObject(box), m_box(box), m_onEnter(std::move(onEnter)), m_valid(std::move(valid))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            m_box->lineEdit()->deselect();
            break;
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_valid(m_box->currentText()))
                empty();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool keyPressed(QKeyEvent* key)
    {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!m_box->view()->isVisible()) {
                m_onEnter();
                return true;
            }
            return false;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            empty();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_F4:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            return false;
        default:
            return true;
        }
    }

    void empty()
    {
        m_box->setCurrentIndex(-1);
        m_box->clearEditText();
    }

    QComboBox* m_box;
    std::function<void()> m_onEnter;
    std::function<bool(const QString&)> m_valid;
};

} // namespace

namespace DropDownKeys {

void install(QComboBox* box, std::function<void()> onEnter, std::function<bool(const QString&)> valid)
{
    auto* filter = new DropDownFilter(box, std::move(onEnter), std::move(valid));
    box->lineEdit()->installEventFilter(filter);
    box->installEventFilter(filter);
    box->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    box->lineEdit()->setAcceptDrops(false);
    box->setAcceptDrops(false);
}

} // namespace DropDownKeys
