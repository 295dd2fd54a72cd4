/*
 * Checks that the application-wide style sheet is already installed when the tests start. It
 * checks that the sheet styles plain labels by their dynamic "role" property, and styles LinkLabel
 * differently when it is pressed and when it has been visited. Both tests read colours through
 * textColour, which polishes the widget first so the sheet's rules are applied before the palette
 * is read.
 */
#include "gui/widgets/picture.h"
#include "support/guitestbase.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

QColor textColour(QWidget& widget)
{
    // Polishing applies the style sheet now. Without it, a widget that was never shown would still
    // report the default palette.
    widget.ensurePolished();
    return widget.palette().color(QPalette::WindowText);
}

void mouse(LinkLabel& link, QEvent::Type type, const QPoint& at)
{
    // A press reports the left button as held and a release reports no button held, as a real
    // mouse does once the button is up.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, link.mapToGlobal(at), Qt::LeftButton, held, {});
    QApplication::sendEvent(&link, &event);
}

} // namespace

class TestApplicationStyle : public GuiTestBase
{
    Q_OBJECT

private slots:
    void rolesTakeTheSheetsLook();
    void linksChangeColourWithTheirState();
};

// The sheet comes from the program's resources and reaches a control through its role alone.
void TestApplicationStyle::rolesTakeTheSheetsLook()
{
    QVERIFY(!qApp->styleSheet().isEmpty());
    QLabel warning;
    warning.setProperty("role", QStringLiteral("warning"));
    QCOMPARE(textColour(warning), QColor(0xDC, 0x14, 0x3C));
    QLabel title;
    title.setProperty("role", QStringLiteral("title"));
    QCOMPARE(textColour(title), QColor(0x1f, 0x5f, 0x99));
    QVERIFY(title.font().bold());
    QCOMPARE(title.font().pointSize(), 13);
    QLabel plain;
    // A label with no role must keep the application's palette, so the role rules do not reach
    // ordinary labels.
    QCOMPARE(textColour(plain), QApplication::palette().color(QPalette::WindowText));
}

void TestApplicationStyle::linksChangeColourWithTheirState()
{
    const QColor link(0x15, 0x65, 0xc0);
    const QColor pressed(0xe6, 0x51, 0x00);
    const QColor visited(0x0d, 0x1b, 0x5e);
    LinkLabel label(QStringLiteral("lnkWeb"), QStringLiteral("Sito web"), nullptr);
    // The 120 by 20 size puts (5,5) inside the label and (500,5) outside it, which the press and
    // release steps below rely on.
    label.resize(120, 20);
    QSignalSpy clicked(&label, &LinkLabel::clicked);
    QCOMPARE(textColour(label), link);

    mouse(label, QEvent::MouseButtonPress, QPoint(5, 5));
    QCOMPARE(textColour(label), pressed);
    mouse(label, QEvent::MouseButtonRelease, QPoint(500, 5)); // released outside: not followed
    QCOMPARE(textColour(label), link);
    QCOMPARE(clicked.count(), 0);

    mouse(label, QEvent::MouseButtonPress, QPoint(5, 5));
    mouse(label, QEvent::MouseButtonRelease, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
    // After a completed click the label takes its visited colour and underline, rather than going
    // back to the plain link colour.
    QCOMPARE(textColour(label), visited);
    QVERIFY(label.font().underline());
}

QTEST_MAIN(TestApplicationStyle)
#include "test_application_style.moc"
