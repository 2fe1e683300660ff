#include "favorites.h"
#include "favoritesexport.h"
#include "favoritesmodel.h"
#include "favoritesmodelproxy.h"
#include "filesizelimit.h"
#include "navigationfixture.h"
#include "processmodels.h"
#include "sheetfavorites.h"
#include "sheethost.h"
#include "treeitem.h"
#include "windowfavorites.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

class tst_Favorites : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newFolderGoesWhereSelected_data();
    void newFolderGoesWhereSelected();
    void topLevelInsertionIsOneRowAndResetsSearch();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void deletingFolderRemovesSubtreeFromFile();
    void exportCopiesOnceAndOnlyPlainFiles();
    void exportRefusesUnsafeIds_data();
    void exportRefusesUnsafeIds();
    void everyWidgetWritesFileWhenDestroyed();
    void editsReachTheFileAtOnce_data();
    void editsReachTheFileAtOnce();

    void windowStartsWithCaption();
    void windowAddsUnderName();

    void tabPreviewsObjectsOnly();
    void tabSearchListPreviewsSameMaterial();
    void tabButtonOpensLastSelectedMaterial();

private:
    QTreeView* tree(QWidget* widget) const { return widget->findChild<QTreeView*>(); }
    // Clicks the entry in the shown widget's tree, as the pupil does before deleting or exporting.
    void press(QWidget* widget, const QModelIndex& index) const;
    QModelIndex entry(const QString& display, const QModelIndex& parent = QModelIndex()) const;
    QByteArray savedFile() const;

    std::unique_ptr<NavigationFixture> fixture;
};

namespace {

const QByteArray favoritesFile = R"(<favorites>
    <folder caption="Физика">
        <folder caption="Опыты">
            <object caption="Тест А" type="con" id="t1" path="p2" name="Мой тест"/>
        </folder>
        <object caption="Анимация А" type="ani" id="m1" path="p1" name="Моя анимация"/>
    </folder>
    <object caption="Анимация В" type="ani" id="m3" path="p5" name="Верхняя"/>
</favorites>
)";

// Stands in for the main window: records the materials that are asked to open.
class RecordingHost final : public SheetHost
{
public:
    RecordingHost()
        : SheetHost(&mainSkin, nullptr)
    {
        windowMain = this;
    }
    ~RecordingHost() override { windowMain = nullptr; }
    void createWidgetInSheet(const QString& id) override { opened.append(id); }
    void changeWidgetInSheet(const QString& /*id*/) override { }
    void showContent() override { }

    QStringList opened;
};

// The tree below parent as text: each entry by its display text, a folder followed by its
// contents in brackets.
QString treeText(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList entries;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        QString text = index.data().toString();
        if (index.data(TreeModel::KindRole).toInt() == TreeItem::FolderKind)
            text += QLatin1Char('[') + treeText(model, index) + QLatin1Char(']');
        entries << text;
    }
    return entries.join(QLatin1Char(','));
}

QStringList childNames(const QModelIndex& parent)
{
    QStringList names;
    for (int row = 0; row < favoritesModel->rowCount(parent); ++row)
        names << favoritesModel->index(row, 0, parent).data().toString();
    return names;
}

} // namespace

void tst_Favorites::init()
{
    fixture = std::make_unique<NavigationFixture>();
    fixture->installation.write(QStringLiteral("home/pupils/Иванов/favorites.xml"), favoritesFile);
}

void tst_Favorites::cleanup()
{
    fixture.reset();
}

