// Draws the first window's SVG pictures into files of plain pixels at the sizes it shows them, as the program
// itself would draw them (gui/widgets/svgpictures.h), for the program's ":/prerendered/" resources.
// Usage: brisella_prerender_pictures FOLDER (KIND RESOURCE SIZE SVG OUTPUT)...
//   KIND picture or icon; RESOURCE the picture's resource path (":/app/lock.svg"); SIZE WxH for a picture, N for an
//   icon; SVG the source file; OUTPUT the file's path under FOLDER, which must be the one the program looks for.
#include "gui/widgets/svgpictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool prerender(const QString& folder, const QStringList& entry)
{
    const bool picture = entry[0] == QLatin1String("picture");
    const SvgPictures::Kind kind = picture ? SvgPictures::Kind::Picture : SvgPictures::Kind::Icon;
    const QStringList sides = entry[2].split(u'x');
    const QSize size(sides.first().toInt(), sides.last().toInt());
    const QString expected = SvgPictures::prerenderedPath(kind, entry[1], size);
    if (expected != QStringLiteral(":/prerendered/") + entry[4]) {
        std::fprintf(stderr, "%s: the program looks for %s\n", qPrintable(entry[4]), qPrintable(expected));
        return false;
    }
    const QImage image = SvgPictures::render(kind, entry[3], size);
    const QString output = folder + u'/' + entry[4];
    QFile file(output);
    if (image.isNull() || !QDir().mkpath(QFileInfo(output).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(SvgPictures::toPixels(image)) < 0 || !file.flush()) {
        std::fprintf(stderr, "could not draw %s into %s\n", qPrintable(entry[3]), qPrintable(output));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 6 || (arguments.size() - 1) % 5 != 0) {
        std::fprintf(stderr, "usage: brisella_prerender_pictures FOLDER (KIND RESOURCE SIZE SVG OUTPUT)...\n");
        return 2;
    }
    for (qsizetype i = 1; i < arguments.size(); i += 5) {
        if (!prerender(arguments.first(), arguments.mid(i, 5)))
            return 1;
    }
    return 0;
}
