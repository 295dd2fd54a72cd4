#pragma once

#include <Qt>

// The program's dialog windows: fixed size, a title bar without buttons, left only through their own commands.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