QModelIndex tst_Favorites::entry(const QString& display, const QModelIndex& parent) const
{
    const QModelIndexList found = favoritesModel->match(favoritesModel->index(0, 0, parent), Qt::DisplayRole,
        display, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

void tst_Favorites::press(QWidget* widget, const QModelIndex& index) const
{
    widget->resize(300, 400);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    QTreeView* view = tree(widget);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    QCOMPARE(view->currentIndex(), index);
}

QByteArray tst_Favorites::savedFile() const
{
    return fileBytes(fixture->pupilPath(QStringLiteral("favorites.xml")));
}

void tst_Favorites::newFolderGoesWhereSelected_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("expectedFolder");
    QTest::newRow("nothing selected") << QString() << QString();
    QTest::newRow("folder selected") << "Физика"
                                     << "Физика";
    QTest::newRow("object in folder") << "Мой тест"
                                      << "Опыты";
    QTest::newRow("top-level object") << "Верхняя" << QString();
}

void tst_Favorites::newFolderGoesWhereSelected()
{
    QFETCH(QString, selected);
    QFETCH(QString, expectedFolder);
    Favorites widget(nullptr);
    if (!selected.isEmpty())
        tree(&widget)->setCurrentIndex(entry(selected));
    widget.findChild<QPushButton*>(QStringLiteral("button_append"))->click();

    const QModelIndex folder = expectedFolder.isEmpty() ? QModelIndex() : entry(expectedFolder);
    QCOMPARE(childNames(folder).constLast(), QStringLiteral("Новая папка"));
    if (folder.isValid() && selected == expectedFolder)
        QVERIFY(tree(&widget)->isExpanded(folder));
    const QModelIndex added = favoritesModel->index(favoritesModel->rowCount(folder) - 1, 0, folder);
    QCOMPARE(added.data(TreeModel::KindRole).toInt(), int(TreeItem::FolderKind));
}

void tst_Favorites::topLevelInsertionIsOneRowAndResetsSearch()
{
    Favorites widget(nullptr);
    QSignalSpy inserted(favoritesModel, &QAbstractItemModel::rowsInserted);
    QSignalSpy searchReset(favoritesProxy, &QAbstractItemModel::modelReset);
    widget.findChild<QPushButton*>(QStringLiteral("button_append"))->click();
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).value<QModelIndex>(), QModelIndex());
    QCOMPARE(inserted.at(0).at(1).toInt(), 2);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2);
    QVERIFY(searchReset.count() >= 1);
    QCOMPARE(favoritesProxy->rowCount(), 3);
}

void tst_Favorites::deleteAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("removed");
    QTest::newRow("yes") << "Да" << true;
    QTest::newRow("no") << "Нет" << false;
    QTest::newRow("closed") << QString() << false;
}

void tst_Favorites::deleteAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, removed);
    Favorites widget(nullptr);
    press(&widget, entry(QStringLiteral("Верхняя")));
    MessageBoxAnswer box(answer);
    widget.findChild<QPushButton*>(QStringLiteral("button_remove"))->click();
    QCOMPARE(box.titles, QStringList { QStringLiteral("Предупреждение!") });
    QCOMPARE(box.texts, QStringList { QStringLiteral("Вы действительно хотите удалить элемент?") });
    QCOMPARE(entry(QStringLiteral("Верхняя")).isValid(), !removed);
}

void tst_Favorites::deletingFolderRemovesSubtreeFromFile()
{
    {
        Favorites widget(nullptr);
        press(&widget, entry(QStringLiteral("Физика")));
        QSignalSpy removedRows(favoritesModel, &QAbstractItemModel::rowsRemoved);
        MessageBoxAnswer box(QStringLiteral("Да"));
        widget.findChild<QPushButton*>(QStringLiteral("button_remove"))->click();
        QCOMPARE(removedRows.count(), 1);
        QCOMPARE(childNames(QModelIndex()), QStringList { QStringLiteral("Верхняя") });
    }
    const QByteArray saved = savedFile();
    QVERIFY(saved.contains("Верхняя"));
    QVERIFY(!saved.contains("Физика"));
    QVERIFY(!saved.contains("Мой тест"));
}

void tst_Favorites::exportCopiesOnceAndOnlyPlainFiles()
{
    const QString material = fixture->installation.path(QStringLiteral("data/objects/m1/"));
    fixture->installation.write(QStringLiteral("data/objects/m1/sub/inner.txt"), "inner");
    fixture->installation.write(QStringLiteral("outside.txt"), "secret");
    QVERIFY(QFile::link(fixture->installation.path(QStringLiteral("outside.txt")), material + "link.txt"));
    QTemporaryDir target;

    Favorites widget(nullptr);
    tree(&widget)->expandAll();
    press(&widget, entry(QStringLiteral("Моя анимация")));
    QVERIFY(widget.findChild<QPushButton*>(QStringLiteral("button_export"))->isEnabled());
    int dialogs = 0;
    const auto answerFolderDialog = [&] {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            ++dialogs;
            dialog->setDirectory(target.path());
            dialog->selectFile(target.path());
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };
    answerFolderDialog();
    widget.findChild<QPushButton*>(QStringLiteral("button_export"))->click();
    QCOMPARE(dialogs, 1);
    QDir exported(target.filePath(QStringLiteral("m1")));
    QCOMPARE(exported.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
        (QStringList { QStringLiteral("normal.xml"), QStringLiteral("picture.png") }));

    // The second export into the same folder copies nothing and keeps what is there.
    QFile mine(exported.filePath(QStringLiteral("normal.xml")));
    QVERIFY(mine.open(QIODevice::WriteOnly | QIODevice::Truncate));
    mine.write("pupil's own");
    mine.close();
    fixture->installation.write(QStringLiteral("data/objects/m1/new.txt"), "new");
    answerFolderDialog();
    widget.findChild<QPushButton*>(QStringLiteral("button_export"))->click();
    QCOMPARE(dialogs, 2);
    QVERIFY(!exported.exists(QStringLiteral("new.txt")));
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("pupil's own"));
}

