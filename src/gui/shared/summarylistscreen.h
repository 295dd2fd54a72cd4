#pragma once

#include "core/lists/archivelines.h"
#include "core/lists/listfilling.h"
#include "core/lists/summaryline.h"
#include "core/lists/summarylines.h"
#include "core/store/record.h"
#include "gui/shared/caller.h"
#include "gui/shared/screenframe.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class SummaryListPanel;

// One criterion field of a search screen: the field's name (e.g. "txtCliente"), the caption beside
// it and the record field it is looked for in. The highlight frame is "eff" + the name without "txt".
struct SearchCriterion
{
    QString name;
    QString caption;
    int field;
};

// Lines that are not built from one archive record alone (the ready list joins the note states to the
// notes): the lines in display order, each with the position of the archive record it stands for.
struct PlacedLines
{
    QStringList lines;
    QList<qint64> positions;
};

// What makes one list screen: its window, its archive, which records it lists and how their lines
// read. A screen with criteria first shows the search panel; one without fills itself when shown.
struct SummaryListSpec
{
    QString objectName; // the screen class, e.g. "TfrmTrovaClienti"
    QString caption;    // window title, e.g. " Trova clienti in archivio"
    QString printTitle; // txtTitolo of the printout
    LineOrder order = LineOrder::Sorted;
    int itemWidth = 1600;
    bool opensCards = true; // double-click hands a record over
    bool hasMemory = false; // the screen serves several callers, told apart by lblMemory

    QString archivePath;
    const RecordLayout* record = nullptr;
    // The line of a record: a layout (every list of the program), or a function building the whole text.
    const LineLayout* layout = nullptr;
    RecordLine line;
    RecordRule rule; // lists without criteria; null lists every record
    // Lists without criteria that go on past a record their rule cannot read: in place of `rule`, the
    // selection, and the warning shown once after the filling, naming the records left out.
    RecordSelection selection;
    std::function<QString(const QList<qint64>& positions)> unreadableNotice;
    QList<SearchCriterion> criteria; // in the order Enter moves through them
    // Lists that total an amount of their records: the amount of a record (none when it cannot be read: it
    // adds nothing), and the line shown under the list and printed after the lines, from the number of lines
    // and their sum.
    std::function<std::optional<double>(const char* record)> amount;
    std::function<QString(qsizetype lines, long double sum)> totalLine;
    // Lists without criteria whose lines join more than the archive's records: in place of `line`, `rule`
    // and `selection`, builds the lines with their records' positions (it may tell the user of what it
    // met on the way, over the screen it is given, and throws ArchiveError when it cannot read); a
    // double-click hands over the archive record at the chosen line's position.
    std::function<PlacedLines(QWidget* screen)> placedLines;
    // When set, the list shows a count line lblTrovate with this text for its number of lines.
    std::function<QString(qsizetype lines)> countLine;
};

// A sorted list of the records of `archivePath`, one line per record built by `line`, lines `itemWidth`
// logical pixels wide; owners add their rule or criteria.
SummaryListSpec sortedListSpec(const QString& objectName, const QString& caption, const QString& printTitle,
                               const QString& archivePath, const LineLayout& line, int itemWidth);

// The list screen that the summary lists share: optional search panel panAvvio with its count line,
// list panel panContainer with the quick find, Stampa and Chiudi. A double-click (or Enter on the list)
// reads the record behind the line at the position the list keeps for it, hands it back to the opener
// (recordChosen, and chosenRecord() once the screen has closed), then closes the screen; the opener puts it
// on its own card. A filling that takes long shows its progress under the list and stops at Escape, keeping
// the lines found and saying the list is incomplete. The window is as wide as its longest line allows within
// the screen, or as the user last left it.
class SummaryListScreen : public SharedDialog
{
    Q_OBJECT

public:
    explicit SummaryListScreen(const SummaryListSpec& setup, QWidget* parent = nullptr);

    // Who opens the screen (screens serving several callers): its marker goes into lblMemory.
    void setCaller(Caller caller);

    // Shows the screen modally (through the dialog seam) and returns when it closes.
    int run();

    // The record behind the line double-clicked last (1-based position and bytes), when one was handed
    // back.
    const std::optional<ChosenRecord>& chosenRecord() const { return m_chosen; }

    // The search panel's field of that name (e.g. "txtCliente"), or nullptr.
    QLineEdit* criterionField(const QString& name) const;

    // Lists without criteria: reads the archive and shows the lines of the records the rule accepts.
    // Runs when the screen is shown. A failure keeps the lines read so far and shows the archive failure
    // message; with a selection, records it cannot read are left out and named in one warning.
    void fill();
    // btnCerca: lists the records that match the given criteria, or says the archive failed.
    void search();
    // Double-click or Enter on the list: hands the record behind the selected line back, then closes
    // the screen.
    void openChosenLine();
    // btnStampa.
    void print();

    SummaryListPanel* panel() const { return m_panel; }
    QStringList lines() const;

signals:
    // A double-clicked line's record, handed back to the opener as the screen closes.
    void recordChosen(const ChosenRecord& chosen);

protected:
    // Whether a chosen record is handed back: screens serving several callers ask their marker.
    virtual bool handsBack() const { return true; }

    // The search panel (nullptr on lists without criteria) and its parts.
    QWidget* panAvvio = nullptr;
    QLabel* lblRigo04 = nullptr;
    QLabel* lblRigo05 = nullptr;
    QLabel* lblRigo06 = nullptr;
    QLabel* lblAttendere = nullptr;
    QLabel* lblConta = nullptr;
    QPushButton* btnCerca = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QLabel* lblTrovate = nullptr;
    // The list panel and its parts.
    QWidget* panContainer = nullptr;
    QLineEdit* txtTrova = nullptr;
    QPushButton* btnTrova = nullptr;
    QListView* lstRecords = nullptr;
    QPushButton* btnStampa = nullptr;
    QPushButton* btnChiudi = nullptr;
    QLabel* lblMemory = nullptr; // only on screens that serve several callers

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QWidget* buildSearchPanel();
    QWidget* buildListPanel();
    // Reads the archive into rows, showing the progress of a long reading in the status line.
    FilledList readRows(const RecordSelection& select, const ReadingHint& hint = {});
    void showRows(FilledList& filling);
    void fillPlacedLines();
    // The status line: a long operation's progress, or else the notice that the list is incomplete.
    void showStatus(const QString& progress);
    void setProgramSize(const QSize& size);
    void fitToLines();

    SummaryListSpec m_spec;
    std::optional<ChosenRecord> m_chosen;
    SummaryListPanel* m_panel = nullptr;
    QList<QLineEdit*> m_criteriaFields;
    QLabel* m_status = nullptr; // lblStato: progress of a long filling or print, or the list being incomplete
    QString m_notice;
    QLabel* m_totals = nullptr; // lblTotali: lines and their sum, on lists that total an amount
    QString m_totalLine;
    QSize m_programSize; // the size the program last gave the window; another one is the user's
    bool m_sizeRemembered = false;
};
