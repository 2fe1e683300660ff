#pragma once

#include <QAbstractItemModel>
#include <QFont>
#include <QMap>
#include <QVector>

#include "treeitem.h"

class QDomDocument;
class QDomElement;
class QDomNode;
class QXmlStreamReader;

// The item model over one XML file: contents ("content"), favorites ("favorites") or markbook
// ("markbook"), told apart by the document element. The file is read in the constructor; a
// missing or malformed file, or an unknown document element, leaves the root without rows.
class TreeModel : public QAbstractItemModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TreeModel)

public:
    // Roles every model of the viewer answers besides display and tool tip.
    static constexpr int KindRole = Qt::UserRole + 1; // the item's kind
    static constexpr int ColumnsRole = Qt::UserRole + 2; // the item's whole column list

    // A model without a file ("default.xml", never read).
    explicit TreeModel(QObject* parent = nullptr);
    // Reads fileName at once, whichever of the three document elements it has.
    TreeModel(const QString& fileName, QObject* parent);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The object item of material id at or below from; this base version finds nothing.
    virtual TreeItem* findItem(const QString& id, TreeItem* from) const;

    // For an index in a column above 0: the plain kind and no children; otherwise the kind and child
    // count of the item behind the index (the root for an invalid index).
    void nodeInfo(const QModelIndex& index, int* kind, int* count) const;

    // The font every model of the viewer gives its rows: Tahoma, 14 points, not italic.
    static QFont itemFont(bool bold);

    // Whether fileName existed but gave no tree: damaged, or the file of another model.
    bool fileDamaged() const { return damagedFile; }
    // Moves a damaged file at path beside itself, so that what it held can still be recovered.
    // Returns whether path is now free for a new file; when not, *reason (when given) says why.
    static bool setAsideDamaged(const QString& path, QString* reason);

    QString fileName;
    TreeItem* root;
    QMap<int, TreeItem*> pageMap; // start page to contents chapter; filled by the contents reader

protected:
    // Reads fileName at once, accepting only the document element documentTag: the file of
    // another model in its place (a favorites file where the markbook belongs) counts as
    // damaged, so it is set aside before the first save and never fills the object index.
    TreeModel(const QString& fileName, const QString& documentTag, QObject* parent);

    // Saves over fileName, as saveOverFile does, a document whose element tag holds what
    // writeItems appends for the descendants of root.
    bool saveTree(
        const QString& tag, void (*writeItems)(QDomDocument&, QDomNode&, TreeItem*), QString* reason);

    // The item behind index; the root for an invalid index.
    TreeItem* itemFor(const QModelIndex& index) const;

private:
    // Reads fileName; an empty documentTag accepts any of the three document elements.
    void load(const QString& documentTag);
    // Saves document whole over fileName. A file that existed but could not be read into the
    // model is first set aside beside itself, so what it held can still be recovered; when that
    // fails nothing is written. Returns whether the file now holds the document; when not,
    // *reason (when given) says why.
    bool saveOverFile(const QDomDocument& document, QString* reason);

    // Readers, one per document element; each appends what it reads below root.
    // The contents reader reads the document whose element "content" reader has just started,
    // to the end of the text, checking the nesting as it goes. It returns false, keeping
    // nothing, for a document that is malformed or nested deeper than the programs read.
    bool readContent(QXmlStreamReader& reader);
    // Reads the element reader has just started, depth elements deep, with everything inside
    // it, below parent; the objects it reads are appended to objects in file order.
    bool readContentItem(QXmlStreamReader& reader, int depth, TreeItem* parent, QVector<TreeItem*>& objects);
    void readFavorites(const QDomNode& root);
    void readFavoritesItem(const QDomElement& element, TreeItem* parent);
    void readMarkbook(const QDomNode& root);
    void readMarkbookItem(const QDomElement& element, TreeItem* parent);
    // Runs readItem with parent on every child element of node, in document order.
    void readChildElements(
        const QDomNode& node, TreeItem* parent, void (TreeModel::*readItem)(const QDomElement&, TreeItem*));

    // The file existed but gave no tree: it must not be overwritten before it is set aside.
    bool damagedFile = false;
};
