#include "ErrorMessage.h"

#include "ProfileError.h"
#include "ProfileText.h"

#include <QCoreApplication>

namespace morvane::profileqt {

namespace {

QString ReasonText(const profile::ProfileError& error)
{
    using Reason = profile::ProfileError::Reason;
    switch (error.Cause()) {
    case Reason::Unknown:
        break;
    case Reason::LinkLeadsNowhere:
        return QCoreApplication::translate("morvane::profileqt::ErrorMessage",
                                           "链接指向的文件不存在");
    case Reason::LinkLoops:
        return QCoreApplication::translate("morvane::profileqt::ErrorMessage", "链接绕成了一个圈");
    case Reason::LinkCannotBeFollowed:
        return QCoreApplication::translate("morvane::profileqt::ErrorMessage",
                                           "无法沿着链接找到文件");
    case Reason::ReadOnly:
        return QCoreApplication::translate("morvane::profileqt::ErrorMessage", "文件是只读的");
    case Reason::System:
        return FromProfileText(error.SystemReason());
    }
    return QString();
}

} // namespace

QString ProfileErrorMessage(const profile::ProfileError& error)
{
    using Problem = profile::ProfileError::Problem;
    const QString path = FromProfileText(error.Path());
    QString message;
    switch (error.Kind()) {
    case Problem::CannotOpenFile:
        message =
            QCoreApplication::translate("morvane::profileqt::ErrorMessage", "无法打开文件 %1");
        break;
    case Problem::CannotCreateFile:
        message =
            QCoreApplication::translate("morvane::profileqt::ErrorMessage", "无法创建文件 %1");
        break;
    case Problem::CannotWriteFile:
        message =
            QCoreApplication::translate("morvane::profileqt::ErrorMessage", "写入文件 %1 时出错");
        break;
    case Problem::CannotCreateFolder:
        message =
            QCoreApplication::translate("morvane::profileqt::ErrorMessage", "无法创建文件夹 %1");
        break;
    }
    message = message.arg(path);
    const QString reason = ReasonText(error);
    if (reason.isEmpty())
        return message;
    return QCoreApplication::translate("morvane::profileqt::ErrorMessage", "%1：%2")
        .arg(message, reason);
}

QString ErrorMessage(const std::exception& error)
{
    if (const auto* profileError = dynamic_cast<const profile::ProfileError*>(&error))
        return ProfileErrorMessage(*profileError);
    return QString::fromUtf8(error.what());
}

} // namespace morvane::profileqt
