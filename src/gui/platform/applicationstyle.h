#pragma once

class QApplication;

// Gives the application its one look: the style sheet ":/style/application.qss". Start-up calls it once,
// before any screen is shown, and so do the tests that show screens. Screens write no style sheets of
// their own; they name their controls and set a "role" property, which the sheet selects on.
void applyApplicationStyle(QApplication& app);
