// Saves one kind of file of the programs through their own writers, in a pupil folder:
//
//   crashsave_writer <kind> <folder> <version>   writes that version (0 or 1) once
//   crashsave_writer <kind> <folder> loop        writes versions 1, 0, 1, ... until killed
//
// In loop mode it prints "writing" once it is about to start and "saved" after every save, so
// that the test can time its kill to land in the middle of a save.

#include "favoritesmodel.h"
#include "markbookmodel.h"
#include "pupildir.h"
#include "pupilkeys.h"
#include "spreadfile.h"
#include "treeitem.h"
#include "viewercomments.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QString>
#include <QTabWidget>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

// Writes version (0 or 1) of one kind of file into folder; false when the writer failed.
using Writer = std::function<bool(const QDir& folder, int version)>;

// Items enough that a save takes a few milliseconds.
int itemCount(int version)
{
    return version == 0 ? 400 : 600;
}

bool writeSpread(const QDir& folder, int version)
{
    Spread spread;
    spread.picture = QStringLiteral("data/pages/012-013.png");
    for (int i = 0; i < itemCount(version); ++i) {
        const double x = i % 900 + 0.5 * version, y = i / 900 * 10.0;
        spread.zones.append(QPolygonF({ { x, y }, { x + 80, y }, { x + 80, y + 40 }, { x, y + 40 } }));
    }
    return SpreadFile::write(folder.filePath(QStringLiteral("012-013.xml")), spread);
}

bool writePupilKeys(const QDir& folder, int version)
{
    const QString password = version == 0 ? QStringLiteral("старый") : QStringLiteral("новый");
    return PupilKeys::write(
        folder.filePath(QStringLiteral("pupil.keys")), PupilKeys::digest(password), version == 1);
}

// The model's tree replaced by chapters of tests (markbook) or folders of materials
// (favorites), then the whole model saved over its file.
template<typename Model>
bool writeModel(const QDir& folder, const QString& name, int version, int chapterKind)
{
    Model model(folder.filePath(name), nullptr);
    qDeleteAll(model.root->children);
    model.root->children.clear();
    TreeItem* chapter = nullptr;
    for (int i = 0; i < itemCount(version); ++i) {
        if (i % 50 == 0) {
            chapter = new TreeItem(
                chapterKind, { QStringLiteral("Глава %1").arg(i / 50), QString() }, model.root);
            model.root->children.append(chapter);
        }
        const QString id = QStringLiteral("m%1").arg(i);
        chapter->children.append(new TreeItem(TreeItem::ObjectKind,
            { QStringLiteral("Материал %1").arg(i), QStringLiteral("0.%1").arg(version + 1),
                QStringLiteral("con"), id, QStringLiteral("история %1 версии %2").arg(i).arg(version) },
            chapter));
    }
    return model.save();
}

// One comment viewer for the whole run, as a material's viewer lives on while the pupil edits.
bool writeComments(const QDir& folder, int version)
{
    static std::unique_ptr<ViewerComments> viewer;
    if (!viewer) {
        pupilDir.setPath(folder.absolutePath());
        pupilDir.mkpath(QStringLiteral("comments"));
        viewer = std::make_unique<ViewerComments>(QStringLiteral("m1"), true, QString(), nullptr);
    }
    auto* tabs = viewer->findChild<QTabWidget*>();
    // The remove button on the material's own tab removes nothing but marks the comments for
    // saving; then every comment tab goes and the version's tabs take their place.
    tabs->setCurrentIndex(0);
    QMetaObject::invokeMethod(viewer.get(), "removeComment");
    while (tabs->count() > 1) {
        tabs->setCurrentIndex(1);
        QMetaObject::invokeMethod(viewer.get(), "removeComment");
    }
    for (int i = 0; i < itemCount(version) / 300; ++i) {
        QString html;
        for (int line = 0; line < 120; ++line)
            html += QStringLiteral("<p><b>Комментарий %1</b>, строка %2 версии %3</p>")
                        .arg(i)
                        .arg(line)
                        .arg(version);
        viewer->addCommentTab(html);
    }
    viewer->saveComments();
    return QFile::exists(folder.filePath(commentFileTemplate.arg(QStringLiteral("m1"))));
}

const QHash<QString, Writer>& writers()
{
    static const QHash<QString, Writer> table {
        { QStringLiteral("spread"), writeSpread },
        { QStringLiteral("pupil.keys"), writePupilKeys },
        { QStringLiteral("markbook"),
            [](const QDir& folder, int version) {
                return writeModel<MarkbookModel>(
                    folder, QStringLiteral("markbook.xml"), version, TreeItem::ChapterKind);
            } },
        { QStringLiteral("favorites"),
            [](const QDir& folder, int version) {
                return writeModel<FavoritesModel>(
                    folder, QStringLiteral("favorites.xml"), version, TreeItem::FolderKind);
            } },
        { QStringLiteral("comments"), writeComments },
    };
    return table;
}

} // namespace

int main(int argc, char* argv[])
{
    // Only the comment viewer needs widgets; the others start faster without them.
    const bool widgets = argc > 1 && qstrcmp(argv[1], "comments") == 0;
    const std::unique_ptr<QCoreApplication> app = widgets ? std::make_unique<QApplication>(argc, argv)
                                                          : std::make_unique<QCoreApplication>(argc, argv);
    const QStringList args = app->arguments();
    if (args.size() != 4 || !writers().contains(args.at(1))) {
        QTextStream(stderr) << "usage: crashsave_writer <kind> <folder> <0|1|loop>\n";
        return 2;
    }
    const Writer write = writers().value(args.at(1));
    const QDir folder(args.at(2));
    if (args.at(3) != QLatin1String("loop"))
        return write(folder, args.at(3).toInt()) ? 0 : 1;

    QTextStream out(stdout);
    out << "writing" << Qt::endl;
    for (int version = 1;; version = 1 - version) {
        if (!write(folder, version))
            return 1;
        out << "saved" << Qt::endl;
    }
}
