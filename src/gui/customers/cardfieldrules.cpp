/*
 * Adds the customer card's typing rules beyond the shared key filters. It uses KeyFilter for
 * whole-text normalising while typing and when a field is left. For each province box it adds an
 * event filter object that is owned by the box, so it lives and dies with it.
 */
#include "gui/customers/cardfieldrules.h"

#include "core/store/shorttext.h"
#include "gui/widgets/keyfilter.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {

// Clears the box's list selection when it is about to get the focus.
class SelectionReset : public QObject
{
public:
    // Parented to the box, so the filter is deleted with it and needs no other owner.
    explicit SelectionReset(QComboBox* box) : QObject(box), m_box(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const QString text = m_box->currentText();
            // On an editable box, setting the index to -1 also empties the edit text. The text
            // read just before is therefore written back, so only the list selection is lost.
            m_box->setCurrentIndex(-1);
            m_box->setEditText(text);
        }
        // Returning false lets the focus event still reach the box.
        return false;
    }

private:
    QComboBox* m_box;
};

} // namespace

namespace CardFieldRules {

void trimWhileTyping(QLineEdit* field)
{
    KeyFilter::normaliseWhileTyping(field, ShortText::trimmed);
    KeyFilter::normaliseWhenLeft(field, ShortText::trimmed);
}

void provinceBox(QComboBox* box)
{
    KeyFilter::trimAndUpperWhileTyping(box->lineEdit());
    // On leaving, the text is trimmed first and then upper-cased with ShortText::upperAscii.
    KeyFilter::normaliseWhenLeft(box->lineEdit(),
                                 [](const QString& text) { return ShortText::upperAscii(ShortText::trimmed(text)); });
    new SelectionReset(box);
}

} // namespace CardFieldRules
