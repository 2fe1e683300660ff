// Saves one kind of file of the programs through their own writers, in a pupil folder:
//
//   crashsave_writer <kind> <folder> <version>   writes that version (0 or 1) once
//   crashsave_writer <kind> <folder> loop        writes versions 1, 0, 1, ... until killed
//
// In loop mode it prints "writing" once it is about to start and "saved" after every save, so
// that the test can time its kill to land in the middle of a save.
//
// Options: --items <n> sets how many entries the file holds (by default a few hundred, so a save
// takes a few milliseconds); --file-size-limit <bytes> makes every write beyond that size fail,
// as on a full disk, before the file is saved. The exit code is 0 when the save reported
// success, 1 when it reported failure. Every message box the save shows is closed and its text
// printed on standard error.

#include "favoritesmodel.h"
#include "markbookmodel.h"
#include "modalwatcher.h"
#include "pupildir.h"
#include "pupilkeys.h"
#include "spreadfile.h"
#include "treeitem.h"
#include "viewercomments.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QHash>
#include <QString>
#include <QTabWidget>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

// Writes version (0 or 1) of one kind of file into folder; false when the writer failed.
using Writer = std::function<bool(const QDir& folder, int version)>;

// Entries per file set by --items; 0 for the default.
int chosenItems = 0;

// By default items enough that a save takes a few milliseconds.
int itemCount(int version)
{
    if (chosenItems > 0)
        return chosenItems;
    return version == 0 ? 400 : 600;
}

// From here on, writes beyond limit bytes fail with "file too large" instead of killing the
// process, as writes on a full disk fail.
bool limitFileSize(rlim_t limit)
{
    signal(SIGXFSZ, SIG_IGN);
    rlimit fileSize {};
    if (getrlimit(RLIMIT_FSIZE, &fileSize) != 0)
        return false;
    fileSize.rlim_cur = limit;
    return setrlimit(RLIMIT_FSIZE, &fileSize) == 0;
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
std::unique_ptr<ViewerComments> viewer;

bool writeComments(const QDir& folder, int version)
{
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
    for (int i = 0; i < qMax(1, itemCount(version) / 300); ++i) {
        QString html;
        for (int line = 0; line < qMin(itemCount(version), 120); ++line)
            html += QStringLiteral("<p><b>Комментарий %1</b>, строка %2 версии %3</p>")
                        .arg(i)
                        .arg(line)
                        .arg(version);
        viewer->addCommentTab(html);
    }
    return viewer->saveComments();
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
    const bool widgets
        = std::any_of(argv + 1, argv + argc, [](const char* arg) { return qstrcmp(arg, "comments") == 0; });
    const std::unique_ptr<QCoreApplication> app = widgets ? std::make_unique<QApplication>(argc, argv)
                                                          : std::make_unique<QCoreApplication>(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption items(
        QStringLiteral("items"), QStringLiteral("entries per file"), QStringLiteral("n"));
    const QCommandLineOption limit(
        QStringLiteral("file-size-limit"), QStringLiteral("largest file size"), QStringLiteral("bytes"));
    parser.addOptions({ items, limit });
    parser.process(*app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 3 || !writers().contains(args.at(0))) {
        QTextStream(stderr)
            << "usage: crashsave_writer [--items n] [--file-size-limit bytes] <kind> <folder> "
               "<0|1|loop>\n";
        return 2;
    }
    chosenItems = parser.value(items).toInt();
    if (parser.isSet(limit) && !limitFileSize(parser.value(limit).toULongLong()))
        return 2;
    const Writer write = writers().value(args.at(0));
    const QDir folder(args.at(1));
    if (args.at(2) != QLatin1String("loop")) {
        const std::unique_ptr<ModalWatcher> watcher = widgets ? std::make_unique<ModalWatcher>() : nullptr;
        const bool saved = write(folder, args.at(2).toInt());
        // The viewer's last save runs while its message boxes are still answered.
        viewer.reset();
        for (const QString& message : watcher ? watcher->messages : QStringList())
            QTextStream(stderr) << message << "\n";
        return saved ? 0 : 1;
    }

    QTextStream out(stdout);
    out << "writing" << Qt::endl;
    for (int version = 1;; version = 1 - version) {
        if (!write(folder, version))
            return 1;
        out << "saved" << Qt::endl;
    }
}
