// A pupil's damaged "markbook.xml" and "favorites.xml" survive a whole run of the viewer: the
// pupil logs in, and each damaged file is set aside beside itself unchanged before anything is
// written in its place. The markbook starts again from the contents, as for a new pupil, so
// the Markbook tab shows every test and a result earned in the run is kept.

#include "fixture.h"
#include "markbookmodel.h"
#include "modalwatcher.h"
#include "processmodels.h"
#include "pupildir.h"
#include "pupilkeys.h"
#include "sheetmarkbook.h"
#include "startup.h"
#include "treeitem.h"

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
    void damagedFilesSetAside_data();
    void damagedFilesSetAside();
};

void tst_DamagedFiles::damagedFilesSetAside_data()
{
    QTest::addColumn<QByteArray>("markbook");
    QTest::addColumn<QByteArray>("favorites");

    QTest::newRow("cut off") << QByteArray("<markbook><chapter caption=\"Глава")
                             << QByteArray("<favorites><folder caption=\"Мои\"><object name=");
    QTest::newRow("not XML") << QByteArray("\x00\x01\x02", 3) + " not a markbook"
                             << QByteArray("{ \"favorites\": [] }");
    QTest::newRow("another root") << QByteArray("<favorites/>") << QByteArray("<markbook/>");
}

void tst_DamagedFiles::damagedFilesSetAside()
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
    });
    // Once the tabs are built after the login: what the Markbook tab shows, and a result stored
    // where a test's movie stores it.
    QStringList shown;
    QTimer tabsBuilt;
    connect(&tabsBuilt, &QTimer::timeout, [&shown] {
        const SheetMarkbook* tab = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            tab = tab ? tab : window->findChild<SheetMarkbook*>();
        if (!tab)
            return;
        for (QModelIndex index = tab->model()->index(0, 0); index.isValid(); index = tab->indexBelow(index))
            shown << index.data().toString();
        if (TreeItem* test = markbookModel->findItem(QStringLiteral("t1"), markbookModel->root))
            test->itemData[1] = QStringLiteral("0.75");
        QCoreApplication::exit(0);
    });
    tabsBuilt.start(10);
    QCOMPARE(runViewer(*qApp), 0);
    QVERIFY(loggedIn);
    QCOMPARE(shown, (QStringList { QStringLiteral("Глава 1"), QStringLiteral("Тест") }));

    QCOMPARE(contents(fixture.path(pupil + QStringLiteral("markbook.xml.damaged"))), markbook);
    QCOMPARE(contents(fixture.path(pupil + QStringLiteral("favorites.xml.damaged"))), favorites);
    const MarkbookModel saved(fixture.path(pupil + QStringLiteral("markbook.xml")), nullptr);
    const TreeItem* test = saved.findItem(QStringLiteral("t1"), saved.root);
    QVERIFY(test);
    QCOMPARE(test->itemData.value(1).toString(), QStringLiteral("0.75"));
    QCOMPARE(rootTag(contents(fixture.path(pupil + QStringLiteral("favorites.xml")))),
        QStringLiteral("favorites"));
    destroyProcessModels();
}

QTEST_MAIN(tst_DamagedFiles)
#include "tst_damagedfiles.moc"
