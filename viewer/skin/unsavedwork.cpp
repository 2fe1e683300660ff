#include "unsavedwork.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString workName(PupilWork work)
{
    switch (work) {
    case PupilWork::Marks:
        return QCoreApplication::translate("UnsavedWork", "результаты тестов");
    case PupilWork::Favorites:
        return QCoreApplication::translate("UnsavedWork", "избранное");
    case PupilWork::Comments:
        return QCoreApplication::translate("UnsavedWork", "комментарии к материалу");
    case PupilWork::Password:
        return QCoreApplication::translate("UnsavedWork", "пароль пользователя");
    }
    return QString();
}

} // namespace

void warnUnsavedWork(QWidget* parent, PupilWork work, const QString& reason)
{
    QMessageBox::warning(parent, QCoreApplication::translate("UnsavedWork", "Ошибка"),
        QCoreApplication::translate("UnsavedWork", "Не удалось сохранить %1: %2").arg(workName(work), reason),
        QMessageBox::Ok);
}
