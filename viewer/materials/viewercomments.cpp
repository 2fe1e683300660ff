#include "viewercomments.h"

#include "fileio.h"
#include "partprinter.h"
#include "pupildir.h"
#include "unsavedwork.h"
#include "wholefile.h"
#include "xmlnesting.h"

#include <QDomDocument>
#include <QFile>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

QFileSystemWatcher* commentsWatcher = nullptr;
QMap<QString, int> commentWatchCounts;
const QString commentFileTemplate = QStringLiteral("comments/%1.cmt");

ViewerComments::ViewerComments(const QString& materialId, bool, const QString& html, QWidget* parent)
    : QWidget(parent)
    , id(materialId)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tabs = new QTabWidget(this);
    layout->addWidget(tabs);
    connect(tabs, &QTabWidget::currentChanged, this, &ViewerComments::updateButtons);

    auto* left = new QWidget;
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addSpacing(14);
    QPushButton* append = makeButton("button_append_comment", tr("добавить комментарий"), QSize(18, 32));
    connect(append, &QPushButton::clicked, this, &ViewerComments::appendComment);
    leftLayout->addWidget(append);
    QPushButton* remove = makeButton("button_remove_comment", tr("удалить комментарий"), QSize(18, 32));
    connect(remove, &QPushButton::clicked, this, &ViewerComments::removeComment);
    leftLayout->addWidget(remove);
    tabs->setCornerWidget(left, Qt::TopLeftCorner);

    auto* right = new QWidget;
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    const QSize formatSize(21, 29);
    buttonBold = makeButton("button_bold", tr("жирный"), formatSize);
    connect(buttonBold, &QPushButton::clicked, this, &ViewerComments::bold);
    buttonItalic = makeButton("button_italic", tr("курсив"), formatSize);
    connect(buttonItalic, &QPushButton::clicked, this, &ViewerComments::italic);
    buttonUnderline = makeButton("button_underline", tr("подчеркивание"), formatSize);
    connect(buttonUnderline, &QPushButton::clicked, this, &ViewerComments::underline);
    buttonUpper = makeButton("button_upper", tr("верхний индекс"), formatSize);
    connect(buttonUpper, &QPushButton::clicked, this, &ViewerComments::upper);
    buttonUnder = makeButton("button_under", tr("нижний индекс"), formatSize);
    connect(buttonUnder, &QPushButton::clicked, this, &ViewerComments::under);
    for (QPushButton* button : { buttonBold, buttonItalic, buttonUnderline, buttonUpper, buttonUnder }) {
        button->setCheckable(true);
        rightLayout->addWidget(button);
    }
    tabs->setCornerWidget(right, Qt::TopRightCorner);

    addCommentTab(html);
    loadComments();
    tabs->setCurrentIndex(0);

    if (!commentsWatcher)
        commentsWatcher = new QFileSystemWatcher;
    const QString file = commentFile();
    if (!file.isEmpty() && commentWatchCounts.value(id) == 0) {
        if (!QFile::exists(file)) {
            // An empty file, so that there is a file to watch.
            QFile empty(file);
            if (empty.open(QIODevice::WriteOnly))
                empty.close();
        }
        if (QFile::exists(file))
            commentsWatcher->addPath(file);
    }
    ++commentWatchCounts[id];
    connect(commentsWatcher, &QFileSystemWatcher::fileChanged, this, &ViewerComments::updateComments);
}

ViewerComments::~ViewerComments()
{
    if (--commentWatchCounts[id] == 0 && !commentFile().isEmpty())
        commentsWatcher->removePath(commentFile());
    saveComments();
}

QPushButton* ViewerComments::makeButton(const char* name, const QString& toolTip, QSize size)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    button->setFixedSize(size);
    return button;
}

QString ViewerComments::commentFile() const
{
    if (!FileIO::isPlainComponent(id))
        return QString();
    return pupilDir.absoluteFilePath(commentFileTemplate.arg(id));
}

void ViewerComments::addCommentTab(const QString& html)
{
    auto* editor = new QTextEdit(this);
    editor->setFrameShape(QFrame::NoFrame);
    connect(editor, &QTextEdit::currentCharFormatChanged, this, &ViewerComments::currentCharFormatChanged);
    QString label = tr("Комментарий %1").arg(tabs->count());
    if (tabs->count() == 0) {
        label = tr("Исходный");
        editor->setReadOnly(true);
    }
    editor->setHtml(html);
    tabs->addTab(editor, label);
}

void ViewerComments::loadComments()
{
    const QString path = commentFile();
    if (path.isEmpty())
        return;
    bool read = false;
    const QByteArray bytes = WholeFile::read(path, WholeFile::maxDocumentSize, &read);
    if (!read)
        return;
    QDomDocument document;
    if (!xmlNestingWithin(bytes) || !document.setContent(bytes, true))
        return;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("comments"))
        return;
    for (QDomElement comment = root.firstChildElement(QStringLiteral("comment")); !comment.isNull();
         comment = comment.nextSiblingElement(QStringLiteral("comment")))
        addCommentTab(comment.text());
}

