// The demo course's contents, "data/content.xml": four chapters of a primary-school course on
// the world around us, each with three sub-chapters, and the materials inside them.
//
// Ids. A material id is "m" followed by the chapter's number and the material's number inside
// the chapter, two digits each: "m0305" is the fifth material of chapter 3. The ids m0101-m0107,
// m0201-m0205, m0301-m0305 and m0401-m0405 are the ones the textbook's hitzones open; the
// others are found through the catalogue only. Ids never change once given, so the spreads, the
// pupils' favorites and markbooks keep finding their materials.
//
// Pages. Sub-chapter k of the course (k = 1 to 12, three per chapter) starts on the first page of
// the k-th spread, page 2k + 2: spreads "004-005", "006-007", ... "026-027". A chapter starts on
// the page of its first sub-chapter. Chapter ids are "ch<N>", sub-chapter ids "ch<N>-<k>".

#include "generator.h"

#include <QDomDocument>

namespace {

struct Material
{
    const char* id;
    const char* type;
    const char* caption;
};

struct Section
{
    const char* caption;
    QList<Material> materials;
};

struct Chapter
{
    const char* caption;
    QList<Section> sections;
};

const QList<Chapter>& course()
{
    static const QList<Chapter> chapters = {
        { "Глава 1. Земля и небо",
            {
                { "Наша планета",
                    { { "m0101", "ani", "Вращение Земли вокруг своей оси" },
                        { "m0102", "pic", "Утро в долине" }, { "m0103", "mod", "Модель Солнечной системы" },
                        { "m0104", "con", "Тест «Земля и Солнце»" } } },
                { "Стороны горизонта",
                    { { "m0105", "int", "Как устроен компас" }, { "m0106", "atl", "Карта родного края" },
                        { "m0107", "tra", "Тренажёр «Стороны горизонта»" },
                        { "m0108", "sch", "Схема «План школьного двора»" } } },
                { "Погода",
                    { { "m0109", "dia", "Календарь погоды за месяц" },
                        { "m0110", "pho", "Облака разных видов" },
                        { "m0111", "dic", "Словарь: осадки, ветер, туман" },
                        { "m0112", "con", "Тест «Погода»" } } },
            } },
        { "Глава 2. Вода вокруг нас",
            {
                { "Вода на Земле",
                    { { "m0201", "vid", "Круговорот воды в природе" },
                        { "m0202", "ani", "Как образуются облака" }, { "m0203", "tab", "Три состояния воды" },
                        { "m0206", "tex", "Загадки о дожде и грозе" } } },
                { "Реки и озёра",
                    { { "m0204", "pho", "Реки и озёра России" },
                        { "m0205", "con", "Тест «Водоёмы и их жители»" },
                        { "m0207", "tex", "Рассказ «Лесное озеро»" },
                        { "m0208", "def", "Определения: исток, устье, приток" } } },
                { "Берегите воду",
                    { { "m0209", "pra", "Практическая работа «Вода и лёд»" },
                        { "m0210", "sli", "Слайд-шоу «Чистая вода»" },
                        { "m0211", "lab", "Лабораторная работа «Фильтр для воды»" },
                        { "m0212", "con", "Тест «Берегите воду»" } } },
            } },
        { "Глава 3. Растения",
            {
                { "Как живёт растение",
                    { { "m0301", "ani", "Как растёт росток" }, { "m0302", "pic", "Строение цветка" },
                        { "m0306", "def", "Определения: корень, стебель, лист" },
                        { "m0307", "con", "Тест «Части растения»" } } },
                { "Деревья и кустарники",
                    { { "m0303", "pho", "Деревья нашего леса" },
                        { "m0304", "mod", "Интерактивная модель «Ярусы леса»" },
                        { "m0308", "tra", "Тренажёр «Узнай дерево по листу»" },
                        { "m0309", "sch", "Схема «Хвойные и лиственные»" } } },
                { "Растения и человек",
                    { { "m0305", "int", "Самые старые деревья Земли" },
                        { "m0310", "tex", "Легенды о цветах" },
                        { "m0311", "vid", "«Красная книга» нашего края" },
                        { "m0312", "con", "Тест «Растения»" } } },
            } },
        { "Глава 4. Животные",
            {
                { "Разнообразие животных",
                    { { "m0401", "vid", "Кто где живёт" },
                        { "m0402", "tab", "Звери, птицы, рыбы и насекомые" },
                        { "m0406", "dic", "Словарь: хищники и травоядные" },
                        { "m0407", "con", "Тест «Кто что ест»" } } },
                { "Птицы",
                    { { "m0403", "tex", "Как узнать птицу по голосу" },
                        { "m0404", "pho", "Птицы у кормушки" },
                        { "m0408", "bio", "Виталий Бианки — писатель-натуралист" },
                        { "m0409", "ani", "Перелётные птицы" } } },
                { "Животные зимой",
                    { { "m0405", "con", "Итоговый тест по главе «Животные»" },
                        { "m0410", "sli", "Слайд-шоу «Следы на снегу»" },
                        { "m0411", "tra", "Тренажёр «Чей это след?»" },
                        { "m0412", "dia", "Диаграмма «Кто как зимует»" } } },
            } },
    };
    return chapters;
}

} // namespace

void writeContent(const QDir& root)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement content = document.createElement(QStringLiteral("content"));
    content.setAttribute(QStringLiteral("caption"), QStringLiteral("Окружающий мир"));
    document.appendChild(content);

    int sectionNumber = 0;
    for (int c = 0; c < course().size(); ++c) {
        const Chapter& chapter = course().at(c);
        const QString chapterId = QStringLiteral("ch%1").arg(c + 1);
        QDomElement chapterElement = document.createElement(QStringLiteral("chapter"));
        chapterElement.setAttribute(QStringLiteral("caption"), QString::fromUtf8(chapter.caption));
        chapterElement.setAttribute(QStringLiteral("id"), chapterId);
        chapterElement.setAttribute(QStringLiteral("startpage"), 2 * (sectionNumber + 1) + 2);
        content.appendChild(chapterElement);
        for (const Section& section : chapter.sections) {
            ++sectionNumber;
            const QString caption
                = QStringLiteral("§%1. %2").arg(sectionNumber).arg(QString::fromUtf8(section.caption));
            QDomElement sectionElement = document.createElement(QStringLiteral("chapter"));
            sectionElement.setAttribute(QStringLiteral("caption"), caption);
            sectionElement.setAttribute(
                QStringLiteral("id"), QStringLiteral("%1-%2").arg(chapterId).arg(sectionNumber));
            sectionElement.setAttribute(QStringLiteral("startpage"), 2 * sectionNumber + 2);
            chapterElement.appendChild(sectionElement);
            for (const Material& material : section.materials) {
                QDomElement object = document.createElement(QStringLiteral("object"));
                object.setAttribute(QStringLiteral("caption"), QString::fromUtf8(material.caption));
                object.setAttribute(QStringLiteral("type"), QLatin1String(material.type));
                object.setAttribute(QStringLiteral("id"), QLatin1String(material.id));
                object.setAttribute(QStringLiteral("path"),
                    QStringLiteral("%1/%2").arg(QString::fromUtf8(chapter.caption), caption));
                sectionElement.appendChild(object);
            }
        }
    }
    writeFile(root, QStringLiteral("data/content.xml"), document.toByteArray(4));
}
