#include "fixture.h"
#include "spreadfile.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <array>
#include <clocale>
#include <cstdio>
#include <limits>

Q_DECLARE_METATYPE(SpreadFile::Status)

namespace {

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// What printf's %g writes for the value under the process's current LC_NUMERIC.
QByteArray percentG(double value)
{
    std::array<char, 64> text {};
    const int length = std::snprintf(text.data(), text.size(), "%g", value);
    return QByteArray(text.data(), length);
}

// LC_NUMERIC set to a named locale while the object lives. A locale that the system lacks is
// compiled from its source into a temporary folder with localedef.
class NumericLocale final
{
    Q_DISABLE_COPY_MOVE(NumericLocale)

public:
    explicit NumericLocale(const char* name)
        : previous(std::setlocale(LC_NUMERIC, nullptr))
    {
        set = std::setlocale(LC_NUMERIC, name) != nullptr;
        if (set)
            return;
        static QTemporaryDir compiled;
        const QByteArray localeName(name);
        const QString source = QString::fromLatin1(localeName.left(localeName.indexOf('.')));
        if (!QFileInfo::exists(compiled.filePath(QString::fromLatin1(localeName)))
            && QProcess::execute(QStringLiteral("localedef"),
                   { QStringLiteral("-i"), source, QStringLiteral("-f"), QStringLiteral("UTF-8"),
                       compiled.filePath(QString::fromLatin1(localeName)) })
                != 0)
            return;
        qputenv("LOCPATH", QFile::encodeName(compiled.path()));
        set = std::setlocale(LC_NUMERIC, name) != nullptr;
    }

    ~NumericLocale() { std::setlocale(LC_NUMERIC, previous.constData()); }

    bool active() const { return set; }

private:
    const QByteArray previous;
    bool set = false;
};

// What printf's %g writes for the value in the POSIX locale.
QByteArray posixPercentG(double value)
{
    const NumericLocale posix("C");
    return percentG(value);
}

} // namespace

class tst_SpreadFile : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void readsDeclaredEncoding();
    void missingFileIsUnreadable();
    void writesExactBytes_data();
    void writesExactBytes();
    void numbersAsPercentG_data();
    void numbersAsPercentG();
    void numbersIgnoreProcessLocale_data();
    void numbersIgnoreProcessLocale();
    void writeThenReadGivesSameSpread();
    void writeReplacesWholeFile();
    void failedWriteIsReportedAndLeavesNothing();
    void storedPicturePath_data();
    void storedPicturePath();
};

