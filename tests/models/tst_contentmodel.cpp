#include "contentmodel.h"
#include "contentmodelproxy.h"
#include "fixture.h"
#include "processmodels.h"

#include <QDomDocument>
#include <QtTest>
#include <functional>
#include <random>

class tst_ContentModel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void readsChaptersAndObjects();
    void failuresGiveEmptyModel_data();
    void failuresGiveEmptyModel();
    void readsAsTheDomDoes_data();
    void readsAsTheDomDoes();
    void pageMapHoldsLeafAndObjectChapters();
    void duplicateIds();
    void objectsAreNeverShown();
    void displayRoles();
    void collectCheckedNothingTicked();
    void collectCheckedEverythingTicked();
    void collectCheckedPartial();
    void collectCheckedMixedChapter();
    void proxyShowsColumnZeroWithTicks();
    void createContentModelsReadsCurrentFolder();

private:
    ContentModel* load(const QByteArray& bytes);
    FixtureInstallation* fixture = nullptr;
    ContentModel* model = nullptr;
};

namespace {

const QByteArray course = R"(<?xml version="1.0" encoding="UTF-8"?>
<content caption="Курс">
    <object caption="Stray" type="con" id="stray" path="s"/>
    <chapter caption="Глава 1" id="c1" startpage="4">
        <chapter caption="1.1" id="c11" startpage="4">
            <object caption="Тест" type="con" id="m1" path="p1"/>
            <object caption="Видео" type="vid" id="m2" path="p2"/>
        </chapter>
        <chapter caption="1.2" id="c12" startpage="8"/>
    </chapter>
    <note caption="ignored"><chapter caption="inside note" id="x" startpage="99"/></note>
    <chapter caption="Глава 2" id="c2" startpage="12">
        <object caption="Рисунок" type="pic" id="m3" path="p3"/>
        <remark><object caption="hidden" type="con" id="m9"/></remark>
    </chapter>
    <chapter caption="No page" id="c3"/>
</content>)";

QStringList captions(const QList<QVariantList>& rows)
{
    QStringList result;
    for (const QVariantList& row : rows)
        result << row.value(0).toString();
    return result;
}

// The contents as the DOM gives them, read by the rules of the contents file: the chapters under
// the document element, and inside them chapters and objects to any depth; any other element is
// left out with everything inside it. Every item is named by its path of rows from the root.
struct DomReading
{
    struct Node
    {
        QString path;
        int kind;
        QStringList columns;
    };
    std::vector<Node> nodes; // in pre-order
    QStringList items; // path, kind and columns of every item, in pre-order
    QStringList pages; // start page and the path of its chapter, in page order
    QStringList objects; // material id and the path of its object

    explicit DomReading(const QByteArray& bytes)
    {
        QDomDocument document;
        if (!document.setContent(bytes) || document.documentElement().tagName() != QLatin1String("content"))
            return;
        QMap<int, QString> pageMap;
        QHash<QString, QString> index;
        int row = 0;
        for (QDomElement e = document.documentElement().firstChildElement(QStringLiteral("chapter"));
             !e.isNull(); e = e.nextSiblingElement(QStringLiteral("chapter")))
            read(e, QString::number(row++), -1, pageMap, index);
        for (const Node& node : nodes)
            items << QStringLiteral("%1 kind %2 [%3]")
                         .arg(node.path)
                         .arg(node.kind)
                         .arg(node.columns.join('|'));
        for (auto page = pageMap.cbegin(); page != pageMap.cend(); ++page)
            pages << QStringLiteral("%1 %2").arg(page.key()).arg(page.value());
        for (auto object = index.cbegin(); object != index.cend(); ++object)
            objects << object.key() + QLatin1Char(' ') + object.value();
        objects.sort();
    }

