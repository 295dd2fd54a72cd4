#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every message box of the program. Texts are passed exactly as the program defines them; the
// boxes only fold their CR LF pairs into line breaks for display.
namespace Messages {

enum class Kind { Information, Warning, Error, Question, Plain, Choice };

// Notices with OK and Cancel; the answer is ignored.
void information(QWidget* parent, const QString& text);
void warning(QWidget* parent, const QString& text);
void error(QWidget* parent, const QString& text);
// OK only.
void plain(QWidget* parent, const QString& text);
// Yes and No; true for Yes.
bool question(QWidget* parent, const QString& text);
// A question with the buttons "Sì", "No" and "Annulla" (Escape answers Annulla).
enum class Answer { Yes, No, Cancel };
Answer choice(QWidget* parent, const QString& text);
// A notice of the given kind, for callers that choose the kind at run time.
void notice(QWidget* parent, Kind kind, const QString& text);
// A notice about what a window shows, given once the window is on screen (a window being shown is first
// drawn, so the notice never stands in front of an empty place).
void noticeOnceShown(QWidget* window, Kind kind, const QString& text);

// Test seam: while a responder is set, no box is shown; the responder sees each message and answers
// questions (its result is ignored for notices).
using Responder = std::function<bool(Kind kind, const QString& text)>;
void setResponder(Responder responder);
// Answers the three-way questions while set; without it they go to the responder as Kind::Choice, and
// its true and false answer Yes and No.
using ChoiceResponder = std::function<Answer(const QString& text)>;
void setChoiceResponder(ChoiceResponder responder);

} // namespace Messages