void tst_SpreadFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SpreadFile::Status>("status");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QList<QPolygonF>>("zones");

    using SpreadFile::Status;
    const QString page = QStringLiteral("data/textbook/012-013.png");
    const QPolygonF rect = polygon({ { 10, 20 }, { 110, 20 }, { 110, 70 }, { 10, 70 } });

    QTest::newRow("two zones") << QByteArray("<doublepage file=\"data/textbook/012-013.png\">\n"
                                             "    <hitzone number=\"1\">10,20,110,20,110,70,10,70</hitzone>\n"
                                             "    <hitzone number=\"2\">1.5,2.25</hitzone>\n"
                                             "</doublepage>\n")
                               << Status::Ok << page << QList<QPolygonF> { rect, polygon({ { 1.5, 2.25 } }) };
    QTest::newRow("no zones") << QByteArray("<doublepage file=\"data/textbook/012-013.png\"/>") << Status::Ok
                              << page << QList<QPolygonF> {};
    QTest::newRow("missing file attribute gives empty picture")
        << QByteArray("<doublepage><hitzone>1,2</hitzone></doublepage>") << Status::Ok << QString()
        << QList<QPolygonF> { polygon({ { 1, 2 } }) };
    QTest::newRow("wrong root reads nothing")
        << QByteArray("<spread file=\"data/a.png\"><hitzone>1,2</hitzone></spread>") << Status::WrongRoot
        << QString() << QList<QPolygonF> {};
    QTest::newRow("not well-formed") << QByteArray(
        "<doublepage file=\"data/a.png\"><hitzone>1,2</doublepage>")
                                     << Status::Unreadable << QString() << QList<QPolygonF> {};
    QTest::newRow("empty file") << QByteArray() << Status::Unreadable << QString() << QList<QPolygonF> {};
    // Deeper than the DOM parser's stack could take: read as a file that does not parse.
    QTest::newRow("nested too deep") << "<doublepage>" + QByteArray("<a>").repeated(30000)
            + QByteArray("</a>").repeated(30000) + "</doublepage>"
                                     << Status::Unreadable << QString() << QList<QPolygonF> {};
    QTest::newRow("odd count skipped, later zones move down")
        << QByteArray(
               "<doublepage file=\"data/a.png\"><hitzone number=\"1\">1,2</hitzone>"
               "<hitzone number=\"2\">1,2,3,4,5</hitzone><hitzone number=\"3\">7,8</hitzone></doublepage>")
        << Status::Ok << QStringLiteral("data/a.png")
        << QList<QPolygonF> { polygon({ { 1, 2 } }), polygon({ { 7, 8 } }) };
    QTest::newRow("empty zone is one empty part: skipped")
        << QByteArray("<doublepage file=\"data/a.png\"><hitzone/><hitzone></hitzone></doublepage>")
        << Status::Ok << QStringLiteral("data/a.png") << QList<QPolygonF> {};
    QTest::newRow("trailing comma is an odd count: skipped")
        << QByteArray("<doublepage file=\"data/a.png\"><hitzone>1,2,</hitzone></doublepage>") << Status::Ok
        << QStringLiteral("data/a.png") << QList<QPolygonF> {};
    QTest::newRow("single comma gives the point 0,0")
        << QByteArray("<doublepage file=\"data/a.png\"><hitzone>,</hitzone></doublepage>") << Status::Ok
        << QStringLiteral("data/a.png") << QList<QPolygonF> { polygon({ { 0, 0 } }) };
    QTest::newRow("parts that do not convert give 0")
        << QByteArray("<doublepage file=\"data/a.png\"><hitzone>abc,5,1x,2</hitzone></doublepage>")
        << Status::Ok << QStringLiteral("data/a.png") << QList<QPolygonF> { polygon({ { 0, 5 }, { 0, 2 } }) };
    QTest::newRow("infinite and not-a-number give 0")
        << QByteArray("<doublepage file=\"data/a.png\"><hitzone>inf,nan,1e999,-inf</hitzone></doublepage>")
        << Status::Ok << QStringLiteral("data/a.png") << QList<QPolygonF> { polygon({ { 0, 0 }, { 0, 0 } }) };
    QTest::newRow("exponent forms") << QByteArray(
        "<doublepage file=\"data/a.png\"><hitzone>1e+06,2.5e-05,-3E2,4</hitzone></doublepage>")
                                    << Status::Ok << QStringLiteral("data/a.png")
                                    << QList<QPolygonF> { polygon({ { 1e6, 2.5e-5 }, { -300, 4 } }) };
    QTest::newRow("number attributes are ignored, other children and deeper zones too")
        << QByteArray("<doublepage file=\"data/a.png\"><hitzone number=\"7\">1,1</hitzone>"
                      "<note>9,9</note><group><hitzone>8,8</hitzone></group>"
                      "<hitzone number=\"2\">2,2</hitzone></doublepage>")
        << Status::Ok << QStringLiteral("data/a.png")
        << QList<QPolygonF> { polygon({ { 1, 1 } }), polygon({ { 2, 2 } }) };
    QTest::newRow("all text content of a zone counts")
        << QByteArray("<doublepage file=\"data/a.png\"><hitzone>1,<b>2</b>,3,4</hitzone></doublepage>")
        << Status::Ok << QStringLiteral("data/a.png") << QList<QPolygonF> { polygon({ { 1, 2 }, { 3, 4 } }) };
}