    // Reads element at path below the node parent (-1: the root); returns whether it became an
    // item.
    bool read(const QDomElement& element, const QString& path, int parent, QMap<int, QString>& pageMap,
        QHash<QString, QString>& index)
    {
        const bool object = element.tagName() == QLatin1String("object");
        if (!object && element.tagName() != QLatin1String("chapter"))
            return false;
        const QStringList names = object ? QStringList { "caption", "type", "id", "path" }
                                         : QStringList { "caption", "id", "startpage" };
        Node node { path, object ? TreeItem::ObjectKind : TreeItem::ChapterKind, {} };
        for (const QString& name : names)
            node.columns << element.attribute(name);
        if (object) {
            if (parent >= 0)
                nodes[std::size_t(parent)].kind = TreeItem::ObjectChapterKind;
            index.insert(node.columns.at(2), path);
        }
        const int self = int(nodes.size());
        nodes.push_back(node);
        const QDomElement first = element.firstChildElement();
        if (first.isNull()) {
            const Node& chapter = object ? nodes[std::size_t(parent)] : nodes[std::size_t(self)];
            pageMap.insert(chapter.columns.value(2).toInt(), chapter.path);
        }
        int row = 0;
        for (QDomElement child = first; !child.isNull(); child = child.nextSiblingElement()) {
            if (read(child, path + QLatin1Char('/') + QString::number(row), self, pageMap, index))
                ++row;
        }
        return true;
    }
};

QString pathOf(const TreeItem* item)
{
    QStringList rows;
    for (; item->parent; item = item->parent)
        rows.prepend(QString::number(item->parent->children.indexOf(const_cast<TreeItem*>(item))));
    return rows.join(QLatin1Char('/'));
}

void listItems(const TreeItem* item, QStringList& items)
{
    for (const TreeItem* child : item->children) {
        QStringList columns;
        for (const QVariant& column : child->itemData)
            columns << column.toString();
        items << QStringLiteral("%1 kind %2 [%3]")
                     .arg(pathOf(child))
                     .arg(child->kind)
                     .arg(columns.join(QLatin1Char('|')));
        listItems(child, items);
    }
}

// A contents file of about objects objects in chapters nested up to five deep, with what a
// hand-made file may hold besides: unknown elements with chapters inside, objects with child
// elements, chapters without a start page or sharing one, repeated ids, comments, entities,
// character data and prefixed names.
QByteArray generatedContents(int objects)
{
    std::mt19937 random(5);
    QByteArray xml
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- generated -->\n<content caption=\"Курс\">\n";
    int written = 0;
    std::function<void(int)> chapter = [&](int depth) {
        const int page = int(random() % 400);
        xml += random() % 9 == 0
            ? QByteArray("<chapter caption=\"без страницы\" id=\"n\">")
            : "<chapter caption=\"Глава &amp; " + QByteArray::number(written) + "\" id=\"c"
                + QByteArray::number(written) + "\" startpage=\"" + QByteArray::number(page) + "\">";
        const int children = int(random() % 6);
        for (int i = 0; i < children && written < objects; ++i) {
            switch (random() % 8) {
            case 0:
                if (depth < 5)
                    chapter(depth + 1);
                break;
            case 1:
                xml += "<note><chapter caption=\"в заметке\" id=\"x\" startpage=\"1\"/></note><!-- c -->";
                break;
            case 2:
                xml += "<object caption=\"&#x41;&lt;б&gt;\" type=\"vid\" id=\"m"
                    + QByteArray::number(int(random() % 50))
                    + "\" path=\"p\"><chapter caption=\"внутри\" id=\"i\" startpage=\"7\"/></object>";
                ++written;
                break;
            case 3:
                xml += "<x:chapter caption=\"префикс\"/><![CDATA[<chapter/>]]>";
                break;
            default:
                xml += "<object caption=\"«Опыт» " + QByteArray::number(written) + "\" type=\"con\" id=\"m"
                    + QByteArray::number(written % (objects - 7)) + "\" path=\"objects/"
                    + QByteArray::number(written) + "\"/>\n";
                ++written;
                break;
            }
        }
        xml += "</chapter>\n";
    };
    while (written < objects)
        chapter(0);
    return xml + "<object caption=\"Stray\" type=\"con\" id=\"stray\"/></content>\n";
}

} // namespace

