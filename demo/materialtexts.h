#pragma once

#include <QString>

// The body of each demo material that is read: its paragraphs as HTML, empty for a material
// that is no text or web page.
QString materialText(const QString& id);
