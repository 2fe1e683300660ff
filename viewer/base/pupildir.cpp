#include "pupildir.h"

#include "apptables.h"
#include "platform.h"

QDir pupilDir;

QString perUserFolder()
{
    return QDir(Platform::userDataHome())
        .filePath(QStringLiteral("morvane/%1/%2").arg(subjectName, gradeCode));
}
