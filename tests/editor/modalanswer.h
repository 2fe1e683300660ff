#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

// Answers the modal dialogs that the editor runs while the answer lives: a file dialog gets
// the given file name (an empty one cancels it); a message box is closed with its accepting
// button, and its title and text are kept.
class ModalAnswer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModalAnswer)

public:
    explicit ModalAnswer(const QString& fileName = QString());

    void setFileName(const QString& fileName) { answer = fileName; }

    int fileDialogs = 0; // how many file dialogs were answered
    QStringList boxTitles;
    QStringList boxTexts;

private:
    void answerModal();

    QString answer;
    QTimer timer;
    QPointer<QWidget> answered;
};
