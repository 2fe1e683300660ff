#include "navigationfixture.h"

#include "apptables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

const QByteArray contents = R"(<?xml version="1.0" encoding="UTF-8"?>
<content caption="Курс">
    <chapter caption="Глава 1" id="c1" startpage="4">
        <chapter caption="Тема 1.1" id="c11" startpage="4">
            <object caption="Анимация А" type="ani" id="m1" path="p1"/>
            <object caption="Тест А" type="con" id="t1" path="p2"/>
        </chapter>
        <chapter caption="Тема 1.2" id="c12" startpage="9">
            <object caption="«Картинка Б»" type="pic" id="m2" path="p3"/>
        </chapter>
    </chapter>
    <chapter caption="Глава 2" id="c2" startpage="14">
        <object caption="Тест Б" type="con" id="t2" path="p4"/>
        <object caption="Анимация В" type="ani" id="m3" path="p5"/>
    </chapter>
</content>
)";

const QString pupilFolder = QStringLiteral("home/pupils/Иванов");

// A material with one picture, so that the preview shows something.
QByteArray pictureObject(const char* file)
{
    return QByteArray(R"(<object><media file=")") + file + R"(" row="0" col="0"/></object>)";
}

} // namespace

NavigationFixture::NavigationFixture()
{
    installation.write(QStringLiteral("data/content.xml"), contents);
    for (const char* id : { "m1", "m2", "m3", "t1", "t2" }) {
        const QString folder = QStringLiteral("data/objects/%1/").arg(QLatin1String(id));
        installation.write(folder + QStringLiteral("normal.xml"), pictureObject("picture.png"));
        installation.write(folder + QStringLiteral("picture.png"), QByteArray());
    }
    session = std::make_unique<PupilSession>(installation, pupilFolder);
    if (groupNames.isEmpty())
        fillGroupTables();
}

QString NavigationFixture::pupilPath(const QString& file) const
{
    const QString folder = installation.path(pupilFolder);
    return file.isEmpty() ? folder : folder + QLatin1Char('/') + file;
}

MessageBoxAnswer::MessageBoxAnswer(const QString& text)
    : buttonText(text)
{
    connect(&timer, &QTimer::timeout, this, &MessageBoxAnswer::answer);
    timer.start(10);
}

void MessageBoxAnswer::answer()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    titles.append(box->windowTitle());
    texts.append(box->text());
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == buttonText) {
            button->click();
            return;
        }
    }
    box->reject();
}