ContentModel* tst_ContentModel::load(const QByteArray& bytes)
{
    delete model;
    delete fixture;
    objectIndex.clear();
    fixture = new FixtureInstallation;
    fixture->write(QStringLiteral("data/content.xml"), bytes);
    model = new ContentModel(fixture->path(QStringLiteral("data/content.xml")), nullptr);
    return model;
}

void tst_ContentModel::cleanup()
{
    delete model;
    model = nullptr;
    delete fixture;
    fixture = nullptr;
    destroyProcessModels();
}

void tst_ContentModel::readsChaptersAndObjects()
{
    load(course);
    TreeItem* root = model->root;
    QCOMPARE(root->itemData, (QVariantList { "  Оглавление", "page" }));
    QCOMPARE(root->children.size(), 3);
    TreeItem* c1 = root->children.at(0);
    QCOMPARE(c1->kind, int(TreeItem::ChapterKind));
    QCOMPARE(c1->itemData, (QVariantList { "Глава 1", "c1", "4" }));
    TreeItem* c11 = c1->children.at(0);
    QCOMPARE(c11->kind, int(TreeItem::ObjectChapterKind));
    QCOMPARE(c11->children.at(0)->kind, int(TreeItem::ObjectKind));
    QCOMPARE(c11->children.at(0)->itemData, (QVariantList { "Тест", "con", "m1", "p1" }));
    // Unknown elements are skipped with everything inside them.
    QCOMPARE(root->children.at(1)->children.size(), 1);
    QVERIFY(!objectIndex.contains(QStringLiteral("m9")));
    // An object directly under the document element is not read.
    QVERIFY(!objectIndex.contains(QStringLiteral("stray")));
    QVERIFY(!model->findItem(QStringLiteral("stray"), root));
    QCOMPARE(objectIndex.size(), 3);
    QCOMPARE(objectIndex.value(QStringLiteral("m3")), root->children.at(1)->children.at(0));
    QCOMPARE(model->findItem(QStringLiteral("m2"), root), c11->children.at(1));
    QVERIFY(!model->findItem(QStringLiteral("c1"), root)); // chapters are not objects
}

void tst_ContentModel::failuresGiveEmptyModel_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("broken") << QByteArray("<content><chapter caption=\"a\">");
    QTest::newRow("other root") << QByteArray(
        "<doublepage><chapter caption=\"a\" startpage=\"1\"/></doublepage>");
    // The text breaks off after whole chapters and objects have been read.
    QTest::newRow("broken after objects") << QByteArray(
        "<content><chapter id=\"a\" startpage=\"3\"><object id=\"m1\"/></chapter><chapter id=\"b\">");
    QTest::newRow("two document elements") << QByteArray(
        "<content><chapter id=\"a\" startpage=\"3\"><object id=\"m1\"/></chapter></content><content/>");
    QTest::newRow("mismatched tags after objects")
        << QByteArray("<content><chapter id=\"a\"><object id=\"m1\"/></chapter><chapter></object></content>");
}

void tst_ContentModel::failuresGiveEmptyModel()
{
    QFETCH(QByteArray, bytes);
    load(bytes);
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->columnCount(), 2);
    QVERIFY(model->pageMap.isEmpty());
    QVERIFY(objectIndex.isEmpty());

    ContentModel missing(fixture->path(QStringLiteral("nothing.xml")), nullptr);
    QCOMPARE(missing.rowCount(), 0);
    QVERIFY(!missing.findItem(QStringLiteral("m1"), missing.root));
}

void tst_ContentModel::readsAsTheDomDoes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("course") << course;
    QTest::newRow("generated") << generatedContents(20000);
}

