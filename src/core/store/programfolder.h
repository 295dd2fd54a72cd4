#pragma once

#include <QString>

// The folder that holds the executable; every data file lives there.
namespace ProgramFolder {

// The folder as a path ending with '/'.
QString path();

// Program folder + file name.
QString file(const QString& fileName);

// Tests point the program at a folder of their own.
void setForTesting(const QString& folder);

} // namespace ProgramFolder
