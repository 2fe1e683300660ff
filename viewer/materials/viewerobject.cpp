#include "viewerobject.h"

#include "contentmodel.h"
#include "contentroot.h"
#include "fileio.h"
#include "markbookmodel.h"
#include "partprinter.h"
#include "processmodels.h"
#include "sheethost.h"
#include "treecolumns.h"
#include "unsavedwork.h"
#include "viewercomments.h"
#include "viewerflash.h"
#include "viewerimage.h"
#include "viewerweb.h"
#include "viewerwebguard.h"
#include "wholefile.h"
#include "windowfavorites.h"
#include "xmlnesting.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSet>

namespace {

// No material is laid out on more rows or columns than this; a cell beyond it (or before the
// first row or column) is a damaged description and gets no viewer.
constexpr int maxGridCells = 256;

int numberAttribute(const QDomElement& element, const char* name, int fallback)
{
    return element.attribute(QLatin1String(name), QString::number(fallback)).toInt();
}

bool validCell(int first, int span)
{
    // Compared without adding: first + span overflows for values near the int range's end.
    return first >= 0 && span >= 1 && span <= maxGridCells && first <= maxGridCells - span;
}

// Keeps the printer of one print alive until every web page printing on it has finished (web
// pages print asynchronously, after the print request has returned), then finishes the print;
// a file that could not be written is reported over the viewer.
class PrintJob final : public QObject
{
public:
    explicit PrintJob(QWidget* owner)
        : QObject(owner)
        , printer(QPrinter::ScreenResolution)
        , viewer(owner)
    { }

    void waitFor(ViewerWeb* web)
    {
        waiting.insert(web);
        connect(web, &ViewerWeb::printed, this, [this, web](QPrinter* done) {
            if (done == &printer)
                finished(web);
        });
        connect(web, &QObject::destroyed, this, [this, web] { finished(web); });
    }

    // Called when the request has returned: the job ends as soon as nothing is pending.
    void release()
    {
        released = true;
        finished(nullptr);
    }

    PartPrinter printer;

private:
    void finished(QObject* web)
    {
        waiting.remove(web);
        if (!released || !waiting.isEmpty())
            return;
        QString reason;
        const bool written = printer.finish(&reason);
        const QString file = printer.outputFileName();
        deleteLater();
        if (!written)
            QMessageBox::warning(viewer, ViewerObject::tr("Печать"),
                ViewerObject::tr("Файл %1 не записан: %2.").arg(file, reason));
    }

    QWidget* viewer;
    QSet<QObject*> waiting;
    bool released = false;
};

} // namespace

ViewerObject::ViewerObject(int viewerMode, QWidget* parent)
    : QScrollArea(parent)
    , mode(viewerMode)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setAlignment(Qt::AlignCenter);
    viewport()->setAutoFillBackground(false);
}

void ViewerObject::loadObject(const QString& materialId)
{
    id = materialId;
    // The id names a folder only when it is one plain file name: ids come from files and from
    // the movies' messages.
    if (!FileIO::isPlainComponent(id))
        return;
    QDir folder(QDir::current());
    if (!folder.cd(QStringLiteral("data/objects/") + id) || !folder.exists(QStringLiteral("normal.xml")))
        return;
    QString description = folder.filePath(QStringLiteral("normal.xml"));
    if (mode == PreviewMode && folder.exists(QStringLiteral("preview.xml")))
        description = folder.filePath(QStringLiteral("preview.xml"));

    // A description that cannot be read parses as an empty text: it fails, and is reported, as
    // any other that does not parse.
    const QByteArray bytes = WholeFile::read(description, WholeFile::maxDocumentSize);
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    bool parsed = false;
    XmlPosition tooDeep;
    // A description nested deeper than the parser's stack can take is not handed to it.
    if (!xmlNestingWithin(bytes, maxXmlNesting, &tooDeep)) {
        error = QStringLiteral("elements nested more than %1 deep").arg(maxXmlNesting);
        line = int(tooDeep.line);
        column = int(tooDeep.column);
    } else {
        parsed = document.setContent(bytes, true, &error, &line, &column);
    }
    if (!parsed) {
        QMessageBox::warning(this, tr("DOM Parser"),
            tr("Parse error at line %1, column %2:\n%3").arg(line).arg(column).arg(error));
        return;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("object"))
        return;

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    const QString folderPath = folder.absolutePath();
    for (QDomElement media = root.firstChildElement(QStringLiteral("media")); !media.isNull();
         media = media.nextSiblingElement(QStringLiteral("media"))) {
        const int row = numberAttribute(media, "row", 0);
        const int col = numberAttribute(media, "col", 0);
        const int rowspan = numberAttribute(media, "rowspan", 1);
        const int colspan = numberAttribute(media, "colspan", 1);
        if (!validCell(row, rowspan) || !validCell(col, colspan))
            continue;
        QWidget* viewer = createMedia(media, folderPath);
        if (!viewer)
            continue;
        if (media.attribute(QStringLiteral("printable"), QStringLiteral("false")) == QLatin1String("true"))
            printable = true;
        grid->addWidget(viewer, row, col, rowspan, colspan);
        const int rowsf = numberAttribute(media, "rowsf", 1);
        const int colsf = numberAttribute(media, "colsf", 1);
        if (grid->rowStretch(row) < rowsf)
            grid->setRowStretch(row, rowsf);
        if (grid->columnStretch(col) < colsf)
            grid->setColumnStretch(col, colsf);
    }

    // The new viewport replaces the previous one, and with it every viewer of the last load.
    auto* area = new QWidget(this);
    area->setLayout(grid);
    setViewport(area);
}