// The tree, objectIndex and pageMap are those that reading the same text through the DOM gives.
void tst_ContentModel::readsAsTheDomDoes()
{
    QFETCH(QByteArray, bytes);
    const DomReading expected(bytes);
    QVERIFY(expected.items.size() > 5);
    load(bytes);
    QStringList items;
    listItems(model->root, items);
    QCOMPARE(items, expected.items);
    QStringList pages;
    for (auto page = model->pageMap.cbegin(); page != model->pageMap.cend(); ++page)
        pages << QStringLiteral("%1 %2").arg(page.key()).arg(pathOf(page.value()));
    QCOMPARE(pages, expected.pages);
    QStringList objects;
    for (auto object = objectIndex.cbegin(); object != objectIndex.cend(); ++object)
        objects << object.key() + QLatin1Char(' ') + pathOf(object.value());
    objects.sort();
    QCOMPARE(objects, expected.objects);
}

void tst_ContentModel::pageMapHoldsLeafAndObjectChapters()
{
    load(course);
    TreeItem* root = model->root;
    // Page 4: "1.1" (holds objects) was entered after... nothing else on 4, since "Глава 1" only
    // holds chapters.
    QCOMPARE(model->pageMap.keys(), (QList<int> { 0, 4, 8, 12 }));
    QCOMPARE(model->pageMap.value(4), root->children.at(0)->children.at(0));
    QCOMPARE(model->pageMap.value(8), root->children.at(0)->children.at(1));
    QCOMPARE(model->pageMap.value(12), root->children.at(1));
    QCOMPARE(model->pageMap.value(0), root->children.at(2));

    // The later of two chapters on the same page wins.
    load(R"(<content><chapter caption="a" startpage="5"/><chapter caption="b" startpage="5"/></content>)");
    QCOMPARE(model->pageMap.size(), 1);
    QCOMPARE(model->pageMap.value(5)->itemData.value(0).toString(), QStringLiteral("b"));
}

void tst_ContentModel::duplicateIds()
{
    load(R"(<content>
        <chapter caption="a" startpage="1"><object caption="first" type="con" id="d"/></chapter>
        <chapter caption="b" startpage="2"><object caption="second" type="con" id="d"/></chapter>
    </content>)");
    QCOMPARE(model->findItem(QStringLiteral("d"), model->root)->itemData.value(0).toString(),
        QStringLiteral("first"));
    QCOMPARE(objectIndex.value(QStringLiteral("d"))->itemData.value(0).toString(), QStringLiteral("second"));
}

void tst_ContentModel::objectsAreNeverShown()
{
    load(R"(<content>
        <chapter caption="mixed" startpage="1">
            <object caption="o" type="con" id="o"/>
            <chapter caption="sub" startpage="2"/>
        </chapter>
        <chapter caption="parent" startpage="3"><chapter caption="leaf" startpage="3"/></chapter>
    </content>)");
    const QModelIndex mixed = model->index(0, 0);
    QCOMPARE(model->rowCount(mixed), 0);
    QVERIFY(!model->index(0, 0, mixed).isValid());
    QCOMPARE(mixed.data(Qt::FontRole).value<QFont>().weight(), int(QFont::Normal));
    const QModelIndex parent = model->index(1, 0);
    QCOMPARE(model->rowCount(parent), 1);
    const QFont bold = parent.data(Qt::FontRole).value<QFont>();
    QCOMPARE(bold.weight(), int(QFont::Bold));
    QCOMPARE(bold.family(), QStringLiteral("Tahoma"));
    QCOMPARE(bold.pointSize(), 14);
    QCOMPARE(model->index(1, 1).data(Qt::FontRole).value<QFont>().weight(), int(QFont::Normal));
}

