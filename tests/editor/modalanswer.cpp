#include "modalanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

ModalAnswer::ModalAnswer(const QString& fileName)
    : answer(fileName)
{
    // File dialogs keep their history in the user's configuration: give them a folder of their
    // own for the whole test run, before the first dialog fixes where settings go.
    static QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    connect(&timer, &QTimer::timeout, this, &ModalAnswer::answerModal);
    timer.start(10);
}

void ModalAnswer::answerModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == answered)
        return;
    answered = modal;
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        ++fileDialogs;
        if (answer.isEmpty()) {
            dialog->reject();
        } else {
            // selectFile() leaves the name field alone while it has the focus: fill it in directly.
            dialog->selectFile(answer);
            if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                field->setText(answer);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides the public slot
        }
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        boxTitles.append(box->windowTitle());
        boxTexts.append(box->text());
        QAbstractButton* button = box->button(QMessageBox::Ok);
        if (!button)
            button = box->button(QMessageBox::Yes);
        if (button)
            button->click();
        else
            box->reject();
    }
}
