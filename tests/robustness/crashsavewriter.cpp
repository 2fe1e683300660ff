// Saves one kind of file of the programs through their own writers, in a pupil folder:
//
//   crashsave_writer <kind> <folder> <version>   writes that version (0 or 1) once
//   crashsave_writer <kind> <folder> loop        writes versions 1, 0, 1, ... until killed
//
// In loop mode it prints "writing" once it is about to start and "saved" after every save, so
// that the test can time its kill to land in the middle of a save.

#include "spreadfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QString>
#include <QTextStream>

#include <functional>

namespace {

// Writes version (0 or 1) of one kind of file into folder; false when the writer failed.
using Writer = std::function<bool(const QDir& folder, int version)>;

bool writeSpread(const QDir& folder, int version)
{
    Spread spread;
    spread.picture = QStringLiteral("data/pages/012-013.png");
    const int zones = version == 0 ? 4000 : 6000;
    for (int i = 0; i < zones; ++i) {
        const double x = i % 900 + 0.5 * version, y = i / 900 * 10.0;
        spread.zones.append(QPolygonF({ { x, y }, { x + 80, y }, { x + 80, y + 40 }, { x, y + 40 } }));
    }
    return SpreadFile::write(folder.filePath(QStringLiteral("012-013.xml")), spread);
}

const QHash<QString, Writer>& writers()
{
    static const QHash<QString, Writer> table {
        { QStringLiteral("spread"), writeSpread },
    };
    return table;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 || !writers().contains(args.at(1))) {
        QTextStream(stderr) << "usage: crashsave_writer <kind> <folder> <0|1|loop>\n";
        return 2;
    }
    const Writer write = writers().value(args.at(1));
    const QDir folder(args.at(2));
    if (args.at(3) != QLatin1String("loop"))
        return write(folder, args.at(3).toInt()) ? 0 : 1;

    QTextStream out(stdout);
    out << "writing" << Qt::endl;
    for (int version = 1;; version = 1 - version) {
        if (!write(folder, version))
            return 1;
        out << "saved" << Qt::endl;
    }
}
