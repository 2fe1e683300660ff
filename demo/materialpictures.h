#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

// What the picture of each demo material shows, drawn over the area given: a scene that
// matches the material's title. Tests and trainers get a card with their subject's emblem.
void drawMaterialScene(QPainter& painter, const QRectF& area, const QString& id);

// The captions of a slide show's slides, in order; empty for a material that is no slide show.
QStringList slideCaptions(const QString& id);
// Slide number slide (from 0) of a slide show.
void drawSlide(QPainter& painter, const QRectF& area, const QString& id, int slide);
