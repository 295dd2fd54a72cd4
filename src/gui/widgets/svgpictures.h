#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

// The program's pictures are SVG resources, drawn at the size each place shows them by Qt's SVG image and icon
// plugins, which load the SVG library with the first picture drawn. Those of the first window are also drawn by
// the build (tools/prerender_pictures.cpp, with render() below) into resources of plain pixels under
// ":/prerendered/", so the login window comes up without the SVG library or any image decoder: on a screen of
// scale 1, where such pixels exist for the size asked, they are shown as they are, the same pixels the SVG gives.
// Elsewhere the SVG is drawn.
namespace SvgPictures {

enum class Kind {
    Picture, // drawn to fill exactly the size asked (the Picture widget)
    Icon     // drawn by Qt's icon engine, keeping the drawing's proportions (buttons, the window icon)
};

// `svgResource` drawn to fill `size` (device-independent pixels), for the application's screen.
QPixmap picture(const QString& svgResource, const QSize& size);

// An icon of `svgResource` for the square sizes given: the sizes the places that show it ask for.
QIcon icon(const QString& svgResource, const QList<int>& sizes);

// The drawing of `svgFile` at `size` pixels, as the two functions above draw it on a screen of scale 1
// (premultiplied ARGB).
QImage render(Kind kind, const QString& svgFile, const QSize& size);

// Where the pre-rendered pixels of `svgResource` (":/area/name.svg") at `size` live:
// ":/prerendered/area/name-WxH.argb" for a picture, ":/prerendered/area/name-iconN.argb" for an icon. The build's
// list of pre-rendered pictures names the same paths.
QString prerenderedPath(Kind kind, const QString& svgResource, const QSize& size);

// The pixels file's content: the width and the height as two 32-bit numbers of this machine's byte order, then the
// rows of premultiplied ARGB pixels. fromPixels gives a null image for anything else.
QByteArray toPixels(const QImage& image);
QImage fromPixels(const uchar* data, qint64 size);

} // namespace SvgPictures
