#pragma once

#include "core/store/records.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/platform/shell.h"
#include "gui/pricelist/frmservizi.h"
#include "support/testfolder.h"
#include "support/testseams.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <initializer_list>
#include <utility>

inline const QString kInserted = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
inline const QString kSaved =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// A program folder of its own, a stand-in main menu, every message recorded and every modal dialog handed
// to `onDialog` (rejected when it is not set).
struct PriceListWorld : TestSeams
{
    TestFolder folder;
    QWidget mainMenu;

    PriceListWorld() { answerDialogs(); }

    static TRecServizio item(std::initializer_list<std::pair<TRecServizio::Field, QString>> fields)
    {
        TRecServizio record;
        for (const auto& [field, text] : fields)
            record.setText(field, text);
        return record;
    }

    void writeArchive(const QList<TRecServizio>& items) const
    {
        QByteArray bytes;
        for (const TRecServizio& record : items)
            bytes += record.bytes();
        folder.write(QStringLiteral("Magazzino.pro"), bytes);
    }

    QByteArray archive() const { return folder.read(QStringLiteral("Magazzino.pro")); }

    // Record `position` (1-based) of the price list.
    TRecServizio stored(int position) const
    {
        return TRecServizio(archive().mid((position - 1) * TRecServizio::Size, TRecServizio::Size));
    }
};

// The card as the main menu shows it.
struct Card
{
    Card()
    {
        screen.show();
        QApplication::setActiveWindow(&screen);
        if (!QTest::qWaitForWindowActive(&screen))
            qWarning("the card did not become active");
    }
    template <typename T = QLineEdit> T* get(const char* name)
    {
        T* widget = screen.findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    void click(const char* name) { get<QAbstractButton>(name)->click(); }
    QString text(const char* name) { return get(name)->text(); }
    QString position() { return get<QLabel>("lblPosizione")->text(); }
    // Types into a field as the user does, then leaves it with Tab.
    void type(const char* name, const QString& keys)
    {
        QLineEdit* field = get(name);
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        QTest::keyClicks(field, keys);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    TfrmServizi screen;
};