void tst_SpreadFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SpreadFile::Status, status);
    QFETCH(QString, picture);
    QFETCH(QList<QPolygonF>, zones);

    FixtureInstallation installation;
    installation.write(QStringLiteral("data/textbook/012-013.xml"), bytes);
    const SpreadFile::ReadResult result
        = SpreadFile::read(installation.path(QStringLiteral("data/textbook/012-013.xml")));
    QCOMPARE(result.status, status);
    QCOMPARE(result.spread.picture, picture);
    QCOMPARE(result.spread.zones, zones);
}

void tst_SpreadFile::readsDeclaredEncoding()
{
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                             "<doublepage file=\"data/\xe9t\xe9.png\"><hitzone>1,2</hitzone></doublepage>";
    const SpreadFile::ReadResult result = SpreadFile::parse(bytes);
    QCOMPARE(result.status, SpreadFile::Status::Ok);
    QCOMPARE(result.spread.picture, QStringLiteral("data/été.png"));
}

void tst_SpreadFile::missingFileIsUnreadable()
{
    FixtureInstallation installation;
    const SpreadFile::ReadResult result
        = SpreadFile::read(installation.path(QStringLiteral("data/none.xml")));
    QCOMPARE(result.status, SpreadFile::Status::Unreadable);
    QVERIFY(result.spread.zones.isEmpty());
}

void tst_SpreadFile::writesExactBytes_data()
{
    QTest::addColumn<QList<QPolygonF>>("zones");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no closed zone: one empty root")
        << QList<QPolygonF> {} << QByteArray("<doublepage file=\"data/textbook/012-013.png\"/>\n");
    QTest::newRow("zones numbered from 1, one line each")
        << QList<QPolygonF> { polygon({ { 120.0, 33.5 }, { 1234.5678, 33.5 }, { 1234.5678, 80 } }),
               polygon({ { 7, 8 } }) }
        << QByteArray("<doublepage file=\"data/textbook/012-013.png\">\n"
                      "    <hitzone number=\"1\">120,33.5,1234.57,33.5,1234.57,80</hitzone>\n"
                      "    <hitzone number=\"2\">7,8</hitzone>\n"
                      "</doublepage>\n");
}

