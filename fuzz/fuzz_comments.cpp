// A pupil's comment file "comments/<id>.cmt" as the comment viewer reads it. Whatever the viewer
// shows from a file, it writes back whole, and a new viewer of the same material shows the same
// comments from what was written.

#include "fuzzsupport.h"
#include "pupildir.h"
#include "viewercomments.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTextEdit>

namespace {

const QString materialId = QStringLiteral("m1");

// The texts of the viewer's comment tabs, in tab order (tab 0 is the material's own text).
QStringList comments(const ViewerComments& viewer)
{
    QStringList texts;
    const auto* tabs = viewer.findChild<QTabWidget*>();
    FUZZ_CHECK(tabs && tabs->count() >= 1);
    for (int i = 1; i < tabs->count(); ++i) {
        const auto* editor = qobject_cast<QTextEdit*>(tabs->widget(i));
        FUZZ_CHECK(editor);
        texts.append(editor->toPlainText());
    }
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialise(true);
    pupilDir.setPath(Fuzz::scratchPath(QStringLiteral("pupil")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::writeScratch(
        QStringLiteral("pupil/") + commentFileTemplate.arg(materialId), Fuzz::input(data, size));
    QStringList read;
    {
        ViewerComments viewer(materialId, true, QString(), nullptr);
        read = comments(viewer);
        // The remove button on the material's own tab removes nothing but marks the comments
        // for saving, so the viewer writes them whole when it goes.
        QMetaObject::invokeMethod(&viewer, "removeComment");
    }
    ViewerComments again(materialId, true, QString(), nullptr);
    FUZZ_CHECK(comments(again) == read);
    // Let the watcher report the save: the viewer reads its file again.
    QCoreApplication::processEvents();
    FUZZ_CHECK(comments(again) == read);
    return 0;
}
