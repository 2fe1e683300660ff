// A pupil's damaged "markbook.xml" and "favorites.xml" survive a whole run of the viewer: the
// pupil logs in, and each damaged file is set aside beside itself unchanged before anything is
// written in its place. The markbook starts again from the contents, as for a new pupil, so
// the Markbook tab shows every test and a result earned in the run is kept. When the disk is
// too full for that new markbook, the pupil is told, nothing stands in its place at exit, and
// the next login builds it from the contents.

#include "filesizelimit.h"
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
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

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

// Logs Аня in and, once the tabs are built, quits the viewer; what the Markbook tab showed in
// *shown, the texts of the message boxes answered on the way in *messages. A result is stored
// on test t1 where its movie stores it, when the markbook holds that test. With diskFull, every
// write fails from the login until the tabs are built: the disk is full while the markbook is
// started, and room is made before the viewer ends. Returns whether the pupil logged in and
// the viewer ended well.
bool loginAndQuit(QStringList* shown, QStringList* messages, bool diskFull)
{
    bool loggedIn = false;
    std::unique_ptr<FileSizeLimit> full;
    ModalWatcher watcher([&loggedIn, &full, diskFull](QWidget* modal) {
        if (!modal->findChild<QComboBox*>(QStringLiteral("uname")))
            return;
        modal->findChild<QComboBox*>()->setEditText(QStringLiteral("Аня"));
        modal->findChild<QLineEdit*>(QStringLiteral("lineedit_password"))->setText(QStringLiteral("1"));
        modal->findChild<QPushButton*>(QStringLiteral("button_enter"))->click();
        loggedIn = true;
        if (diskFull)
            full = std::make_unique<FileSizeLimit>(0);
    });
    QTimer tabsBuilt;
    QObject::connect(&tabsBuilt, &QTimer::timeout, [shown, &full] {
        const SheetMarkbook* tab = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            tab = tab ? tab : window->findChild<SheetMarkbook*>();
        if (!tab)
            return;
        full.reset();
        for (QModelIndex index = tab->model()->index(0, 0); index.isValid(); index = tab->indexBelow(index))
            *shown << index.data().toString();
        if (TreeItem* test = markbookModel->findItem(QStringLiteral("t1"), markbookModel->root))
            test->itemData[1] = QStringLiteral("0.75");
        QCoreApplication::exit(0);
    });
    tabsBuilt.start(10);
    const int exitCode = runViewer(*qApp);
    *messages = watcher.messages;
    return loggedIn && exitCode == 0;
}

} // namespace

class tst_DamagedFiles : public QObject
{
    Q_OBJECT

private slots:
    void damagedFilesSetAside_data();
    void damagedFilesSetAside();
    void cleanup();
};

void tst_DamagedFiles::damagedFilesSetAside_data()
{
    QTest::addColumn<QByteArray>("markbook");
    QTest::addColumn<QByteArray>("favorites");
    // Whether the disk is full while the first login starts the markbook.
    QTest::addColumn<bool>("diskFull");

    const struct
    {
        const char* name;
        QByteArray markbook;
        QByteArray favorites;
    } damages[] = {
        { "cut off", "<markbook><chapter caption=\"Глава",
            "<favorites><folder caption=\"Мои\"><object name=" },
        { "not XML", QByteArray("\x00\x01\x02", 3) + " not a markbook", "{ \"favorites\": [] }" },
        { "another root", "<favorites/>", "<markbook/>" },
    };
    for (const auto& damage : damages) {
        QTest::addRow("%s", damage.name) << damage.markbook << damage.favorites << false;
        QTest::addRow("%s, disk full", damage.name) << damage.markbook << damage.favorites << true;
    }
}

void tst_DamagedFiles::damagedFilesSetAside()
{
    QFETCH(QByteArray, markbook);
    QFETCH(QByteArray, favorites);
    QFETCH(bool, diskFull);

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
    const QString markbookPath = fixture.path(pupil + QStringLiteral("markbook.xml"));

    QStringList shown;
    QStringList messages;
    if (diskFull) {
        QVERIFY(loginAndQuit(&shown, &messages, true));
        QCOMPARE(shown, QStringList());
        QCOMPARE(messages,
            QStringList { QStringLiteral("Ошибка: Не удалось сохранить результаты тестов: ")
                + FileSizeLimit::reason() });
        QVERIFY(!QFileInfo::exists(markbookPath));
        destroyProcessModels();
        createContentModels();
        shown.clear();
    }
    QVERIFY(loginAndQuit(&shown, &messages, false));
    QCOMPARE(shown, (QStringList { QStringLiteral("Глава 1"), QStringLiteral("Тест") }));
    QCOMPARE(messages, QStringList());

    QCOMPARE(contents(fixture.path(pupil + QStringLiteral("markbook.xml.damaged"))), markbook);
    QCOMPARE(contents(fixture.path(pupil + QStringLiteral("favorites.xml.damaged"))), favorites);
    const MarkbookModel saved(markbookPath, nullptr);
    const TreeItem* test = saved.findItem(QStringLiteral("t1"), saved.root);
    QVERIFY(test);
    QCOMPARE(test->itemData.value(1).toString(), QStringLiteral("0.75"));
    QCOMPARE(rootTag(contents(fixture.path(pupil + QStringLiteral("favorites.xml")))),
        QStringLiteral("favorites"));
}

void tst_DamagedFiles::cleanup()
{
    destroyProcessModels();
}

QTEST_MAIN(tst_DamagedFiles)
#include "tst_damagedfiles.moc"
