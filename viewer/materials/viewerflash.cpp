#include "viewerflash.h"

#include "fileio.h"
#include "flashcontrol.h"
#include "markbookmodel.h"
#include "partprinter.h"
#include "processmodels.h"
#include "pupildir.h"
#include "treecolumns.h"
#include "xmlnesting.h"

#include <QDomDocument>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>

namespace {

const QString resizeMessage = QStringLiteral("<flash action=\"resize\" />");

// One query item, encoded as a URL query encodes it: UTF-8, every byte other than a letter,
// a digit or "-._~" as "%XX"; so "&" and "=" inside a value never split the query.
QByteArray queryItem(const char* key, const QString& value)
{
    return QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
}

} // namespace

ViewerFlash::ViewerFlash(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    control = FlashControl::create(this);
    layout->addWidget(control, 0);
    connect(control, &FlashControl::flashCall, this, &ViewerFlash::parseFlashRequest);
    setLayout(layout);
}

QString ViewerFlash::flashVars(const QString& bgcolor, const QString& param, const QString& history,
    const QString& type, const QString& caption, const QString& user)
{
    const QByteArrayList items { queryItem("bgcolor", bgcolor), queryItem("param", param),
        queryItem("history", history), queryItem("type", type), queryItem("caption", caption),
        queryItem("user", user) };
    return QString::fromLatin1(items.join('&'));
}

// The message goes inside a CDATA section unchanged, except that a "]]>" in it (a message may
// hold CDATA sections of its own) is split across two sections, so that the section does not
// end early and the movie receives the message as it was sent.
QString ViewerFlash::invokeWrapper(const QString& message)
{
    return QStringLiteral("<invoke name=\"send2flash\" returntype=\"xml\"><arguments><string><![CDATA[")
        + QString(message).replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"))
        + QStringLiteral("]]></string></arguments></invoke>");
}

void ViewerFlash::loadMovie(const QString& movie, const QString& param, const QString& id,
    const QString& type, const QString& caption, const QString& bgcolor)
{
    markbookItem = markbookModel ? markbookModel->findItem(id, markbookModel->root) : nullptr;
    control->setFlashVars(flashVars(bgcolor, param, history(), type, caption, pupilDir.dirName()));
    control->setMovie(movie);
    control->setBackgroundColor(bgcolor);
}

QString ViewerFlash::history() const
{
    return markbookItem ? markbookItem->itemData.value(MarkbookColumn::History).toString() : QString();
}

void ViewerFlash::request(QString request)
{
    control->callFunction(invokeWrapper(request));
}

// The movie's external call: one Latin-1 line on standard output, then the message inside the
// invoke wrapper is read. Anything that does not parse or is not known has no effect.
void ViewerFlash::parseFlashRequest(QString request)
{
    const QByteArray line = request.toLatin1() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);

    QDomDocument call;
    if (!xmlNestingWithin(request) || !call.setContent(request, true))
        return;
    const QDomElement invoke = call.documentElement();
    if (invoke.tagName() != QLatin1String("invoke"))
        return;
    const QString message = invoke.firstChildElement(QStringLiteral("arguments"))
                                .firstChildElement(QStringLiteral("string"))
                                .text();
    QDomDocument document;
    if (!xmlNestingWithin(message) || !document.setContent(message, true))
        return;
    const QDomElement root = document.documentElement();
    const QString action = root.attribute(QStringLiteral("action"));
    if (root.tagName() == QLatin1String("flash")) {
        if (action == QLatin1String("send"))
            emit transfer(message);
        return;
    }
    if (root.tagName() != QLatin1String("shell"))
        return;
    if (action == QLatin1String("save")) {
        const QDomElement result = root.firstChildElement();
        if (result.tagName() == QLatin1String("result")) {
            QString resultHistory = result.text();
            emit test(result.attribute(QStringLiteral("mark"), QStringLiteral("0.0")), resultHistory);
        }
    }
    if (action == QLatin1String("load"))
        emit jump(root.text());
    if (action == QLatin1String("jump"))
        emit load(root.text());
}

// The viewer as it is on screen, scaled to the printer's page keeping its aspect ratio.
void ViewerFlash::print(QPrinter* printer)
{
    QImage image(size(), QImage::Format_ARGB32);
    QPainter painter;
    if (painter.begin(&image)) {
        render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.end();
    }
    beginPrintPart(printer);
    painter.begin(printer);
    const QSize page = printer->pageLayout().paintRectPixels(printer->resolution()).size();
    painter.drawImage(QPoint(0, 0), image.scaled(page, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.end();
}

void ViewerFlash::resizeEvent(QResizeEvent*)
{
    request(resizeMessage);
}

void ViewerFlash::showEvent(QShowEvent*)
{
    if (markbookItem)
        request(QStringLiteral("<flash action=\"history\">") + history() + QStringLiteral("</flash>"));
}
