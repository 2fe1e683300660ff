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
// success, 1 when it reported failure; the reason a save gives for its failure, and the text of
// every message box the save shows (each box is closed), are printed on standard error.

#include "contentmodel.h"
#include "favoritesmodel.h"
#include "filesizelimit.h"
#include "markbookmodel.h"
#include "modalwatcher.h"
#include "partprinter.h"
#include "pdfpages.h"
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
#include <functional>
#include <memory>

namespace {

// Writes version (0 or 1) of one kind of file into folder; false when the writer failed, with
// the reason it gave in *reason.
using Writer = std::function<bool(const QDir& folder, int version, QString* reason)>;

// Entries per file set by --items; 0 for the default.
int chosenItems = 0;

// By default items enough that a save takes a few milliseconds.
int itemCount(int version)
{
    if (chosenItems > 0)
        return chosenItems;
    return version == 0 ? 400 : 600;
}

bool writeSpread(const QDir& folder, int version, QString* reason)
{
    Spread spread;
    spread.picture = QStringLiteral("data/pages/012-013.png");
    for (int i = 0; i < itemCount(version); ++i) {
        const double x = i % 900 + 0.5 * version, y = i / 900 * 10.0;
        spread.zones.append(QPolygonF({ { x, y }, { x + 80, y }, { x + 80, y + 40 }, { x, y + 40 } }));
    }
    return SpreadFile::write(folder.filePath(QStringLiteral("012-013.xml")), spread, reason);
}

bool writePupilKeys(const QDir& folder, int version, QString* reason)
{
    const QString password = version == 0 ? QStringLiteral("старый") : QStringLiteral("новый");
    return PupilKeys::write(
        folder.filePath(QStringLiteral("pupil.keys")), PupilKeys::digest(password), version == 1, reason);
}

// The tree below root replaced by chapters (or folders) of chapterKind, each holding 50
// objects whose columns columns gives for the object's number.
void fillTree(TreeItem* root, int version, int chapterKind, const std::function<QVariantList(int)>& columns)
{
    qDeleteAll(root->children);
    root->children.clear();
    TreeItem* chapter = nullptr;
    for (int i = 0; i < itemCount(version); ++i) {
        if (i % 50 == 0) {
            chapter = new TreeItem(chapterKind, { QStringLiteral("Глава %1").arg(i / 50), QString() }, root);
            root->children.append(chapter);
        }
        chapter->children.append(new TreeItem(TreeItem::ObjectKind, columns(i), chapter));
    }
}

// The whole model saved over its file, with chapters of tests (markbook) or folders of
// materials (favorites) in place of what it read.
template<typename Model>
bool writeModel(const QDir& folder, const QString& name, int version, int chapterKind, QString* reason)
{
    Model model(folder.filePath(name), nullptr);
    fillTree(model.root, version, chapterKind, [version](int i) {
        return QVariantList { QStringLiteral("Материал %1").arg(i), QStringLiteral("0.%1").arg(version + 1),
            QStringLiteral("con"), QStringLiteral("m%1").arg(i),
            QStringLiteral("история %1 версии %2").arg(i).arg(version) };
    });
    return model.save(reason);
}

// The first version of a markbook, written from contents with chapters of tests.
bool writeMarkbookFromContents(const QDir& folder, int version, QString* reason)
{
    ContentModel contents(folder.filePath(QStringLiteral("no-content.xml")), nullptr);
    fillTree(contents.root, version, TreeItem::ChapterKind, [version](int i) {
        return QVariantList { QStringLiteral("Тест %1 версии %2").arg(i).arg(version), QStringLiteral("con"),
            QStringLiteral("t%1").arg(i), QStringLiteral("p%1").arg(i) };
    });
    return contents.saveMarkbookTemplate(folder.filePath(QStringLiteral("markbook.xml")), reason);
}

// A material printed to a PDF file in several parts, as its media viewers print it: the parts'
// pages joined into the chosen file. Each of the three parts is about a third of the whole
// file, so that a file-size limit of half the file lets the parts print and fails the save.
bool writePrint(const QDir& folder, int version, QString* reason)
{
    PartPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("print.pdf")));
    const int pages = qMax(2, itemCount(version) / 50);
    for (int part = 0; part < 3; ++part) {
        QFile file(beginPrintPart(&printer));
        QStringList kinds;
        for (int page = 0; page < pages; ++page)
            kinds << (page % 2 == version ? QStringLiteral("text") : QStringLiteral("picture 40x30"));
        if (!file.open(QIODevice::WriteOnly) || file.write(pdfOfPages(kinds)) < 0)
            return false;
    }
    return printer.finish(reason);
}

// One comment viewer for the whole run, as a material's viewer lives on while the pupil edits.
std::unique_ptr<ViewerComments> viewer;

// The reason of a failed save is in the warning the viewer shows.
bool writeComments(const QDir& folder, int version, QString* /*reason*/)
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
            [](const QDir& folder, int version, QString* reason) {
                return writeModel<MarkbookModel>(
                    folder, QStringLiteral("markbook.xml"), version, TreeItem::ChapterKind, reason);
            } },
        { QStringLiteral("markbook from the contents"), writeMarkbookFromContents },
        { QStringLiteral("favorites"),
            [](const QDir& folder, int version, QString* reason) {
                return writeModel<FavoritesModel>(
                    folder, QStringLiteral("favorites.xml"), version, TreeItem::FolderKind, reason);
            } },
        { QStringLiteral("comments"), writeComments },
        { QStringLiteral("print"), writePrint },
    };
    return table;
}

} // namespace

int main(int argc, char* argv[])
{
    // Only the comment viewer needs widgets, and a print a GUI application; the others start
    // faster without them.
    const bool widgets = std::any_of(argv + 1, argv + argc,
        [](const char* arg) { return qstrcmp(arg, "comments") == 0 || qstrcmp(arg, "print") == 0; });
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
    // From here on, writes beyond the limit fail as writes on a full disk fail.
    const std::unique_ptr<FileSizeLimit> full
        = parser.isSet(limit) ? std::make_unique<FileSizeLimit>(parser.value(limit).toULongLong()) : nullptr;
    if (full && !full->isSet())
        return 2;
    const Writer write = writers().value(args.at(0));
    const QDir folder(args.at(1));
    if (args.at(2) != QLatin1String("loop")) {
        const std::unique_ptr<ModalWatcher> watcher = widgets ? std::make_unique<ModalWatcher>() : nullptr;
        QString reason;
        const bool saved = write(folder, args.at(2).toInt(), &reason);
        // The viewer's last save runs while its message boxes are still answered.
        viewer.reset();
        QTextStream errors(stderr);
        if (!reason.isEmpty())
            errors << reason << "\n";
        for (const QString& message : watcher ? watcher->messages : QStringList())
            errors << message << "\n";
        return saved ? 0 : 1;
    }

    QTextStream out(stdout);
    out << "writing" << Qt::endl;
    for (int version = 1;; version = 1 - version) {
        if (!write(folder, version, nullptr))
            return 1;
        out << "saved" << Qt::endl;
    }
}
