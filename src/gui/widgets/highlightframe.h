#pragma once

#include <QFrame>

// The yellow frame behind an input field, shown while the field has the focus. It follows the
// field's geometry, so it works inside layouts.
class HighlightFrame : public QFrame
{
    Q_OBJECT
public:
    // Creates the frame `name` (e.g. "effCliente") as a sibling behind `field`.
    static HighlightFrame* attach(QWidget* field, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HighlightFrame(QWidget* field, const QString& name);
    void follow();

    QWidget* m_field;
};
