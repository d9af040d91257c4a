#include "ErrorMessage.h"

#include "ProfileError.h"
#include "ProfileText.h"

#include <QCoreApplication>

namespace morvane::profileqt {

namespace {

// The texts of this file, translated as one context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::profileqt::ErrorMessage)
};

QString ReasonText(const profile::ProfileError& error)
{
    using Reason = profile::ProfileError::Reason;
    switch (error.Cause()) {
    case Reason::Unknown:
        break;
    case Reason::LinkLeadsNowhere:
        return Texts::tr("链接指向的文件不存在");
    case Reason::LinkLoops:
        return Texts::tr("链接绕成了一个圈");
    case Reason::LinkCannotBeFollowed:
        return Texts::tr("无法沿着链接找到文件");
    case Reason::ReadOnly:
        return Texts::tr("文件是只读的");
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
        message = Texts::tr("无法打开文件 %1");
        break;
    case Problem::CannotCreateFile:
        message = Texts::tr("无法创建文件 %1");
        break;
    case Problem::CannotWriteFile:
        message = Texts::tr("写入文件 %1 时出错");
        break;
    case Problem::CannotCreateFolder:
        message = Texts::tr("无法创建文件夹 %1");
        break;
    }
    message = message.arg(path);
    const QString reason = ReasonText(error);
    if (reason.isEmpty())
        return message;
    return Texts::tr("%1：%2").arg(message, reason);
}

QString ErrorMessage(const std::exception& error)
{
    if (const auto* profileError = dynamic_cast<const profile::ProfileError*>(&error))
        return ProfileErrorMessage(*profileError);
    return QString::fromUtf8(error.what());
}

} // namespace morvane::profileqt
