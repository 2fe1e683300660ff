#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// Answers modal windows that a test's action opens: every few milliseconds it looks for an
// active modal widget and hands it to the handler (by default: a message box is recorded
// and closed). Lives for one test function.
class ModalWatcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModalWatcher)

public:
    using Handler = std::function<void(QWidget* modal)>;

    explicit ModalWatcher(Handler handler = Handler());

    // Texts of the message boxes closed so far, oldest first.
    QStringList messages;

private:
    void poll();

    QTimer timer;
    Handler handler;
};
