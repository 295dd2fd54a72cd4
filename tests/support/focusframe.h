#pragma once

#include <QImage>
#include <QWidget>

// Whether `widget`, drawn as it is on screen, shows the orange focus frame of the menus and the toolbars
// (a band of the frame's colour along its left edge).
inline bool showsFocusFrame(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    const QRgb orange = qRgb(0xe6, 0x51, 0x00);
    int onEdge = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < std::min(4, image.width()); ++x) {
            if (image.pixel(x, y) == orange) {
                ++onEdge;
                break;
            }
        }
    }
    return onEdge >= image.height() / 2;
}
