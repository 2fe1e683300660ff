#include "fixture.h"
#include "flashruffle.h"
#include "flashruffleinvoke.h"
#include "flashrufflepage.h"
#include "flashruffleprofile.h"
#include "flashrufflespare.h"
#include "playerhost.h"

#include <QFile>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString movieFile = QStringLiteral("data/objects/m1/movie.swf");
const int startTimeout = 30000;

// The errors that the pages' scripts report on their console, while this is in scope.
class ConsoleErrors
{
    Q_DISABLE_COPY_MOVE(ConsoleErrors)

public:
    ConsoleErrors()
    {
        errors.clear();
        previous = qInstallMessageHandler(record);
    }
    ~ConsoleErrors() { qInstallMessageHandler(previous); }

    static QStringList errors;

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtCriticalMsg && qstrcmp(context.category, "js") == 0)
            errors.append(message);
        previous(type, context, message);
    }

    static QtMessageHandler previous;
};

QStringList ConsoleErrors::errors;
QtMessageHandler ConsoleErrors::previous = nullptr;

} // namespace

const QColor fillColour(0x20, 0x40, 0xc0);

// The spare player pages: made once asked for, taken by the next movies, then made again.
// The spares are process-wide: the cases run in this order, and they live as long as the test
// object.
class tst_FlashRuffleSpare : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void moviesBeforeSparesAreWarmPlay();
    void moviesOfOneMaterialEachTakeASpare();
    void playerGoesWithoutErrors();

private:
    void start(Player& player, const QString& caption);
    void checkPlays(Player& player, const QString& caption);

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

// The three start calls as the Flash viewer makes them, and a message to the movie at once.
void tst_FlashRuffleSpare::start(Player& player, const QString& caption)
{
    player.control->setFlashVars(
        QStringLiteral("caption=%1&user=pupil1&fill=0x%2").arg(caption, fillColour.name().mid(1)));
    player.control->setMovie(installation->path(movieFile));
    player.control->setBackgroundColor(QStringLiteral("#ff0000"));
    player.control->callFunction(FlashRuffleInvoke::wrap(QStringLiteral("send2flash"), { caption }));
}

// The movie sees its own FlashVars, its callback answers, and its first frame is what shows.
void tst_FlashRuffleSpare::checkPlays(Player& player, const QString& caption)
{
    QTRY_COMPARE_WITH_TIMEOUT(player.calls.count(), 2, startTimeout);
    QCOMPARE(player.call(0).arguments.value(0), QVariant(caption));
    QCOMPARE(player.call(1).arguments, QVariantList { caption });
    const QPoint centre = player.control->rect().center();
    QTRY_COMPARE_WITH_TIMEOUT(player.control->grab().toImage().pixelColor(centre), fillColour, 10000);
}

// Nothing waits for the spares: a movie given before there is one loads a page of its own, and
// one given while a spare is still being made takes it as it is. No spare is made while a
// movie starts. Both movies play, and the spares are made all the same.
void tst_FlashRuffleSpare::moviesBeforeSparesAreWarmPlay()
{
    FlashRuffle::prepare(this);
    Player first;
    start(first, QStringLiteral("first"));
    QTRY_VERIFY_WITH_TIMEOUT(!first.calls.isEmpty(), startTimeout);
    QVERIFY(!FlashRuffleSpare::next());
    QTRY_VERIFY_WITH_TIMEOUT(FlashRuffleSpare::next(), startTimeout);
    QCOMPARE(FlashRuffleSpare::warmCount(), 0);
    const FlashRufflePage* spare = FlashRuffleSpare::next();
    Player second;
    start(second, QStringLiteral("second"));
    QCOMPARE(second.page(), spare);
    checkPlays(first, QStringLiteral("first"));
    checkPlays(second, QStringLiteral("second"));
    QTRY_COMPARE_WITH_TIMEOUT(FlashRuffleSpare::warmCount(), FlashRuffleSpare::capacity, startTimeout);
    QVERIFY(FlashRuffleSpare::next() != spare);
}

void tst_FlashRuffleSpare::moviesOfOneMaterialEachTakeASpare()
{
    QTRY_COMPARE_WITH_TIMEOUT(FlashRuffleSpare::warmCount(), FlashRuffleSpare::capacity, startTimeout);
    std::vector<std::unique_ptr<Player>> players;
    std::vector<const QWebEnginePage*> spares;
    for (int i = 0; i < FlashRuffleSpare::capacity; ++i) {
        spares.push_back(FlashRuffleSpare::next());
        players.push_back(std::make_unique<Player>());
        start(*players.back(), QStringLiteral("movie %1").arg(i));
    }
    QCOMPARE(FlashRuffleSpare::next(), nullptr);
    for (int i = 0; i < FlashRuffleSpare::capacity; ++i) {
        QCOMPARE(players.at(i)->page(), spares.at(i));
        checkPlays(*players.at(i), QStringLiteral("movie %1").arg(i));
    }
    // New spares follow those taken.
    QTRY_COMPARE_WITH_TIMEOUT(FlashRuffleSpare::warmCount(), FlashRuffleSpare::capacity, startTimeout);
    QVERIFY(std::find(spares.cbegin(), spares.cend(), FlashRuffleSpare::next()) == spares.cend());
}

// A movie on a warm spare replaces the player that warmed it up, plays, and goes with its page;
// the players' script reports no error on the way.
void tst_FlashRuffleSpare::playerGoesWithoutErrors()
{
    QTRY_COMPARE_WITH_TIMEOUT(FlashRuffleSpare::warmCount(), FlashRuffleSpare::capacity, startTimeout);
    ConsoleErrors console;
    {
        Player player;
        start(player, QStringLiteral("last"));
        checkPlays(player, QStringLiteral("last"));
        QTest::qWait(1000);
    }
    QTest::qWait(1000);
    QCOMPARE(ConsoleErrors::errors, QStringList());
}

QTEST_MAIN(tst_FlashRuffleSpare)
#include "tst_flashrufflespare.moc"