void tst_Favorites::exportRefusesUnsafeIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("parent") << "..";
    QTest::newRow("climb") << "../objects/m1";
    QTest::newRow("absolute") << "/tmp";
    QTest::newRow("empty") << "";
}

void tst_Favorites::exportRefusesUnsafeIds()
{
    QFETCH(QString, id);
    QTemporaryDir target;
    QCOMPARE(exportMaterialFiles(id, target.path()), 0);
    QVERIFY(QDir(target.path()).isEmpty());
}

// Besides the save after each edit, every widget writes the shared model when it is destroyed,
// the one inside an add-to-favorites window as well.
void tst_Favorites::everyWidgetWritesFileWhenDestroyed()
{
    const QString file = fixture->pupilPath(QStringLiteral("favorites.xml"));
    auto* first = new Favorites(nullptr);
    {
        WindowFavorites window(QStringLiteral("m2"), nullptr);
        window.findChild<QPushButton*>(QStringLiteral("button_append_resource"))->click();
        QVERIFY(QFile::remove(file));
    }
    QVERIFY(savedFile().contains("«Картинка Б»"));
    QVERIFY(QFile::remove(file));
    delete first;
    QVERIFY(savedFile().contains("«Картинка Б»"));
    QVERIFY(savedFile().contains("Моя анимация"));
}

void tst_Favorites::editsReachTheFileAtOnce_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("diskFull");
    for (const char* edit : { "new folder", "rename", "move", "delete", "add from a material window" }) {
        QTest::addRow("%s", edit) << edit << false;
        QTest::addRow("%s, disk full", edit) << edit << true;
    }
}

// Each edit is in the file as soon as it is made: the file is read back while every widget
// still lives, before any destructor saves, as after a crash or a kill right after the edit.
// On a full disk (a file-size limit) the old file stays whole and the pupil is told once.
void tst_Favorites::editsReachTheFileAtOnce()
{
    QFETCH(QString, edit);
    QFETCH(bool, diskFull);
    Favorites widget(nullptr);
    std::unique_ptr<WindowFavorites> window;
    const QString before = treeText(favoritesModel);
    const QByteArray old = savedFile();
    MessageBoxAnswer answer(QStringLiteral("Да"));
    if (edit == QLatin1String("delete"))
        press(&widget, entry(QStringLiteral("Верхняя")));
    bool done = true;
    {
        const std::unique_ptr<FileSizeLimit> full = diskFull ? std::make_unique<FileSizeLimit>(0) : nullptr;
        if (edit == QLatin1String("new folder")) {
            widget.findChild<QPushButton*>(QStringLiteral("button_append"))->click();
        } else if (edit == QLatin1String("rename")) {
            // What the tree's in-place editor hands the model.
            done = favoritesModel->setData(entry(QStringLiteral("Верхняя")), QStringLiteral("Моя верхняя"));
        } else if (edit == QLatin1String("move")) {
            // What the tree hands the model when an entry is dropped on a folder.
            std::unique_ptr<QMimeData> data(favoritesModel->mimeData({ entry(QStringLiteral("Верхняя")) }));
            done = favoritesModel->dropMimeData(
                data.get(), Qt::MoveAction, -1, -1, entry(QStringLiteral("Опыты")));
        } else if (edit == QLatin1String("delete")) {
            widget.findChild<QPushButton*>(QStringLiteral("button_remove"))->click();
        } else {
            window = std::make_unique<WindowFavorites>(QStringLiteral("m2"), nullptr);
            window->findChild<QPushButton*>(QStringLiteral("button_append_resource"))->click();
        }
        done = done && (!full || full->isSet());
    }
    QVERIFY(done);
    QVERIFY(treeText(favoritesModel) != before);
    const QStringList warnings = answer.texts.filter(QStringLiteral("Не удалось сохранить"));
    if (diskFull) {
        QCOMPARE(savedFile(), old);
        QCOMPARE(warnings,
            QStringList { QStringLiteral("Не удалось сохранить избранное: ") + FileSizeLimit::reason() });
    } else {
        QCOMPARE(warnings, QStringList());
        const FavoritesModel saved(fixture->pupilPath(QStringLiteral("favorites.xml")), nullptr);
        QCOMPARE(treeText(&saved), treeText(favoritesModel));
    }
}