void tst_SpreadFile::writesExactBytes()
{
    QFETCH(QList<QPolygonF>, zones);
    QFETCH(QByteArray, bytes);

    FixtureInstallation installation;
    const QString path = installation.path(QStringLiteral("012-013.xml"));
    QVERIFY(SpreadFile::write(path, { QStringLiteral("data/textbook/012-013.png"), zones }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(SpreadFile::toBytes({ QStringLiteral("data/textbook/012-013.png"), zones }), bytes);
}

void tst_SpreadFile::numbersAsPercentG_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << 120.0;
    QTest::newRow("half") << 33.5;
    QTest::newRow("six significant digits") << 1234.5678;
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("negative") << -2.25;
    QTest::newRow("rounds to a whole") << 99.9999999;
    // Exact decimal ties in binary: printf rounds them to the even digit.
    QTest::newRow("tie of a rescaled zone, 1001 * 1800 / 1600") << 1001.0 * 1800 / 1600;
    QTest::newRow("tie at the fifth digit") << 12497.25;
    QTest::newRow("tie at the sixth digit") << 100012.5;
    QTest::newRow("tie rounding up to even") << 100013.5;
    QTest::newRow("just below a million") << 999999.0;
    QTest::newRow("a million") << 1000000.0;
    QTest::newRow("rounds up to a million") << 999999.5;
    QTest::newRow("ten thousandth") << 0.0001;
    QTest::newRow("below a ten thousandth") << 0.00001234;
    QTest::newRow("negative exponent form") << -0.0000125;
    QTest::newRow("largest") << std::numeric_limits<double>::max();
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
}

void tst_SpreadFile::numbersAsPercentG()
{
    QFETCH(double, value);

    const QByteArray expected = posixPercentG(value);
    const QByteArray bytes
        = SpreadFile::toBytes({ QStringLiteral("data/a.png"), { polygon({ { value, 1 } }) } });
    QVERIFY2(bytes.contains(">" + expected + ",1<"), bytes.constData());
}

void tst_SpreadFile::numbersIgnoreProcessLocale_data()
{
    numbersAsPercentG_data();
}

// A Russian LC_NUMERIC writes a decimal comma with printf; the file keeps the point.
void tst_SpreadFile::numbersIgnoreProcessLocale()
{
    QFETCH(double, value);

    const QByteArray expected = posixPercentG(value);
    const NumericLocale russian("ru_RU.UTF-8");
    if (!russian.active())
        QSKIP("no Russian locale could be set up");
    QVERIFY2(percentG(2.5) == "2,5", "the Russian locale is not in force");
    const QByteArray bytes
        = SpreadFile::toBytes({ QStringLiteral("data/a.png"), { polygon({ { value, 1 } }) } });
    QVERIFY2(bytes.contains(">" + expected + ",1<"), bytes.constData());
}

void tst_SpreadFile::writeThenReadGivesSameSpread()
{
    FixtureInstallation installation;
    const QString path = installation.path(QStringLiteral("012-013.xml"));
    const Spread spread { QStringLiteral("data/textbook/страница & \"1\".png"),
        { polygon({ { 0, 0 }, { 100, 0 }, { 100, 50 }, { 0, 50 } }), polygon({ { 3.25, 4.5 } }) } };
    QVERIFY(SpreadFile::write(path, spread));
    const SpreadFile::ReadResult result = SpreadFile::read(path);
    QCOMPARE(result.status, SpreadFile::Status::Ok);
    QCOMPARE(result.spread.picture, spread.picture);
    QCOMPARE(result.spread.zones, spread.zones);
}

void tst_SpreadFile::writeReplacesWholeFile()
{
    FixtureInstallation installation;
    installation.write(QStringLiteral("012-013.xml"), QByteArray(4096, 'x'));
    const QString path = installation.path(QStringLiteral("012-013.xml"));
    QVERIFY(SpreadFile::write(path, { QStringLiteral("data/a.png"), {} }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("<doublepage file=\"data/a.png\"/>\n"));
}

void tst_SpreadFile::failedWriteIsReportedAndLeavesNothing()
{
    FixtureInstallation installation;
    const QString path = installation.path(QStringLiteral("no such folder/012-013.xml"));
    QString error;
    QVERIFY(!SpreadFile::write(path, { QStringLiteral("data/a.png"), {} }, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void tst_SpreadFile::storedPicturePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");

    QTest::newRow("absolute below data") << "/home/a/book/data/textbook/p.png"
                                         << "data/textbook/p.png";
    QTest::newRow("already from data on") << "data/textbook/p.png"
                                          << "data/textbook/p.png";
    QTest::newRow("folder name ending in data") << "/home/a/mydata/p.png"
                                                << "data/p.png";
    QTest::newRow("first occurrence counts") << "/x/data/y/data/p.png"
                                             << "data/y/data/p.png";
    QTest::newRow("case-sensitive") << "/home/a/Data/p.png" << QString();
    QTest::newRow("no data folder") << "/home/a/p.png" << QString();
    QTest::newRow("no picture") << QString() << QString();
}

void tst_SpreadFile::storedPicturePath()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);

    const QString result = SpreadFile::storedPicturePath(path);
    QCOMPARE(result, stored);
    QCOMPARE(result.isNull(), stored.isNull());
}

QTEST_GUILESS_MAIN(tst_SpreadFile)
#include "tst_spreadfile.moc"
