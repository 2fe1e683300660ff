#include "apptables.h"

#include <QCoreApplication>
#include <QDir>
#include <QIconEngine>

const QString gradeCode = QStringLiteral("03");
QString subjectName;
QMap<QString, QString> groupNames;
QMap<QString, QIcon> groupIconsBig;
QMap<QString, QIcon> groupIconsSmall;

namespace {

struct Group
{
    const char* code;
    const char* title;
    bool hasIcons;
};

// In the order the tables are filled; the maps themselves are ordered by code.
constexpr Group groups[] = {
    { "sch", QT_TRANSLATE_NOOP("main", "Схемы"), false },
    { "tab", QT_TRANSLATE_NOOP("main", "Схемы и таблицы"), true },
    { "dia", QT_TRANSLATE_NOOP("main", "Диаграммы"), true },
    { "atl", QT_TRANSLATE_NOOP("main", "Атлас"), true },
    { "aud", QT_TRANSLATE_NOOP("main", "Аудио"), true },
    { "vid", QT_TRANSLATE_NOOP("main", "Видео"), true },
    { "dic", QT_TRANSLATE_NOOP("main", "Словарь"), true },
    { "int", QT_TRANSLATE_NOOP("main", "Это интересно"), true },
    { "bio", QT_TRANSLATE_NOOP("main", "Биография"), true },
    { "tex", QT_TRANSLATE_NOOP("main", "Хрестоматия"), true },
    { "his", QT_TRANSLATE_NOOP("main", "История предмета"), false },
    { "con", QT_TRANSLATE_NOOP("main", "Контроль"), true },
    { "tra", QT_TRANSLATE_NOOP("main", "Тренажер"), true },
    { "lab", QT_TRANSLATE_NOOP("main", "Лабораторная работа"), false },
    { "pra", QT_TRANSLATE_NOOP("main", "Практическая работа"), true },
    { "ins", QT_TRANSLATE_NOOP("main", "Указание"), false },
    { "sol", QT_TRANSLATE_NOOP("main", "Полное решение задачи"), false },
    { "var", QT_TRANSLATE_NOOP("main", "Различные способы решения"), false },
    { "pic", QT_TRANSLATE_NOOP("main", "Рисунки"), true },
    { "pho", QT_TRANSLATE_NOOP("main", "Фотоизображения"), true },
    { "ani", QT_TRANSLATE_NOOP("main", "Анимации"), true },
    { "med", QT_TRANSLATE_NOOP("main", "Мультимедийные объекты"), false },
    { "mod", QT_TRANSLATE_NOOP("main", "Интерактивные модели"), true },
    { "sli", QT_TRANSLATE_NOOP("main", "Слайд-шоу"), true },
    { "for", QT_TRANSLATE_NOOP("main", "Вывод формул"), false },
    { "the", QT_TRANSLATE_NOOP("main", "Доказательство теорем"), false },
    { "pro", QT_TRANSLATE_NOOP("main", "Свойства"), false },
    { "def", QT_TRANSLATE_NOOP("main", "Определения"), false },
    { "tem", QT_TRANSLATE_NOOP("main", "1) по отдельным темам"), false },
    { "rep", QT_TRANSLATE_NOOP("main", "2) тесты на повторение (к главе V \"Задачи на повторение\")"),
        false },
    { "lss", QT_TRANSLATE_NOOP("main", "Лингвострановедческий справочник"), true },
    { "smb", QT_TRANSLATE_NOOP("main", "Знаки и звуки"), true },
    { "wri", QT_TRANSLATE_NOOP("main", "Прописи"), true },
    { "gra", QT_TRANSLATE_NOOP("main", "Грамматический справочник"), true },
    { "lrn", QT_TRANSLATE_NOOP("main", "Учись учиться"), true },
    { "lst", QT_TRANSLATE_NOOP("main", "Учимся слушать"), true },
};

// An icon whose file is read when the icon is first drawn, measured or asked for a pixmap: the
// group icons show only once the tabs exist, after the login, so start-up does not decode them.
class FileIconEngine final : public QIconEngine
{
public:
    explicit FileIconEngine(const QString& filePath)
        : path(filePath)
    { }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return icon().availableSizes(mode, state);
    }

    QIconEngine* clone() const override { return new FileIconEngine(*this); }

    void virtual_hook(int id, void* data) override
    {
        if (id == QIconEngine::IsNullHook)
            *static_cast<bool*>(data) = icon().isNull();
        else
            QIconEngine::virtual_hook(id, data);
    }

private:
    FileIconEngine(const FileIconEngine&) = default;

    const QIcon& icon() const
    {
        if (!read) {
            file = QIcon(path);
            read = true;
        }
        return file;
    }

    const QString path;
    mutable QIcon file;
    mutable bool read = false;
};

void fillIcons(QMap<QString, QIcon>& table, const QString& size)
{
    const QDir current = QDir::current();
    for (const Group& group : groups) {
        if (!group.hasIcons)
            continue;
        const QString code = QLatin1String(group.code);
        const QString relative = QStringLiteral("theme/other/icons/groups/%1/ico_%2.png").arg(size, code);
        table.insert(code, QIcon(new FileIconEngine(current.absoluteFilePath(relative))));
    }
}

} // namespace

void fillGroupTables()
{
    for (const Group& group : groups)
        groupNames.insert(QLatin1String(group.code), QCoreApplication::translate("main", group.title));
    fillIcons(groupIconsBig, QStringLiteral("big"));
    fillIcons(groupIconsSmall, QStringLiteral("small"));
}
