#include "modalwatcher.h"

#include <QApplication>
#include <QMessageBox>

ModalWatcher::ModalWatcher(Handler modalHandler)
    : handler(std::move(modalHandler))
{
    connect(&timer, &QTimer::timeout, this, &ModalWatcher::poll);
    timer.start(5);
}

void ModalWatcher::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages.append(box->windowTitle() + QLatin1String(": ") + box->text());
        box->done(QMessageBox::Ok);
        return;
    }
    if (handler)
        handler(modal);
}
