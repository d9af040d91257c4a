#include "FillSummary.h"

#include <QCoreApplication>
#include <QStringList>

namespace morvane::fill {

namespace {

// The texts of this file, translated as one context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::fill::FillSummary)
};

} // namespace

void FillSummary::Count(LeftAlone reason, int rows)
{
    switch (reason) {
    case LeftAlone::NoContent:
        noContent += rows;
        break;
    case LeftAlone::Typed:
        typed += rows;
        break;
    case LeftAlone::Hidden:
        hidden += rows;
        break;
    case LeftAlone::NotChecked:
        notChecked += rows;
        break;
    case LeftAlone::NoOption:
        noOption += rows;
        break;
    case LeftAlone::TooLong:
        tooLong += rows;
        break;
    case LeftAlone::NotADate:
        notADate += rows;
        break;
    case LeftAlone::PageChanged:
        pageChanged += rows;
        break;
    case LeftAlone::OutOfTime:
        outOfTime += rows;
        break;
    }
}

QString FillSummary::Text() const
{
    QString text = Texts::tr("已填写 %1 个字段").arg(written);
    QStringList left;
    if (typed > 0)
        left.append(Texts::tr("%1 个已由你输入").arg(typed));
    if (noOption > 0)
        left.append(Texts::tr("%1 个下拉列表没有相符的选项").arg(noOption));
    if (tooLong > 0)
        left.append(Texts::tr("%1 个内容超过字段的长度").arg(tooLong));
    if (notADate > 0)
        left.append(Texts::tr("%1 个内容不是日期框能接受的日期").arg(notADate));
    if (hidden > 0)
        left.append(Texts::tr("%1 个页面上看不见").arg(hidden));
    if (notChecked > 0)
        left.append(Texts::tr("%1 个来不及检查页面上能否看到").arg(notChecked));
    if (pageChanged > 0)
        left.append(Texts::tr("%1 个因页面已经改变").arg(pageChanged));
    if (outOfTime > 0)
        left.append(Texts::tr("%1 个因页面没有在限定时间内完成填表").arg(outOfTime));
    if (noContent > 0)
        left.append(Texts::tr("%1 个没有内容").arg(noContent));
    if (!left.isEmpty())
        text += Texts::tr("；未填写：") + left.join(Texts::tr("，"));
    // The fields not checked are counted above; what else was cut is their labels.
    if (factsCut && notChecked == 0)
        text += Texts::tr("。页面字段太多，有些字段来不及检查，没有填写");
    if (unreadableFrames > 0)
        text += Texts::tr("。%1 个其他网站的框架无法读取").arg(unreadableFrames);
    return text;
}

} // namespace morvane::fill
