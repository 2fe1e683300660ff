#include "quizzes.h"

#include "generator.h"

#include <QXmlStreamWriter>

namespace {

struct Question
{
    const char* text;
    QList<const char*> answers;
    int right;
};

struct Quiz
{
    const char* id;
    QList<Question> questions;
};

// The questions fit the caption of each test in the demo contents.
const QList<Quiz>& quizzes()
{
    static const QList<Quiz> all = {
        { "m0104", // Тест «Земля и Солнце»
            { { "За какое время Земля делает полный оборот вокруг своей оси?",
                  { "За месяц", "За сутки", "За год" }, 1 },
                { "За какое время Земля обходит вокруг Солнца?", { "За сутки", "За неделю", "За год" }, 2 },
                { "С какой стороны горизонта восходит Солнце?", { "С востока", "С запада", "С севера" },
                    0 } } },
        { "m0112", // Тест «Погода»
            { { "Каким прибором измеряют температуру воздуха?", { "Компасом", "Термометром", "Линейкой" },
                  1 },
                { "Что показывает флюгер?", { "Направление ветра", "Силу дождя", "Время суток" }, 0 },
                { "Какие осадки обычно выпадают зимой?", { "Дождь", "Роса", "Снег" }, 2 } } },
        { "m0205", // Тест «Водоёмы и их жители»
            { { "Какой водоём создан руками человека?", { "Озеро", "Болото", "Водохранилище" }, 2 },
                { "Кто из них дышит жабрами?", { "Щука", "Утка", "Бобр" }, 0 },
                { "Как называют место, где река начинается?", { "Устье", "Исток", "Приток" }, 1 } } },
        { "m0212", // Тест «Берегите воду»
            { { "Как сберечь воду, когда чистишь зубы?",
                  { "Закрыть кран", "Открыть кран сильнее", "Чистить зубы реже" }, 0 },
                { "Что загрязняет реки?", { "Рыбы", "Камни на дне", "Мусор и сточные воды" }, 2 },
                { "Зачем воду пропускают через фильтр?",
                    { "Чтобы она стала холоднее", "Чтобы убрать из неё грязь", "Чтобы она стала солёной" },
                    1 } } },
        { "m0307", // Тест «Части растения»
            { { "Какая часть растения держит его в почве?", { "Лист", "Корень", "Цветок" }, 1 },
                { "Где созревают семена?", { "В плоде", "В корне", "В стебле" }, 0 },
                { "Что делают листья на свету?",
                    { "Хранят семена", "Держат растение в земле", "Создают питательные вещества" }, 2 } } },
        { "m0312", // Тест «Растения»
            { { "Какое из этих деревьев хвойное?", { "Берёза", "Ель", "Клён" }, 1 },
                { "Чем кустарник отличается от дерева?",
                    { "У него несколько стволов", "У него нет листьев", "Он никогда не цветёт" }, 0 },
                { "Куда заносят редкие растения, которые нужно охранять?",
                    { "В словарь", "В классный журнал", "В Красную книгу" }, 2 } } },
        { "m0407", // Тест «Кто что ест»
            { { "Кто из них питается растениями?", { "Волк", "Заяц", "Щука" }, 1 },
                { "Какое животное — хищник?", { "Рысь", "Лось", "Корова" }, 0 },
                { "Чем питается дятел?", { "Рыбой", "Травой", "Насекомыми из-под коры" }, 2 } } },
        { "m0405", // Итоговый тест по главе «Животные»
            { { "Кто из зверей зимой впадает в спячку?", { "Лиса", "Медведь", "Заяц" }, 1 },
                { "Какие птицы улетают на зиму в тёплые края?", { "Ласточки", "Воробьи", "Синицы" }, 0 },
                { "Какого цвета зимой шубка зайца-беляка?", { "Рыжая", "Серая", "Белая" }, 2 } } },
    };
    return all;
}

QByteArray quizXml(const Quiz& quiz)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    for (const Question& question : quiz.questions) {
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("text"), QString::fromUtf8(question.text));
        for (int i = 0; i < question.answers.size(); ++i) {
            xml.writeStartElement(QStringLiteral("answer"));
            if (i == question.right)
                xml.writeAttribute(QStringLiteral("right"), QStringLiteral("true"));
            xml.writeCharacters(QString::fromUtf8(question.answers.at(i)));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return bytes;
}

} // namespace

bool writeQuiz(const QDir& root, const QString& folder, const QString& id)
{
    for (const Quiz& quiz : quizzes())
        if (id == QLatin1String(quiz.id))
            return writeFile(root, folder + QLatin1Char('/') + quizFile, quizXml(quiz));
    return reportFailure(root.absoluteFilePath(folder), QStringLiteral("a test without questions"));
}