void tst_ContentModel::displayRoles()
{
    load(course);
    const QModelIndex caption = model->index(0, 0);
    const QModelIndex page = model->index(0, 1);
    QCOMPARE(caption.data().toString(), QStringLiteral("Глава 1"));
    QCOMPARE(page.data().toString(), QStringLiteral("4"));
    QCOMPARE(page.data(Qt::ToolTipRole).toString(), QStringLiteral("Глава 1"));
    QCOMPARE(page.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
    QVERIFY(!caption.data(Qt::TextAlignmentRole).isValid());
    QVERIFY(!caption.data(TreeModel::KindRole).isValid());
    QVERIFY(!caption.data(TreeModel::ColumnsRole).isValid());
}

void tst_ContentModel::collectCheckedNothingTicked()
{
    load(course);
    QList<QVariantList> checked;
    ContentModel::collectChecked(model->root, checked);
    QVERIFY(checked.isEmpty());
    QCOMPARE(model->root->checkState, Qt::Unchecked);
    QCOMPARE(model->root->children.at(0)->children.at(0)->children.at(0)->checkState, Qt::Unchecked);
}

void tst_ContentModel::collectCheckedEverythingTicked()
{
    load(course);
    model->root->setCheckState(Qt::Checked);
    QList<QVariantList> checked;
    ContentModel::collectChecked(model->root, checked);
    QCOMPARE(captions(checked), (QStringList { "Тест", "Видео", "Рисунок" }));
    QCOMPARE(checked.at(0), (QVariantList { "Тест", "con", "m1", "p1" }));
    QCOMPARE(model->root->checkState, Qt::Checked);
}

void tst_ContentModel::collectCheckedPartial()
{
    load(course);
    TreeItem* c1 = model->root->children.at(0);
    c1->children.at(0)->setCheckState(Qt::Checked);
    QList<QVariantList> checked;
    ContentModel::collectChecked(model->root, checked);
    QCOMPARE(captions(checked), (QStringList { "Тест", "Видео" }));
    QCOMPARE(c1->checkState, Qt::PartiallyChecked);
    QCOMPARE(model->root->checkState, Qt::PartiallyChecked);
    QCOMPARE(c1->children.at(1)->checkState, Qt::Unchecked);

    ContentModelProxy proxy;
    proxy.setSourceModel(model);
    QCOMPARE(proxy.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    QCOMPARE(proxy.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void tst_ContentModel::collectCheckedMixedChapter()
{
    load(R"(<content>
        <chapter caption="mixed" startpage="1">
            <object caption="o1" type="con" id="o1"/>
            <chapter caption="sub" startpage="2"><object caption="o2" type="con" id="o2"/></chapter>
            <object caption="o3" type="con" id="o3"/>
        </chapter>
    </content>)");
    model->root->setCheckState(Qt::Checked);
    QList<QVariantList> checked;
    ContentModel::collectChecked(model->root, checked);
    QCOMPARE(captions(checked), (QStringList { "o1", "o2", "sub", "o3" }));
}

void tst_ContentModel::proxyShowsColumnZeroWithTicks()
{
    load(course);
    ContentModelProxy proxy;
    proxy.setSourceModel(model);
    QCOMPARE(proxy.columnCount(), 1);
    QCOMPARE(proxy.rowCount(), 3);
    model->root->children.at(1)->setCheckState(Qt::Checked);
    const QModelIndex second = proxy.index(1, 0);
    QCOMPARE(second.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(second.data().toString(), QStringLiteral("Глава 2"));
    QCOMPARE(proxy.index(0, 0).data(Qt::FontRole).value<QFont>().weight(), int(QFont::Bold));
    QCOMPARE(second.data(Qt::FontRole).value<QFont>().weight(), int(QFont::Normal));
    QVERIFY(!(proxy.flags(second) & Qt::ItemIsUserCheckable));
}

void tst_ContentModel::createContentModelsReadsCurrentFolder()
{
    FixtureInstallation installation;
    installation.write(QStringLiteral("data/content.xml"), course);
    installation.enter();
    createContentModels();
    QVERIFY(contentModel);
    QVERIFY(materialsModel);
    QVERIFY(searchModel);
    QVERIFY(searchModel != materialsModel);
    QCOMPARE(contentModel->rowCount(), 3);
    QCOMPARE(objectIndex.size(), 3);
    QVERIFY(wordStart.isValid());
    QCOMPARE(wordStart.pattern(), QStringLiteral("\\w"));
}

QTEST_MAIN(tst_ContentModel)
#include "tst_contentmodel.moc"
