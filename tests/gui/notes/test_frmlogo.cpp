/*
 * Checks the company logo window end to end. Each test makes a fresh test folder and runs the
 * window through its open entry point while an exec handler presses its buttons. It then inspects
 * the Logo.bmp left in the folder and the picture the window showed. Picking a file goes through a
 * replaceable open-file handler and errors through recorded messages, so no real dialog appears.
 * Stored logos are read back as BMP and compared in RGB32 with the default, blank or solid images.
 */
#include "core/report/companylogo.h"
#include "gui/notes/frmlogo.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "support/guitestbase.h"

#include "support/testfolder.h"
#include "support/testseams.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Runs the logo window through its entry point; `act` drives it while it is open.
int runLogoWindow(const std::function<void(TfrmLogo&)>& act)
{
    // Stays -1 when no logo window reaches the exec handler, so a caller comparing it with
    // Accepted or Rejected notices that the window never ran.
    int result = -1;
    // The handler takes the place of the modal loop: act runs on the shown window, and the result
    // set by the button act pressed is returned as if exec had ended.
    Dialogs::setExecHandler([&](QDialog* dialog) {
        auto* window = qobject_cast<TfrmLogo*>(dialog);
        // Any other dialog opened meanwhile is turned down at once instead of being handed to act.
        if (!window)
            return int(QDialog::Rejected);
        act(*window);
        result = window->result();
        return result;
    });
    TfrmLogo::open(nullptr);
    // Cleared after each run so that a later run or test cannot reach this run's lambda, which
    // holds references to locals that are about to go out of scope.
    Dialogs::resetHandlers();
    return result;
}

QImage storedLogo(const TestFolder& folder)
{
    QImage image;
    // Logo.bmp is decoded as BMP whatever it contains; a missing or unreadable file gives a null
    // image, which then fails the comparisons that follow.
    image.loadFromData(folder.read("Logo.bmp"), "BMP");
    // RGB32 makes comparisons with solid() and the default picture depend on size and pixels
    // rather than on the format the decoder chose.
    return image.convertToFormat(QImage::Format_RGB32);
}

bool isWindowsBitmap(const QByteArray& bytes)
{
    // A BMP file begins with the two bytes "BM", which tells a stored bitmap apart from a file
    // kept in another format such as JPEG.
    return bytes.startsWith("BM");
}

