#include "fixture.h"
#include "flashruffle.h"
#include "flashruffleinvoke.h"
#include "flashrufflepage.h"
#include "flashruffleprofile.h"
#include "flashrufflespare.h"

#include <QFile>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

namespace {

const QString movieFile = QStringLiteral("data/objects/m1/movie.swf");
const int startTimeout = 30000;

// One player in a shown host window of its own.
struct Player
{
    Player()
        : host(new QWidget)
        , control(new FlashRuffle(host.get()))
        , calls(control, &FlashControl::flashCall)
    {
        host->resize(300, 150);
        control->resize(host->size());
        host->show();
    }

    QWebEnginePage* page() const { return control->findChild<QWebEngineView*>()->page(); }

    // The arguments of the movie's call number index, or of its first call named name.
    QVariantList arguments(int index) const
    {
        QString name;
        QVariantList arguments;
        FlashRuffleInvoke::parse(calls.at(index).at(0).toString(), &name, &arguments);
        return arguments;
    }

    std::unique_ptr<QWidget> host;
    FlashRuffle* control;
    QSignalSpy calls;
};

} // namespace

// The spare player page: made once asked for, taken by the next movie, then made again.
// The spare is process-wide: the cases run in this order, and it lives as long as the test object.
class tst_FlashRuffleSpare : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void movieBeforeSpareIsWarmPlays();
    void materialsInARowEachGetAWorkingPlayer();

private:
    void start(Player& player, const QString& caption);

    std::unique_ptr<FixtureInstallation> installation;
};

void tst_FlashRuffleSpare::initTestCase()
{
#ifndef HAVE_HAXE
    QSKIP("haxe is not installed, so the test movie could not be compiled");
#endif
    FlashRuffleProfile::setPlayerFolder(QStringLiteral(RUFFLE_PLAYER_DIR));
    QVERIFY2(FlashRuffle::isInstalled(), "the Ruffle player is not in " RUFFLE_PLAYER_DIR " (run npm ci)");
    installation = std::make_unique<FixtureInstallation>();
    installation->enter();
    QFile movie(QStringLiteral(TEST_MOVIE));
    QVERIFY2(movie.open(QIODevice::ReadOnly), "the compiled test movie " TEST_MOVIE " is missing");
    installation->write(movieFile, movie.readAll());
}

// The three start calls as the Flash viewer makes them.
void tst_FlashRuffleSpare::start(Player& player, const QString& caption)
{
    player.control->setFlashVars(QStringLiteral("caption=%1&user=pupil1").arg(caption));
    player.control->setMovie(installation->path(movieFile));
    player.control->setBackgroundColor(QStringLiteral("#ff0000"));
    player.control->callFunction(FlashRuffleInvoke::wrap(QStringLiteral("send2flash"), { caption }));
}

void tst_FlashRuffleSpare::movieBeforeSpareIsWarmPlays()
{
    FlashRuffle::prepare(this);
    QVERIFY(!FlashRuffleSpare::waiting());
    Player early;
    start(early, QStringLiteral("early"));
    QTRY_COMPARE_WITH_TIMEOUT(early.calls.count(), 2, startTimeout);
    QCOMPARE(early.arguments(0).value(0), QVariant(QStringLiteral("early")));
    QCOMPARE(early.arguments(1), QVariantList { QStringLiteral("early") });
    // The spare was not held up by the movie, nor taken by it.
    QTRY_VERIFY_WITH_TIMEOUT(FlashRuffleSpare::waiting(), startTimeout);
    QVERIFY(early.page() != FlashRuffleSpare::waiting());
}

void tst_FlashRuffleSpare::materialsInARowEachGetAWorkingPlayer()
{
    for (const QString& caption : { QStringLiteral("first"), QStringLiteral("second") }) {
        QTRY_VERIFY_WITH_TIMEOUT(FlashRuffleSpare::waiting(), startTimeout);
        const FlashRufflePage* spare = FlashRuffleSpare::waiting();
        Player player;
        start(player, caption);
        QCOMPARE(player.page(), spare);
        QVERIFY(!FlashRuffleSpare::waiting());
        // The movie sees its own FlashVars and background, and its callback answers.
        QTRY_COMPARE_WITH_TIMEOUT(player.calls.count(), 2, startTimeout);
        QCOMPARE(player.arguments(0).value(0), QVariant(caption));
        QCOMPARE(player.arguments(1), QVariantList { caption });
        const QPoint centre = player.control->rect().center();
        QTRY_COMPARE_WITH_TIMEOUT(
            player.control->grab().toImage().pixelColor(centre), QColor(Qt::red), 10000);
        // A new spare follows the one taken.
        QTRY_VERIFY_WITH_TIMEOUT(FlashRuffleSpare::waiting(), startTimeout);
        QVERIFY(FlashRuffleSpare::waiting() != spare);
    }
}

QTEST_MAIN(tst_FlashRuffleSpare)
#include "tst_flashrufflespare.moc"
