// A second viewer's login, for the tests of one viewer per pupil:
//
//   login_holder <subject> <pupil> <password>
//
// logs the pupil in through the real login window in the per-user folder of XDG_DATA_HOME,
// prints "logged in" or "refused" with the texts of the message boxes it closed, and then runs
// on, holding whatever the login took, until its standard input is closed.

#include "apptables.h"
#include "modalwatcher.h"
#include "pupildir.h"
#include "windowauth.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "usage: login_holder <subject> <pupil> <password>\n";
        return 2;
    }
    subjectName = args.at(1);
    QTextStream out(stdout);
    {
        ModalWatcher watcher;
        WindowAuth login(nullptr);
        login.findChild<QComboBox*>(QStringLiteral("uname"))->setEditText(args.at(2));
        login.findChild<QLineEdit*>(QStringLiteral("lineedit_password"))->setText(args.at(3));
        login.show();
        QMetaObject::invokeMethod(&login, "selectPupil");
        const bool loggedIn = pupilDir != QDir(perUserFolder());
        out << (loggedIn ? "logged in" : "refused") << " " << watcher.messages.join(QLatin1Char('|'))
            << Qt::endl;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char byte = 0;
        if (read(STDIN_FILENO, &byte, 1) <= 0)
            app.quit();
    });
    return app.exec();
}
