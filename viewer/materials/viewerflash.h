#pragma once

#include <QWidget>

class FlashControl;
class QPrinter;
class TreeItem;

// One Flash movie of a material and the message bridge to it: the program calls the movie's
// "send2flash" with a small XML message; the movie's external calls arrive as FlashCall and
// become the four signals below.
class ViewerFlash final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewerFlash)

public:
    explicit ViewerFlash(QWidget* parent);

    // Finds the movie's markbook item and starts the movie with its FlashVars.
    void loadMovie(const QString& movie, const QString& param, const QString& id, const QString& type,
        const QString& caption, const QString& bgcolor);

    // The FlashVars query: bgcolor, param, history, type, caption and user, in this order.
    static QString flashVars(const QString& bgcolor, const QString& param, const QString& history,
        const QString& type, const QString& caption, const QString& user);
    // The "invoke" wrapper of a call of the movie's "send2flash" with message.
    static QString invokeWrapper(const QString& message);

signals:
    void transfer(QString request);
    void test(QString mark, QString& history);
    void load(QString id);
    void jump(QString id);

public slots:
    // Sends one message to the movie.
    void request(QString request);
    // Prints what the viewer shows, scaled to the page.
    void print(QPrinter* printer);

private slots:
    void parseFlashRequest(QString request);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString history() const;

    FlashControl* control;
    TreeItem* markbookItem = nullptr;
};
