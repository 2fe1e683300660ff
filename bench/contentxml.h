#pragma once

// The generated files the benchmarks read: a "content.xml" of a given number of objects.

#include <QDomDocument>
#include <QStringList>
#include <random>

namespace contentxml {

constexpr int objectsPerChapter = 20;
constexpr int chaptersPerPart = 20;

inline const QStringList words { "вода", "Азот", "кислота", "Опыт", "атом", "«Периодический", "закон»",
    "соль", "Металлы", "реакция", "молекула", "\"Водород\"", "Кислород", "раствор", "ион", "Ёмкость",
    "электрон", "  Углерод", "свойства", "задача" };
inline const QStringList types { "con", "vid", "pic", "ani", "tra", "mod", "tex", "dic", "int", "pho", "sch",
    "tab" };

inline QString caption(std::mt19937& random, int words_)
{
    QStringList parts;
    for (int i = 0; i < words_; ++i)
        parts << words.at(int(random() % words.size()));
    return parts.join(QLatin1Char(' '));
}

// Parts of 20 chapters each; every chapter holds 20 objects.
inline QByteArray contentXml(int objects)
{
    std::mt19937 random(7);
    QDomDocument document;
    QDomElement content = document.createElement(QStringLiteral("content"));
    document.appendChild(content);
    int object = 0;
    const int parts = objects / (objectsPerChapter * chaptersPerPart);
    for (int part = 0; part < parts; ++part) {
        QDomElement partElement = document.createElement(QStringLiteral("chapter"));
        partElement.setAttribute(QStringLiteral("caption"), caption(random, 3));
        partElement.setAttribute(QStringLiteral("id"), QStringLiteral("p%1").arg(part));
        partElement.setAttribute(QStringLiteral("startpage"), part * 40 + 4);
        content.appendChild(partElement);
        for (int chapter = 0; chapter < chaptersPerPart; ++chapter) {
            QDomElement chapterElement = document.createElement(QStringLiteral("chapter"));
            chapterElement.setAttribute(QStringLiteral("caption"), caption(random, 4));
            chapterElement.setAttribute(
                QStringLiteral("id"), QStringLiteral("c%1-%2").arg(part).arg(chapter));
            chapterElement.setAttribute(QStringLiteral("startpage"), part * 40 + chapter * 2 + 4);
            partElement.appendChild(chapterElement);
            for (int i = 0; i < objectsPerChapter; ++i, ++object) {
                QDomElement element = document.createElement(QStringLiteral("object"));
                element.setAttribute(QStringLiteral("caption"), caption(random, 3));
                element.setAttribute(QStringLiteral("type"), types.at(int(random() % types.size())));
                element.setAttribute(
                    QStringLiteral("id"), QStringLiteral("m%1").arg(object, 5, 10, QLatin1Char('0')));
                element.setAttribute(QStringLiteral("path"), QStringLiteral("objects/m%1").arg(object));
                chapterElement.appendChild(element);
            }
        }
    }
    return document.toByteArray(4);
}

} // namespace contentxml