void tst_Favorites::windowStartsWithCaption()
{
    WindowFavorites window(QStringLiteral("m2"), nullptr);
    auto* name = window.findChild<QLineEdit*>();
    QCOMPARE(name->text(), QStringLiteral("«Картинка Б»"));
    QCOMPARE(name->cursorPosition(), 0);
}

void tst_Favorites::windowAddsUnderName()
{
    WindowFavorites window(QStringLiteral("m2"), nullptr);
    auto* name = window.findChild<QLineEdit*>();
    auto* add = window.findChild<QPushButton*>(QStringLiteral("button_append_resource"));
    name->clear();
    add->click();
    QCOMPARE(favoritesModel->rowCount(), 2);

    name->setText(QStringLiteral("Картинка"));
    add->click();
    add->click();
    QCOMPARE(childNames(QModelIndex()).mid(2),
        (QStringList { QStringLiteral("Картинка"), QStringLiteral("Картинка") }));
    const QVariantList columns = favoritesModel->index(3, 0).data(TreeModel::ColumnsRole).toList();
    QCOMPARE(columns,
        (QVariantList { QStringLiteral("«Картинка Б»"), QStringLiteral("pic"), QStringLiteral("m2"),
            QStringLiteral("p3"), QStringLiteral("Картинка") }));

    tree(&window)->setCurrentIndex(entry(QStringLiteral("Опыты")));
    add->click();
    QCOMPARE(childNames(entry(QStringLiteral("Опыты"))).constLast(), QStringLiteral("Картинка"));
}

void tst_Favorites::tabPreviewsObjectsOnly()
{
    SheetFavorites sheet;
    auto* header = sheet.findChild<QLabel*>(QStringLiteral("label_hdr"));
    auto* extensive = sheet.findChild<QPushButton*>(QStringLiteral("button_extensive"));
    QTreeView* view = sheet.findChild<Favorites*>()->findChild<QTreeView*>();

    view->setCurrentIndex(entry(QStringLiteral("Физика")));
    QVERIFY(header->text().isEmpty());
    QVERIFY(!extensive->isEnabled());

    view->setCurrentIndex(entry(QStringLiteral("Моя анимация")));
    QCOMPARE(header->text(), QStringLiteral("  Анимация А"));
    QVERIFY(extensive->isEnabled());

    view->setCurrentIndex(entry(QStringLiteral("Опыты")));
    QCOMPARE(header->text(), QStringLiteral("  Анимация А"));
}

void tst_Favorites::tabSearchListPreviewsSameMaterial()
{
    SheetFavorites sheet;
    auto* header = sheet.findChild<QLabel*>(QStringLiteral("label_hdr"));
    auto* search = sheet.findChild<QLineEdit*>(QStringLiteral("lineedit_search"));
    QTreeView* list = nullptr;
    for (QTreeView* view : sheet.findChildren<QTreeView*>()) {
        if (view->model() == favoritesProxy)
            list = view;
    }
    QVERIFY(list);

    search->setText(QStringLiteral("ТЕСТ"));
    QCOMPARE(list->model()->rowCount(), 1);
    const QModelIndex physics = list->model()->index(0, 0);
    const QModelIndex experiments = list->model()->index(0, 0, physics);
    const QModelIndex test = list->model()->index(0, 0, experiments);
    QCOMPARE(test.data().toString(), QStringLiteral("Мой тест"));
    list->setCurrentIndex(test);
    QCOMPARE(header->text(), QStringLiteral("  Тест А"));
}

void tst_Favorites::tabButtonOpensLastSelectedMaterial()
{
    RecordingHost host;
    SheetFavorites sheet;
    auto* extensive = sheet.findChild<QPushButton*>(QStringLiteral("button_extensive"));
    QTreeView* view = sheet.findChild<Favorites*>()->findChild<QTreeView*>();

    view->setCurrentIndex(entry(QStringLiteral("Моя анимация")));
    extensive->click();
    QCOMPARE(host.opened, QStringList { QStringLiteral("m1") });
    // A folder selected after it leaves the material to open.
    view->setCurrentIndex(entry(QStringLiteral("Опыты")));
    extensive->click();
    QCOMPARE(host.opened, QStringList({ QStringLiteral("m1"), QStringLiteral("m1") }));
}

QTEST_MAIN(tst_Favorites)
#include "tst_favorites.moc"
