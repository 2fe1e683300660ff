#include "processmodels.h"

#include <QDir>

#include "contentmodel.h"
#include "contentmodelproxy.h"
#include "favoritesmodel.h"
#include "favoritesmodelproxy.h"
#include "markbookmodel.h"
#include "materialmodel.h"

ContentModel* contentModel = nullptr;
QHash<QString, TreeItem*> objectIndex;
MaterialModel* materialsModel = nullptr;
MaterialModel* searchModel = nullptr;
ContentModelProxy* contentProxy = nullptr;
QRegExp wordStart;
MarkbookModel* markbookModel = nullptr;
FavoritesModel* favoritesModel = nullptr;
FavoritesModelProxy* favoritesProxy = nullptr;

void createContentModels()
{
    wordStart = QRegExp(QStringLiteral("\\w"), Qt::CaseSensitive, QRegExp::RegExp);
    contentModel = new ContentModel(QDir::current().filePath(QStringLiteral("data/content.xml")), nullptr);
    materialsModel = new MaterialModel(nullptr);
    searchModel = new MaterialModel(nullptr);
}

void destroyProcessModels()
{
    delete favoritesProxy;
    favoritesProxy = nullptr;
    delete favoritesModel;
    favoritesModel = nullptr;
    delete markbookModel;
    markbookModel = nullptr;
    delete contentProxy;
    contentProxy = nullptr;
    delete searchModel;
    searchModel = nullptr;
    delete materialsModel;
    materialsModel = nullptr;
    delete contentModel;
    contentModel = nullptr;
    objectIndex.clear();
    wordStart = QRegExp();
}
