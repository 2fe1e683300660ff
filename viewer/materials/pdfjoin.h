#pragma once

#include <QByteArray>
#include <QList>

// The pages of every document, each document's pages whole and the documents in order, as one
// PDF document. A document that is no readable PDF is left out; empty when no page is left.
QByteArray joinPdfDocuments(const QList<QByteArray>& documents);
