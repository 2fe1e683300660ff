#pragma once

#include <QWebEngineView>

#include <memory>

class QPrinter;

// A web page of a material. Web pages print asynchronously: printed tells when the page is on
// the printer (or in its file), so that whoever owns the printer keeps it alive until then.
class ViewerWeb final : public QWebEngineView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewerWeb)

public:
    explicit ViewerWeb(QWidget* parent);
    ~ViewerWeb() override;

signals:
    void printed(QPrinter* printer);

public slots:
    void print(QPrinter* printer);

private:
    // Cleared first thing at destruction: the page, destroyed later, still answers a pending
    // print, and by then there is no ViewerWeb left to report it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
