#include "fixture.h"
#include "flashruffle.h"
#include "flashruffleprofile.h"
#include "markbookmodel.h"
#include "processmodels.h"
#include "pupildir.h"
#include "pupilsession.h"
#include "shownmaterial.h"
#include "treeitem.h"
#include "viewerobject.h"

#include <QWebEngineView>
#include <QtTest>

#include <memory>

namespace {

const int startTimeout = 30000;
const QSize stage(500, 360);
const QColor answerColour(0xdd, 0xe8, 0xff);

QByteArray questionsFile(const QList<QStringList>& questions)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (const QStringList& question : questions) {
        xml += "<question text=\"" + question.first().toUtf8() + "\">";
        for (const QString& answer : question.mid(1))
            xml += answer.startsWith(QLatin1Char('+'))
                ? "<answer right=\"true\">" + answer.mid(1).toUtf8() + "</answer>"
                : "<answer>" + answer.toUtf8() + "</answer>";
        xml += "</question>\n";
    }
    return xml + "</quiz>\n";
}

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 4 && qAbs(a.green() - b.green()) <= 4 && qAbs(a.blue() - b.blue()) <= 4;
}

// The movie as the pupil sees it, and its answer buttons. The player scales the stage to fit and
// the movie keeps it in the top-left corner.
class Screen
{
public:
    explicit Screen(QWidget* player)
        : image(player->grab().toImage())
        , scale(qMin(qreal(image.width()) / stage.width(), qreal(image.height()) / stage.height()))
    { }

    // The centres of the answer buttons, top to bottom, found by their colour a little inside
    // their left edge.
    QList<QPoint> answers() const
    {
        QList<QPoint> centres;
        const int x = at(QPointF(28, 0)).x();
        int top = -1;
        for (int y = 0; y <= image.height(); ++y) {
            const bool inside = y < image.height() && near(image.pixelColor(x, y), answerColour);
            if (inside && top < 0)
                top = y;
            if (!inside && top >= 0) {
                if (y - top > 10 * scale)
                    centres.append(QPoint(at(QPointF(170, 0)).x(), (top + y) / 2));
                top = -1;
            }
        }
        return centres;
    }

    bool operator==(const Screen& other) const { return image == other.image; }

private:
    QPoint at(const QPointF& onStage) const { return (onStage * scale).toPoint(); }

    QImage image;
    qreal scale;
};

} // namespace

// The demo's test movie in a material: it reads the questions of the file its material names,
// the pupil answers them, and the mark and the answers reach the markbook.
class tst_Quiz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answersReachMarkbook_data();
    void answersReachMarkbook();

private:
    FixtureInstallation fixture;
};

void tst_Quiz::initTestCase()
{
#ifndef HAVE_HAXE
    QSKIP("haxe is not installed, so the demo movies could not be compiled");
#endif
    FlashRuffleProfile::setPlayerFolder(QStringLiteral(RUFFLE_PLAYER_DIR));
    QVERIFY2(FlashRuffle::isInstalled(), "the Ruffle player is not in " RUFFLE_PLAYER_DIR " (run npm ci)");
    QVERIFY2(QFile::exists(QStringLiteral(QUIZ_MOVIE)), "the compiled quiz movie " QUIZ_MOVIE " is missing");
    fixture.write(QStringLiteral("data/content.xml"),
        "<content><chapter caption=\"Глава\" id=\"c1\" startpage=\"4\">"
        "<object caption=\"Тест «Погода»\" type=\"con\" id=\"t1\" path=\"\"/></chapter></content>");
    fixture.write(QStringLiteral("data/objects/t1/normal.xml"),
        "<object><media file=\"movie.swf\">res/questions.xml</media></object>");
    fixture.write(QStringLiteral("data/objects/t1/movie.swf"), fileBytes(QStringLiteral(QUIZ_MOVIE)));
}

void tst_Quiz::answersReachMarkbook_data()
{
    QTest::addColumn<QByteArray>("questions");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("history");
    const QByteArray three = questionsFile({ { "Чем измеряют температуру?", "Компасом", "+Термометром" },
        { "Что показывает флюгер?", "+Ветер", "Дождь", "Время" }, { "Что идёт зимой?", "Дождь", "+Снег" } });
    QTest::newRow("two of three right") << three << QList<int> { 1, 2, 1 } << "0.67"
                                        << "2,3,2";
    QTest::newRow("none right") << three << QList<int> { 0, 1, 0 } << "0.0"
                                << "1,2,1";
    QTest::newRow("a test of two questions, both right") << questionsFile(
        { { "Кто ест траву?", "Волк", "+Заяц" }, { "Кто хищник?", "+Рысь", "Лось", "Корова" } })
                                                         << QList<int> { 1, 0 } << "1.0"
                                                         << "2,1";
}

void tst_Quiz::answersReachMarkbook()
{
    QFETCH(QByteArray, questions);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, mark);
    QFETCH(QString, history);
    fixture.write(QStringLiteral("data/objects/t1/res/questions.xml"), questions);
    fixture.write(QStringLiteral("home/pupil1/markbook.xml"),
        "<markbook><chapter caption=\"Глава\">"
        "<object caption=\"Тест «Погода»\" mark=\"-1.0\" id=\"t1\"></object></chapter></markbook>");
    PupilSession session(fixture);
    markbookModel = new MarkbookModel(pupilDir.filePath(QStringLiteral("markbook.xml")), nullptr);
    TreeItem* item = markbookModel->findItem(QStringLiteral("t1"), markbookModel->root);
    QVERIFY(item);

    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    auto* player = openShown<FlashRuffle>(viewer, QStringLiteral("t1"), QSize(600, 400));
    QVERIFY(player);
    QWidget* input = player->findChild<QWebEngineView*>()->focusProxy();
    QVERIFY(input);

    for (int i = 0; i < clicks.size(); ++i) {
        std::unique_ptr<Screen> shown;
        QTRY_VERIFY_WITH_TIMEOUT(
            (shown = std::make_unique<Screen>(player))->answers().size() > clicks.at(i), startTimeout);
        const QPoint answer = shown->answers().at(clicks.at(i));
        QTest::mouseMove(input, answer);
        QTest::mousePress(input, Qt::LeftButton, Qt::NoModifier, answer, 50);
        QTest::mouseRelease(input, Qt::LeftButton, Qt::NoModifier, answer, 50);
        if (i + 1 < clicks.size())
            QTRY_VERIFY_WITH_TIMEOUT(!(Screen(player) == *shown), 10000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(item->itemData.at(1).toString(), mark, 10000);
    QCOMPARE(item->itemData.at(4).toString(), history);
}

QTEST_MAIN(tst_Quiz)
#include "tst_quiz.moc"
