#pragma once

#include <QImage>
#include <QString>

// The laundry's logo, program folder + "Logo.bmp", printed on both copies of every note.
namespace CompanyLogo {

constexpr int kDefaultWidth = 297;
constexpr int kDefaultHeight = 184;

// Program folder + "Logo.bmp".
QString path();

// The built-in logo: a euro sign on 297 x 184 pixels.
QImage defaultPicture();

// A white 2 x 2 picture: stored when the user removes the logo, so the logo box prints empty.
QImage blankPicture();

// A picture file (JPEG or bitmap) as an image; the default picture when it cannot be read.
QImage loadOrDefault(const QString& file);

// Logo.bmp, or the default picture when it is missing or not a picture.
QImage current();

// Writes the picture as Logo.bmp in Windows bitmap format, replacing the old file only once the new one is
// complete; false (old file untouched) when it cannot be written.
bool store(const QImage& picture);

} // namespace CompanyLogo