// An opaque image of one colour, in the same RGB32 format storedLogo() returns, so the two compare
// pixel by pixel.
QImage solid(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestFrmLogo : public GuiTestBase
{
    Q_OBJECT

private slots:
    void windowHasItsControls();
    void firstUseShowsDefaultAndCancelWritesNothing();
    void applyAtOnceStoresTheDefaultPicture();
    void existingLogoIsShownAndKeptByCancel();
    void pickedJpegIsStoredAsBitmapAtItsOwnSize();
    void unreadablePickShowsDefaultAndCancelledPickChangesNothing();
    void removeStoresTwoByTwoWhiteAndDefaultRestores();
    void unwritableLogoIsReportedAndFileKept();
};

void TestFrmLogo::windowHasItsControls()
{
    TestFolder folder;
    TfrmLogo window;
    QCOMPARE(window.objectName(), QStringLiteral("TfrmLogo"));
    // The title starts with a space, and the comparison includes it.
    QCOMPARE(window.windowTitle(), QStringLiteral(" Impostazione logo Ditta"));
    QCOMPARE(window.findChild<QPushButton*>("btnSfoglia")->text(), QStringLiteral("Sfoglia..."));
    QCOMPARE(window.findChild<QPushButton*>("btnApplica")->text(), QStringLiteral("Applica e chiudi"));
    QCOMPARE(window.findChild<QPushButton*>("btnAnnulla")->text(), QStringLiteral("Annulla"));
    QCOMPARE(window.findChild<QToolButton*>("btnCancLogo")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(window.findChild<QToolButton*>("imgEuro")->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(window.findChild<QLabel*>("imgLogo"));
    // The title bar offers no close button, so the tests leave the window through Applica or
    // Annulla.
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    // Tab order: Applica, Annulla, Sfoglia.
    QCOMPARE(window.findChild<QPushButton*>("btnApplica")->nextInFocusChain(),
             window.findChild<QPushButton*>("btnAnnulla"));
    // Widgets with Qt::NoFocus sit in the focus chain but never take a Tab, so they are skipped to
    // find the next real stop after Annulla.
    QWidget* next = window.findChild<QPushButton*>("btnAnnulla")->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus)
        next = next->nextInFocusChain();
    QCOMPARE(next, window.findChild<QPushButton*>("btnSfoglia"));
}

void TestFrmLogo::firstUseShowsDefaultAndCancelWritesNothing()
{
    TestFolder folder;
    QImage shown;
    // With no Logo.bmp in the folder, the window starts from the built-in default picture.
    const int result = runLogoWindow([&](TfrmLogo& window) {
        shown = window.picture();
        window.findChild<QPushButton*>("btnAnnulla")->click();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(shown, CompanyLogo::defaultPicture());
    // Pins the default picture's size, 297 by 184, as well as its pixels.
    QCOMPARE(shown.size(), QSize(297, 184));
    // Annulla leaves the folder without a Logo.bmp, even though a picture was shown.
    QVERIFY(!folder.exists("Logo.bmp"));
}

void TestFrmLogo::applyAtOnceStoresTheDefaultPicture()
{
    TestFolder folder;
    // Applica with nothing changed still writes a file: the default picture is stored as a bitmap.
    const int result = runLogoWindow([](TfrmLogo& window) { window.findChild<QPushButton*>("btnApplica")->click(); });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(isWindowsBitmap(folder.read("Logo.bmp")));
    QCOMPARE(storedLogo(folder), CompanyLogo::defaultPicture());
}

void TestFrmLogo::existingLogoIsShownAndKeptByCancel()
{
    TestFolder folder;
    // A 50 by 30 red bitmap is the logo already stored; its bytes are kept so the test can check
    // that Annulla leaves the file untouched.
    QVERIFY(solid(QSize(50, 30), Qt::red).save(folder.file("Logo.bmp"), "BMP"));
    const QByteArray before = folder.read("Logo.bmp");
    QImage shown;
    runLogoWindow([&](TfrmLogo& window) {
        shown = window.picture();
        // imgEuro switches the window to the default picture, but only Applica stores a picture,
        // so after Annulla the file must match byte for byte.
        window.findChild<QToolButton*>("imgEuro")->click();
        window.findChild<QPushButton*>("btnAnnulla")->click();
    });
    // The window shows the stored image itself; it is converted first because the window may hold
    // it in another format.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), solid(QSize(50, 30), Qt::red));
    QCOMPARE(folder.read("Logo.bmp"), before);
}

void TestFrmLogo::pickedJpegIsStoredAsBitmapAtItsOwnSize()
{
    TestFolder folder;
    QTemporaryDir pictures;
    const QString jpeg = pictures.filePath("marchio.jpg");
    // Quality 100 keeps the JPEG close to the solid blue, but JPEG is still lossy, which is why
    // the blue channel is later checked within 8.
    QVERIFY(solid(QSize(400, 100), QColor(0, 0, 200)).save(jpeg, "JPEG", 100));

    QString askedTitle;
    QString askedFilter;
    // Answers the file question with the JPEG's path and records the title and filter the window
    // asked with.
    Dialogs::setOpenFileHandler([&](const QString& title, const QString& filter) {
        askedTitle = title;
        askedFilter = filter;
        return jpeg;
    });
    runLogoWindow([](TfrmLogo& window) {
        window.findChild<QPushButton*>("btnSfoglia")->click();
        window.findChild<QPushButton*>("btnApplica")->click();
    });
    QCOMPARE(askedTitle, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."));
    QCOMPARE(askedFilter, QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    QVERIFY(isWindowsBitmap(folder.read("Logo.bmp")));
    const QImage stored = storedLogo(folder);
    // The picture keeps its own 400 by 100 size instead of being scaled to the default's.
    QCOMPARE(stored.size(), QSize(400, 100));
    QVERIFY(qAbs(stored.pixelColor(200, 50).blue() - 200) < 8);
    // Only Logo.bmp is in the folder afterwards: the picked JPEG is neither copied in nor left
    // behind as an extra file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"Logo.bmp"});
}

void TestFrmLogo::unreadablePickShowsDefaultAndCancelledPickChangesNothing()
{
    TestFolder folder;
    // Text saved under a .jpg name cannot be decoded as an image.
    folder.write("finto.jpg", "questo non è un JPEG");
    QVERIFY(solid(QSize(20, 20), Qt::green).save(folder.file("Logo.bmp"), "BMP"));
    QImage afterBadPick;
    QImage afterCancelledPick;
    QString pick = folder.file("finto.jpg");
    Dialogs::setOpenFileHandler([&](const QString&, const QString&) { return pick; });
    runLogoWindow([&](TfrmLogo& window) {
        window.findChild<QPushButton*>("btnSfoglia")->click();
        afterBadPick = window.picture();
        // btnCancLogo puts the blank picture in place; the path is then emptied, as a cancelled
        // file dialog gives, and that pick must leave the blank picture as it is.
        window.findChild<QToolButton*>("btnCancLogo")->click();
        pick.clear();
        window.findChild<QPushButton*>("btnSfoglia")->click();
        afterCancelledPick = window.picture();
        window.findChild<QPushButton*>("btnAnnulla")->click();
    });
    // A file that cannot be read falls back to the default picture, not to the green logo stored
    // in the folder.
    QCOMPARE(afterBadPick, CompanyLogo::defaultPicture());
    QCOMPARE(afterCancelledPick, CompanyLogo::blankPicture());
}

void TestFrmLogo::removeStoresTwoByTwoWhiteAndDefaultRestores()
{
    TestFolder folder;
    runLogoWindow([](TfrmLogo& window) {
        // btnCancLogo and then Applica store the blank picture, which reads back as a 2 by 2 white
        // bitmap.
        window.findChild<QToolButton*>("btnCancLogo")->click();
        window.findChild<QPushButton*>("btnApplica")->click();
    });
    QVERIFY(isWindowsBitmap(folder.read("Logo.bmp")));
    QCOMPARE(storedLogo(folder), solid(QSize(2, 2), Qt::white));
    // The stored blank logo is what prints now, not the default one.
    QCOMPARE(CompanyLogo::current().convertToFormat(QImage::Format_RGB32), solid(QSize(2, 2), Qt::white));

    runLogoWindow([](TfrmLogo& window) {
        // imgEuro then brings back the default picture, and Applica stores it over the blank one.
        window.findChild<QToolButton*>("imgEuro")->click();
        window.findChild<QPushButton*>("btnApplica")->click();
    });
    QCOMPARE(storedLogo(folder), CompanyLogo::defaultPicture());
}

void TestFrmLogo::unwritableLogoIsReportedAndFileKept()
{
    TestFolder folder;
    // A folder in the way of Logo.bmp: no file can take its place.
    QVERIFY(QDir(folder.path()).mkdir("Logo.bmp"));
    // Records the messages the window shows instead of displaying them.
    TestSeams messages;
    const int result = runLogoWindow([](TfrmLogo& window) {
        window.findChild<QToolButton*>("btnCancLogo")->click();
        window.findChild<QPushButton*>("btnApplica")->click();
        // A failed save leaves the window open and not accepted, so Annulla is pressed to end it;
        // the run's result is then Rejected.
        if (window.result() != QDialog::Accepted)
            window.findChild<QPushButton*>("btnAnnulla")->click();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, Messages::Kind::Error);
    QCOMPARE(messages.shown[0].text,
             QStringLiteral("Attenzione: impossibile salvare il logo della Ditta.\n\r\n\rAccertarsi di "
                            "possedere i privilegi di scrittura nella cartella di installazione del "
                            "programma."));
    // The directory is still there: the failed write removed nothing.
    QVERIFY(QFileInfo(folder.file("Logo.bmp")).isDir());
}

QTEST_MAIN(TestFrmLogo)
#include "test_frmlogo.moc"
