#pragma once

class QCoreApplication;

// The program speaks Italian whatever the machine's language: its own texts are Italian, and so must be
// those of Qt's dialogs and the dates they show.
namespace Italian {

// Before the application object exists: Qt's file dialog writes its dates in the system locale, which it
// reads from the environment, so the time category is made Italian (a setting that would override it,
// LC_ALL, is spread over the other categories first, leaving them as they were).
void prepareProcess();

// The default locale (Italian, decimal comma, no thousands separator) and the translations of Qt's own
// texts: Debian's Italian catalogue, then ours for the texts it leaves in English.
void install(QCoreApplication& app);

} // namespace Italian
