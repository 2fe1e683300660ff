// A material's description "data/objects/<id>/normal.xml" (or "preview.xml") as the material
// viewer lays it out: one viewer per media element in a grid. Whatever cells, spans, stretch
// factors and files a description names, the viewer lays out and paints, and a second load
// into the same viewer (a preview pane) replaces the first one's media.
//
// Descriptions naming "htm" pages are left out: each would start a web engine renderer, which
// makes the target too slow to fuzz; the page viewer itself reads nothing from the description.

#include "flashcontrol.h"
#include "fuzzsupport.h"
#include "pupildir.h"
#include "viewerobject.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QRegularExpression>
#include <QTimer>

namespace {

// A description that does not parse opens a warning box; it is answered as the pupil would.
void answerMessageBoxes()
{
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
}

void loadAndShow(ViewerObject* viewer, const QString& id)
{
    answerMessageBoxes();
    viewer->loadObject(id);
    FUZZ_CHECK(!QApplication::activeModalWidget());
    if (QLayout* grid = viewer->viewport()->layout())
        grid->activate();
    QImage canvas(viewer->size(), QImage::Format_ARGB32);
    viewer->render(&canvas);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialise(true);
    FlashControl::setFactory(FlashControl::createEmpty);
    pupilDir.setPath(Fuzz::scratchPath(QStringLiteral("pupil")));
    QDir().mkpath(Fuzz::scratchPath(QStringLiteral("pupil/comments")));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::cyan);
    Fuzz::writeScratch(QStringLiteral("data/objects/m1/a.png"), QByteArray());
    FUZZ_CHECK(picture.save(Fuzz::scratchPath(QStringLiteral("data/objects/m1/a.png"))));
    Fuzz::writeScratch(QStringLiteral("data/objects/m1/t.html"), "<p><b>Текст</b> материала</p>");
    Fuzz::writeScratch(QStringLiteral("data/objects/m1/m.swf"), "FWS");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = Fuzz::input(data, size);
    static const QRegularExpression page(QStringLiteral("htm(?!l)"));
    if (QString::fromLatin1(input).contains(page))
        return 0;
    Fuzz::writeScratch(QStringLiteral("data/objects/m1/normal.xml"), input);

    ViewerObject window(0, nullptr);
    window.resize(640, 480);
    loadAndShow(&window, QStringLiteral("m1"));

    // A preview pane shows one material after the other in the same viewer.
    ViewerObject preview(1, nullptr);
    preview.resize(300, 200);
    loadAndShow(&preview, QStringLiteral("m1"));
    loadAndShow(&preview, QStringLiteral("m1"));
    QApplication::processEvents();
    return 0;
}
