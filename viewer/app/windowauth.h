#pragma once

#include "pupildir.h"
#include "shellwindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The modal pupil login run over the main window before any tab exists. A pupil picks a
// listed name or types a new one, gives the password (twice for a new pupil) and may have it
// remembered. On success pupilDir moves into the pupil's folder and the login closes.
class WindowAuth final : public ShellWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowAuth)

public:
    explicit WindowAuth(QWidget* parent);

private slots:
    void changePupil(const QString& name);
    void selectPupil();

private:
    void loadPupils();
    // "pupils/<name>/pupil.keys" under pupilDir, or an empty string for a name that is not
    // one plain path component.
    QString keyFile(const QString& name) const;
    bool registerPupil(const QString& name, const QByteArray& digest);
    bool checkPupil(const QString& name, const QByteArray& digest);
    // Refuses a pupil whose "pupil.keys" is neither of its two forms (cut short by a crash or a
    // full disk): nobody may take that pupil's files over with a password of their own.
    void refuseDamagedKeys(const QString& name);
    void showError(const QString& text);

    QComboBox* comboName;
    QLineEdit* lineEditPassword;
    QLineEdit* lineEditConfirm;
    QLabel* labelPassword;
    QLabel* labelConfirm;
    QCheckBox* checkBoxRemember;
};
