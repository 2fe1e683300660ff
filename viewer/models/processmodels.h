#pragma once

#include <QHash>
#include <QRegExp>
#include <QString>

class ContentModel;
class ContentModelProxy;
class FavoritesModel;
class FavoritesModelProxy;
class MarkbookModel;
class MaterialModel;
class TreeItem;

// The models every tab shares. Each is null (or empty) until it is created; once created it
// lives until the process ends.

// The textbook's contents from "data/content.xml".
extern ContentModel* contentModel;
// Material id to the object item of the contents; a later object with the same id wins. The
// items belong to contentModel.
extern QHash<QString, TreeItem*> objectIndex;
// The lists of the Catalogue's Materials and Search pages.
extern MaterialModel* materialsModel;
extern MaterialModel* searchModel;
// The contents tree with tick marks; created by the first Catalogue tab.
extern ContentModelProxy* contentProxy;
// The first word character of a material name, where sorting by name starts.
extern QRegExp wordStart;
// The pupil's test results; created by the first Markbook tab.
extern MarkbookModel* markbookModel;
// The pupil's favorites and the search filter over them; created by the first favorites widget.
extern FavoritesModel* favoritesModel;
extern FavoritesModelProxy* favoritesProxy;

// Creates, in this order, wordStart, contentModel from the current directory's
// "data/content.xml" (filling objectIndex), materialsModel and searchModel.
void createContentModels();

// Frees every shared model and empties the shared values, so that a test can create them again.
void destroyProcessModels();
