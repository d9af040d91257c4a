#include "CertificateRefusal.h"

#include "FilteringWebPage.h"

#include <QTimer>
#include <QWebEngineCertificateError>

namespace morvane::page {

namespace {

// Why a site's certificate was refused, in words for someone who does not know certificates.
QString CertificateProblem(QWebEngineCertificateError::Type type)
{
    switch (type) {
    case QWebEngineCertificateError::CertificateCommonNameInvalid:
        return CertificateRefusal::tr("网站出示的证书属于另一个网站");
    case QWebEngineCertificateError::CertificateDateInvalid:
        return CertificateRefusal::tr(
            "网站的证书已经过期或者还没有生效（也请检查电脑的日期和时间）");
    case QWebEngineCertificateError::CertificateAuthorityInvalid:
        return CertificateRefusal::tr("网站的证书不是由可信的机构签发的（可能是网站自己签发的）");
    case QWebEngineCertificateError::CertificateRevoked:
        return CertificateRefusal::tr("网站的证书已经被签发机构吊销");
    case QWebEngineCertificateError::CertificateWeakSignatureAlgorithm:
    case QWebEngineCertificateError::CertificateWeakKey:
        return CertificateRefusal::tr("网站的证书使用了不安全的加密方式");
    default:
        return CertificateRefusal::tr("网站的证书无效");
    }
}

} // namespace

CertificateRefusal::CertificateRefusal(FilteringWebPage* page, QObject* parent) : QObject(parent)
{
    connect(page, &QWebEnginePage::certificateError, this, &CertificateRefusal::OnCertificateError);
}

void CertificateRefusal::OnCertificateError(const QWebEngineCertificateError& error)
{
    QWebEngineCertificateError refused(error);
    refused.rejectCertificate();
    const QString url = error.url().toString();
    const QString reason = CertificateProblem(error.type());
    QTimer::singleShot(0, this, [this, url, reason] { emit Refused(url, reason); });
}

} // namespace morvane::page
