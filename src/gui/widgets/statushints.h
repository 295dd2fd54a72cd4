#pragma once

#include <QHash>
#include <QObject>

class QLabel;
class QPoint;
class QWidget;

// The status line of a screen: a one-line hint for the command under the mouse, or reached by Tab,
// emptied when the mouse leaves it or moves over the background. A command's hint is also its
// tooltip; the keys bound to it (CommandKeys) follow the hint in the tooltip and show in the key label
// beside the status line, so the hint's own text stays as it is.
class StatusHints : public QObject
{
    Q_OBJECT
public:
    explicit StatusHints(QLabel* panInfo);

    // The label beside the status line that names the keys of the command whose hint is shown.
    void setKeyLabel(QLabel* keys);

    void add(QWidget* command, const QString& hint);
    // Moving the mouse over `background` empties the line.
    void clearOver(QWidget* background);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHint(const QString& hint, const QWidget* command = nullptr);
    bool overCommand(QWidget* background, const QPoint& position) const;

    QLabel* m_panInfo;
    QLabel* m_keys = nullptr;
    QHash<QObject*, QString> m_hints;
    bool m_showsHint = false;            // the line holds a command's hint, not the screen's own text
    const QWidget* m_shownFor = nullptr; // the command whose hint the line holds, when known
};