// Writes the file whole when a comment was edited or removed. The marks are not reset, so every
// later hide writes the file again.
bool ViewerComments::saveComments()
{
    if (tabs->count() == 0)
        return true;
    bool modified = removed;
    for (int i = 1; i < tabs->count(); ++i)
        modified = modified || static_cast<QTextEdit*>(tabs->widget(i))->document()->isModified();
    const QString path = commentFile();
    if (!modified || path.isEmpty())
        return true;
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("comments"));
    document.appendChild(root);
    for (int i = 1; i < tabs->count(); ++i) {
        QDomElement comment = document.createElement(QStringLiteral("comment"));
        comment.appendChild(
            document.createTextNode(static_cast<QTextEdit*>(tabs->widget(i))->document()->toHtml()));
        root.appendChild(comment);
    }
    QString reason;
    if (WholeFile::saveDocument(path, document, &reason))
        return true;
    warnUnsavedWork(this, PupilWork::Comments, reason);
    return false;
}

void ViewerComments::print(QPrinter* printer)
{
    for (int i = 0; i < tabs->count(); ++i) {
        beginPrintPart(printer);
        static_cast<QTextEdit*>(tabs->widget(i))->print(printer);
    }
}

void ViewerComments::appendComment()
{
    addCommentTab(QString());
}

void ViewerComments::removeComment()
{
    const int index = tabs->currentIndex();
    if (index >= 1) {
        delete tabs->widget(index);
        relabelFrom(index);
    }
    removed = true;
}

void ViewerComments::relabelFrom(int index)
{
    for (int i = index; i < tabs->count(); ++i)
        tabs->setTabText(i, tr("Комментарий %1").arg(i));
}

// Only the viewer's own file: a save of another material's comments keeps this viewer's edits.
// A file replaced by a save drops out of the watch, so it is watched again here.
void ViewerComments::updateComments(const QString& path)
{
    if (path != commentFile())
        return;
    if (QFile::exists(path) && !commentsWatcher->files().contains(path))
        commentsWatcher->addPath(path);
    while (tabs->count() > 1)
        delete tabs->widget(tabs->count() - 1);
    loadComments();
    tabs->setCurrentIndex(0);
}

void ViewerComments::updateButtons()
{
    if (auto* editor = qobject_cast<QTextEdit*>(tabs->currentWidget()))
        currentCharFormatChanged(editor->textCursor().charFormat());
    const bool comment = tabs->currentIndex() >= 1;
    for (QPushButton* button : { buttonBold, buttonItalic, buttonUnderline, buttonUpper, buttonUnder })
        button->setVisible(comment);
}

void ViewerComments::bold()
{
    QTextCharFormat format;
    format.setFontWeight(buttonBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
}

void ViewerComments::italic()
{
    QTextCharFormat format;
    format.setFontItalic(buttonItalic->isChecked());
    mergeFormat(format);
}

void ViewerComments::underline()
{
    QTextCharFormat format;
    format.setFontUnderline(buttonUnderline->isChecked());
    mergeFormat(format);
}

void ViewerComments::upper()
{
    QTextCharFormat format;
    format.setVerticalAlignment(
        buttonUpper->isChecked() ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
    mergeFormat(format);
}

void ViewerComments::under()
{
    QTextCharFormat format;
    format.setVerticalAlignment(
        buttonUnder->isChecked() ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
    mergeFormat(format);
}

// The format goes into the selection of the current comment; the material's text never changes.
void ViewerComments::mergeFormat(const QTextCharFormat& format)
{
    if (tabs->currentIndex() < 1)
        return;
    QTextCursor cursor = static_cast<QTextEdit*>(tabs->currentWidget())->textCursor();
    cursor.mergeCharFormat(format);
}

void ViewerComments::currentCharFormatChanged(const QTextCharFormat& format)
{
    buttonBold->setChecked(format.fontWeight() == QFont::Bold);
    buttonItalic->setChecked(format.fontItalic());
    buttonUnderline->setChecked(format.fontUnderline());
    buttonUpper->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    buttonUnder->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSubScript);
}

// The header band: the picture stretched, then its left and right 11 columns unscaled and its
// column 11 stretched between them.
void ViewerComments::paintEvent(QPaintEvent*)
{
    const QPixmap header(QStringLiteral("theme/other/header.png"));
    if (header.isNull())
        return;
    const int h = header.height();
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), h), header);
    painter.drawPixmap(0, 0, header, 0, 0, 11, h);
    painter.drawPixmap(QRect(11, 0, width() - 22, h), header, QRect(11, 0, 1, h));
    painter.drawPixmap(width() - 11, 0, header, header.width() - 11, 0, 11, h);
}

void ViewerComments::hideEvent(QHideEvent* event)
{
    saveComments();
    QWidget::hideEvent(event);
}
