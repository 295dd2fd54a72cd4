#pragma once

#include <QLabel>

// A crisp picture drawn from an SVG resource at its display size; clicking it emits clicked().
class Picture : public QLabel
{
    Q_OBJECT

public:
    Picture(const QString& name, const QString& svgResource, const QSize& size, QWidget* parent);

    // Clickable pictures show the hand cursor.
    void setClickable(bool clickable);
    // A focusable clickable picture takes the focus by Tab, shows a frame while it has it, and Enter or
    // Space click it.
    void setFocusable(bool focusable);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_clickable = false;
};

// A text link: underlined, another colour while pressed, dark blue once clicked.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    LinkLabel(const QString& name, const QString& text, QWidget* parent);

    // A focusable link takes the focus by Tab, shows the pictures' focus frame while it has it, and Enter or
    // Space follow it.
    void setFocusable(bool focusable);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void setLinkState(const QString& state);
    bool m_visited = false;
};
