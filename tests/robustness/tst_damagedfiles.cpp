// A pupil's damaged "markbook.xml" and "favorites.xml" survive a whole run of the viewer: the
// pupil logs in, the tabs read the files, and at exit, before the models are written over them,
// each damaged file is set aside beside itself unchanged.

#include "fixture.h"
#include "modalwatcher.h"
#include "processmodels.h"
#include "pupildir.h"
#include "pupilkeys.h"
#include "startup.h"

#include <QApplication>
#include <QComboBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString pupil = QStringLiteral("home/morvane/Ливорна/03/pupils/Аня/");

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString rootTag(const QByteArray& bytes)
{
    QDomDocument document;
    return document.setContent(bytes) ? document.documentElement().tagName() : QString();
}

} // namespace

class tst_DamagedFiles : public QObject
{
    Q_OBJECT

private slots:
    void setAsideAtExit_data();
    void setAsideAtExit();
};

void tst_DamagedFiles::setAsideAtExit_data()
{
    QTest::addColumn<QByteArray>("markbook");
    QTest::addColumn<QByteArray>("favorites");

    QTest::newRow("cut off") << QByteArray("<markbook><chapter caption=\"Глава")
                             << QByteArray("<favorites><folder caption=\"Мои\"><object name=");
    QTest::newRow("not XML") << QByteArray("\x00\x01\x02", 3) + " not a markbook"
                             << QByteArray("{ \"favorites\": [] }");
    QTest::newRow("another root") << QByteArray("<favorites/>") << QByteArray("<markbook/>");
}

void tst_DamagedFiles::setAsideAtExit()
{
    QFETCH(QByteArray, markbook);
    QFETCH(QByteArray, favorites);

    FixtureInstallation fixture;
    fixture.write(QStringLiteral("data/content.xml"),
        "<content><chapter caption=\"Глава 1\" startpage=\"4\">"
        "<object caption=\"Тест\" type=\"con\" id=\"t1\" path=\"1\"/></chapter></content>");
    fixture.write(pupil + QStringLiteral("pupil.keys"), PupilKeys::digest(QStringLiteral("1")));
    fixture.write(pupil + QStringLiteral("markbook.xml"), markbook);
    fixture.write(pupil + QStringLiteral("favorites.xml"), favorites);
    fixture.enter();
    createContentModels();
    prepareApplication(*qApp);

    bool loggedIn = false;
    ModalWatcher watcher([&loggedIn](QWidget* modal) {
        if (!modal->findChild<QComboBox*>(QStringLiteral("uname")))
            return;
        modal->findChild<QComboBox*>()->setEditText(QStringLiteral("Аня"));
        modal->findChild<QLineEdit*>(QStringLiteral("lineedit_password"))->setText(QStringLiteral("1"));
        modal->findChild<QPushButton*>(QStringLiteral("button_enter"))->click();
        loggedIn = true;
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    });
    QCOMPARE(runViewer(*qApp), 0);
    QVERIFY(loggedIn);

    QCOMPARE(contents(fixture.path(pupil + QStringLiteral("markbook.xml.damaged"))), markbook);
    QCOMPARE(contents(fixture.path(pupil + QStringLiteral("favorites.xml.damaged"))), favorites);
    QCOMPARE(
        rootTag(contents(fixture.path(pupil + QStringLiteral("markbook.xml")))), QStringLiteral("markbook"));
    QCOMPARE(rootTag(contents(fixture.path(pupil + QStringLiteral("favorites.xml")))),
        QStringLiteral("favorites"));
    destroyProcessModels();
}

QTEST_MAIN(tst_DamagedFiles)
#include "tst_damagedfiles.moc"