// The viewer for one media element by the suffix of its file, connected to the object; null
// for a suffix that has no viewer.
QWidget* ViewerObject::createMedia(const QDomElement& media, const QString& folder)
{
    const QString path = folder + QLatin1Char('/') + media.attribute(QStringLiteral("file"));
    const QString suffix = QFileInfo(path).suffix();
    // A file outside the content installation is a missing file.
    const QString file = ContentRoot::file(path);
    if (suffix == QLatin1String("swf")) {
        QString param;
        if (!media.text().isEmpty()) {
            param = folder + QLatin1Char('/') + media.text();
            param.replace(QLatin1Char('/'), QLatin1Char('\\'));
        }
        QString caption;
        QString type;
        if (TreeItem* item = contentModel ? contentModel->findItem(id, contentModel->root) : nullptr) {
            caption = item->itemData.value(ContentColumn::Caption).toString();
            type = item->itemData.value(ContentColumn::Type).toString();
        }
        auto* flash = new ViewerFlash(this);
        flash->loadMovie(file, param, id, type, caption, QStringLiteral("#ffffff"));
        connect(flash, &ViewerFlash::test, this, &ViewerObject::saveTestResult);
        if (windowMain) {
            connect(
                flash, &ViewerFlash::load, windowMain, &SheetHost::createWidgetInSheet, Qt::QueuedConnection);
            connect(
                flash, &ViewerFlash::jump, windowMain, &SheetHost::changeWidgetInSheet, Qt::QueuedConnection);
        }
        connect(flash, &ViewerFlash::transfer, this, &ViewerObject::flashTransfer, Qt::QueuedConnection);
        connect(this, &ViewerObject::flashTransfer, flash, &ViewerFlash::request);
        connect(this, &ViewerObject::printObject, flash, &ViewerFlash::print);
        return flash;
    }
    if (suffix == QLatin1String("htm")) {
        auto* web = new ViewerWeb(this);
        web->load(ViewerWebGuard::pageUrl(file));
        connect(this, &ViewerObject::printObject, web, &ViewerWeb::print);
        return web;
    }
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("png")) {
        auto* image = new ViewerImage(this);
        image->setImage(file);
        connect(this, &ViewerObject::printObject, image, &ViewerImage::print);
        return image;
    }
    if (suffix == QLatin1String("html")) {
        const QString text
            = QString::fromUtf8(WholeFile::beforeFirstNul(WholeFile::read(file, WholeFile::maxDocumentSize)));
        const bool allowComments = media.attribute(QStringLiteral("allowComments"), QStringLiteral("true"))
            == QLatin1String("true");
        auto* comments = new ViewerComments(id, allowComments, text, this);
        connect(this, &ViewerObject::printObject, comments, &ViewerComments::print);
        return comments;
    }
    return nullptr;
}

void ViewerObject::printer()
{
    auto* job = new PrintJob(this);
    QPrintDialog dialog(&job->printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        for (ViewerWeb* web : viewport()->findChildren<ViewerWeb*>())
            job->waitFor(web);
        emit printObject(&job->printer);
    }
    job->release();
}

void ViewerObject::favorites()
{
    WindowFavorites window(id, this);
    window.exec();
}

// Sound behaviour: the result is saved to "markbook.xml" as soon as it arrives, through the
// markbook's whole-file save, so that a crash cannot lose it.
void ViewerObject::saveTestResult(QString mark, QString& history)
{
    TreeItem* item = markbookModel ? markbookModel->findItem(id, markbookModel->root) : nullptr;
    if (!item || item->itemData.size() <= MarkbookColumn::History)
        return;
    item->itemData[MarkbookColumn::Mark] = mark;
    item->itemData[MarkbookColumn::History] = history;
    QString reason;
    if (!markbookModel->save(&reason))
        warnUnsavedWork(this, PupilWork::Marks, reason);
}
