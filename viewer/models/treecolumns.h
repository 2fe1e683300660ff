#pragma once

// The columns of each tree's items, as the readers and builders fill TreeItem::itemData. Every
// item's caption comes first. Chapters and objects of one tree give some columns different
// meanings; the item's kind tells which list applies.

// The contents: a chapter holds its id and start page, an object its material's type (group
// code), id and path. A row of a material list holds the columns of its contents object, a group
// row those of its first material. The views show the caption and, in column 1, a chapter's
// start page.
namespace ContentColumn {
enum : int
{
    Caption = 0,
    ChapterId = 1,
    StartPage = 2,
    Type = 1,
    MaterialId = 2,
    Path = 3,
    Page = 1 // the view column that shows StartPage
};
}

// The favorites: a folder read from the file holds its id, an object the contents object's
// columns followed by the name the pupil gave it.
namespace FavoritesColumn {
enum : int
{
    Caption = 0,
    FolderId = 1,
    Type = 1,
    MaterialId = 2,
    Path = 3,
    Name = 4
};
}

// The markbook: the views show caption, mark and an empty right-aligned column; an object also
// holds its material id and the history its movie handed over.
namespace MarkbookColumn {
enum : int
{
    Caption = 0,
    Mark = 1,
    Blank = 2,
    MaterialId = 3,
    History = 4
};
}
