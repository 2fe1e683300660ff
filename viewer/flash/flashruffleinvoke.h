#pragma once

#include <QString>
#include <QVariantList>

// The "invoke" wrapper that carries one function call between the program and a movie:
//   <invoke name="f" returntype="xml"><arguments><string>text</string>...</arguments></invoke>
// Arguments are <string>, <number>, <true/>, <false/>, <null/> (read also from <undefined/>),
// and <array> or <object> of <property id="..."> elements.
namespace FlashRuffleInvoke {

// The wrapper of a call of name with these arguments, every text escaped as XML.
QString wrap(const QString& name, const QVariantList& arguments);

// Reads a wrapper. Returns false, leaving name and arguments untouched, when the text is not
// an "invoke" element with a function name.
bool parse(const QString& text, QString* name, QVariantList* arguments);

} // namespace FlashRuffleInvoke
