#pragma once

#include "viewerobject.h"

#include <QSize>
#include <QString>

// Opens a material in a shown viewer window of the given size, as a pupil opens it, and
// returns its part of the kind asked for (null when it has none).
template<class Part> Part* openShown(ViewerObject& viewer, const QString& id, QSize size)
{
    viewer.resize(size);
    viewer.show();
    viewer.loadObject(id);
    return viewer.findChild<Part*>();
}
