#pragma once

#include <QHash>
#include <QObject>

class QLabel;
class QPoint;
class QWidget;

// The status line of a screen: a one-line hint for the command under the mouse, emptied when the
// mouse leaves it or moves over the background.
class StatusHints : public QObject
{
    Q_OBJECT
public:
    explicit StatusHints(QLabel* panInfo);

    void add(QWidget* command, const QString& hint);
    // Moving the mouse over `background` empties the line.
    void clearOver(QWidget* background);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHint(const QString& hint);
    bool overCommand(QWidget* background, const QPoint& position) const;

    QLabel* m_panInfo;
    QHash<QObject*, QString> m_hints;
    bool m_showsHint = false; // the line holds a command's hint, not the screen's own text
};
