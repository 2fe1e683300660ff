#pragma once

#include "fuzzsupport.h"
#include "processmodels.h"
#include "treecheck.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace TreeCheck {

// Reads input as the pupil's file name into a Model and checks what holds for every pupil's
// file, and what check(model, read) adds, before the model saves it whole. What the model read
// is what a new model reads back from the save; a file that gave nothing is set aside unchanged
// before the save replaces it.
template<class Model, class Check>
void checkPupilFile(const QString& name, const QByteArray& input, const Kept& kept, Check&& check)
{
    const QString file = Fuzz::writeScratch(name, input);
    QFile::remove(file + QStringLiteral(".damaged"));

    Node read;
    {
        Model model(file, nullptr);
        checkLinks(model.root);
        // Only the contents fill the object index: a pupil's file never reaches the textbook.
        FUZZ_CHECK(objectIndex.isEmpty());
        walkModel(&model);
        read = snapshot(model.root, kept);
        check(model, read);
        FUZZ_CHECK(model.save());
    }
    checkSetAside(file, input, read);
    Model again(file, nullptr);
    FUZZ_CHECK(snapshot(again.root, kept) == read);
}

} // namespace TreeCheck
