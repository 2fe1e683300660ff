#pragma once

#include <QMap>
#include <QWidget>

class QFileSystemWatcher;
class QPrinter;
class QPushButton;
class QTabWidget;
class QTextCharFormat;

// Every comment viewer of the process shares one watcher, so a comment file written by one
// viewer is read again by the other open viewers of the same material.
extern QFileSystemWatcher* commentsWatcher;
// Material id to the number of live viewers of that id; an id counted 0 is not watched.
extern QMap<QString, int> commentWatchCounts;
// The comment file of a material inside the pupil's folder.
extern const QString commentFileTemplate;

// A text material in a read-only first tab and, beside it, the pupil's own rich-text comment
// tabs, kept in "comments/<id>.cmt" of the pupil's folder.
class ViewerComments final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewerComments)

public:
    // allowComments is accepted and not used: comments are always allowed.
    ViewerComments(const QString& id, bool allowComments, const QString& html, QWidget* parent);
    ~ViewerComments() override;

    void addCommentTab(const QString& html);
    void loadComments();
    // Saves the comment file when a comment was edited or removed; false when that save failed.
    bool saveComments();
    void mergeFormat(const QTextCharFormat& format);

public slots:
    // Prints the material's text and then every comment, in tab order.
    void print(QPrinter* printer);

private slots:
    void appendComment();
    void removeComment();
    void updateComments(const QString& path);
    void updateButtons();
    void bold();
    void italic();
    void underline();
    void upper();
    void under();
    void currentCharFormatChanged(const QTextCharFormat& format);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The comment file's absolute path, or empty when the id is no plain file name.
    QString commentFile() const;
    void relabelFrom(int index);
    QPushButton* makeButton(const char* name, const QString& toolTip, QSize size);

    QString id;
    QTabWidget* tabs;
    bool removed = false;
    QPushButton* buttonBold;
    QPushButton* buttonItalic;
    QPushButton* buttonUnderline;
    QPushButton* buttonUpper;
    QPushButton* buttonUnder;
};
